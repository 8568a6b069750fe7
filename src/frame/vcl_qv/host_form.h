// What vcl_qv::Window and vcl_qv::Dialog add in the same way to bases that differ.
#pragma once

#include "frame/vcl/dialog.h"

namespace vcl_qv {

/// A form in the host's colours and skin, whose ribbon, bars and lists are localised as well.
template <class Base>
class HostForm : public Base {
public:
    using Base::Base;

    /// Nothing while there is no colour updater.
    void updateLook() override;
    void onGuiColorsChange(bool touchMode) override;
    /// The localiser's rules, while there is a localiser, and then those of every window.
    void setControlCaptionAndHint(vcl::TControlAccess *control) override;
    void setComponentCaptionAndHint(QObject *component) override;
};

extern template class HostForm<vcl::Window>;
extern template class HostForm<vcl::Dialog>;

} // namespace vcl_qv
