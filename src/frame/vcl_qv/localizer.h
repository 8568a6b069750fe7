#pragma once

#include "frame/vcl/control_access.h"
#include "frame/vcl/text_keys.h"

class QObject;

namespace gui {
class Ribbon;
}

namespace vcl_qv {

/// Translates the classes whose texts live in lists or sub-objects. A class must match exactly: a subclass looks after
/// its own texts.
class Localizer {
public:
    explicit Localizer(viewer::PluginId pid)
        : m_pid(pid)
    {
    }

    viewer::PluginId pluginId() const { return m_pid; }
    QString getText(const QString &text) const { return vcl::translate(m_pid, text); }

    void setControlCaptionAndHint(vcl::TControlAccess *control) const;
    void setComponentCaptionAndHint(QObject *component) const;

private:
    void localizeRibbon(gui::Ribbon &ribbon) const;
    QString textUnlessEmpty(const QString &text) const { return text.isEmpty() ? text : getText(text); }

    viewer::PluginId m_pid;
};

} // namespace vcl_qv
