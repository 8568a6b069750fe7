#pragma once

#include "frame/vcl/window.h"

namespace vcl {

/// A window that floats over its owner.
class Dialog : public Window {
    Q_OBJECT

public:
    /// Within the host's 3-D view.
    enum class Position { Center, TopCenter, TopLeft };

    /// Without an owner form the host's main window is the owner. Qt destroys a window with its owner, so whoever keeps
    /// a dialog keeps a QPointer.
    Dialog(PluginBase *plugin, QWidget *ownerForm);
    /// No owner at all.
    Dialog(PluginBase *plugin, int);

    /// The window title too.
    void localize() override;
    void setPosition(Position position);

private:
    /// The window flags: a top-level window even with an owner, which can be maximised but not minimised.
    static Qt::WindowFlags CreateParams();
};

} // namespace vcl
