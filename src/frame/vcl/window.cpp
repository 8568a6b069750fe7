/*
 * Replaces text keys by the host's texts in two walks over a form's object tree: first the
 * widgets, through their caption and hint, then the other objects, of which plain actions are
 * translated here. Both walks hand what they visit to virtual methods, so a derived form can add
 * rules of its own. The plug-in's id and host window are taken once, at construction, and are null
 * without a plug-in.
 */
#include "frame/vcl/window.h"

#include "frame/vcl/plugin_base.h"
#include "frame/vcl/text_keys.h"
#include "frame/viewer/functions.h"
#include "platform/gui/active_control.h"
#include "platform/gui/ribbon/ribbon.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>

namespace vcl {
namespace {

template <class... Classes>
bool isAnyOf(const QObject &object)
{
    return (qobject_cast<const Classes *>(&object) || ...);
}

/// What is inside these is their own machinery, which mirrors their texts or has been translated already.
bool isOpaque(const QObject &object)
{
    return isAnyOf<QComboBox, QAbstractSpinBox, QLineEdit, QTabBar, gui::Ribbon, gui::Bar, gui::BarItem>(object);
}

bool isOtherWindow(const QObject &object)
{
    return object.isWidgetType() && static_cast<const QWidget &>(object).isWindow();
}

} // namespace

Window::Window(PluginBase *plugin)
    : m_hostWindow(plugin ? plugin->hostWindow() : nullptr)
    , m_pluginId(plugin ? plugin->pluginId() : nullptr)
    , m_plugin(plugin)
{
}

Window::Window(PluginBase *plugin, int)
    : Window(plugin)
{
}

void Window::onGuiColorsChange(bool)
{
    setColor(viewer::get_gui_color(m_pluginId, 1));
}

QString Window::getText(const char *key) const
{
    return textOfKey(m_pluginId, key);
}

QString Window::getText(const QString &text) const
{
    return translate(m_pluginId, text);
}

void Window::localize()
{
    localizeControl(this);
}

void Window::localizeControl(QWidget *container)
{
    if (!container)
        return;
    // All controls before any action: a control that mirrors a translated action must not be translated again.
    localizeControls(*container);
    localizeComponents(*container);
}

void Window::localizeControls(QWidget &container)
{
    // Reading the size anew on each turn keeps the index valid if a setter adds or removes
    // children, where an iterator could dangle.
    for (qsizetype index = 0; index < container.children().size(); ++index) {
        auto *child = qobject_cast<QWidget *>(container.children().at(index));
        if (!child || child->isWindow())
            continue;
        // An opaque control still has its own caption and hint translated; only its children are
        // passed over.
        TControlAccess access(*child);
        setControlCaptionAndHint(&access);
        if (!isOpaque(*child))
            localizeControls(*child);
    }
}

void Window::localizeComponents(QObject &owner)
{
    // Widgets are entered as well, although not translated again, because actions may belong to a
    // control deep inside the form.
    for (qsizetype index = 0; index < owner.children().size(); ++index) {
        QObject *child = owner.children().at(index);
        if (!child->isWidgetType())
            setComponentCaptionAndHint(child);
        // A plain menu holds menu items. A grid's own menus come translated.
        const bool isPlainMenu = typeid(*child) == typeid(QMenu);
        // A QMenu counts as a window, so without the exact type test its items would be skipped,
        // as they are for classes derived from QMenu.
        if (isPlainMenu || !(isOpaque(*child) || isOtherWindow(*child) || isAnyOf<QAbstractScrollArea>(*child)))
            localizeComponents(*child);
    }
}

void Window::setControlCaptionAndHint(TControlAccess *control)
{
    if (!control)
        return;
    // Both texts are read before either is set, so a setter that touches the other one cannot
    // cause a second lookup of a translated text.
    const QString caption = control->Caption();
    const QString hint = control->Hint();
    if (!caption.isEmpty())
        control->setCaption(getText(caption));
    if (!hint.isEmpty())
        control->setHint(getText(hint));
}

void Window::setComponentCaptionAndHint(QObject *component)
{
    // Only QAction itself passes; an action of a derived class keeps its texts.
    if (!component || typeid(*component) != typeid(QAction))
        return;
    auto *action = static_cast<QAction *>(component);
    const QString caption = action->text();
    // Without a caption to fall back on, Qt answers the tool tip that was really set.
    action->setText({});
    if (const QString hint = action->toolTip(); !hint.isEmpty())
        action->setToolTip(getText(hint));
    // An action without a tool tip of its own was given none above, so Qt goes on deriving it, now
    // from the translated caption.
    if (!caption.isEmpty())
        action->setText(getText(caption));
}

QWidget *Window::getActiveControl() const
{
    return gui::activeControl(this);
}

void Window::setActiveControl(QWidget *control)
{
    // Null is turned into the top-level window, which stands for no control.
    gui::setActiveControl(control ? control : window());
}

} // namespace vcl
