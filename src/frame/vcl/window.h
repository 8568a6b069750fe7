#pragma once

#include "frame/vcl/control_access.h"
#include "frame/vcl/frame.h"
#include "frame/viewer/records.h"

namespace vcl {

class PluginBase;

/// A form of a plug-in: it speaks the user's language and takes the host's background colour.
class Window : public Frame {
    Q_OBJECT

public:
    explicit Window(PluginBase *plugin);
    Window(PluginBase *plugin, int);

    virtual void onGuiColorsChange(bool touchMode);

    /// See text_keys.h.
    QString getText(const char *key) const;
    QString getText(const QString &text) const;

    /// Replaces the keys that the form was built with by their texts. Call it once, and set other texts afterwards:
    /// they would be looked up too.
    virtual void localize();
    /// The same for everything inside one container, but not for other windows that it owns.
    void localizeControl(QWidget *container);
    virtual void setControlCaptionAndHint(TControlAccess *control);
    virtual void setComponentCaptionAndHint(QObject *component);

    QWidget *getActiveControl() const;
    /// Null and the form itself stand for no control. Nothing happens for a control that is hidden or disabled.
    void setActiveControl(QWidget *control);

protected:
    QWidget *hostWindow() const { return m_hostWindow; }
    viewer::PluginId pluginId() const { return m_pluginId; }
    PluginBase *owningPlugin() const { return m_plugin; }

private:
    void localizeControls(QWidget &container);
    void localizeComponents(QObject &owner);

    QPointer<QWidget> m_hostWindow;
    viewer::PluginId m_pluginId;
    PluginBase *m_plugin;
};

} // namespace vcl
