/*
 * Finds where a widget keeps its caption by trying the special cases before the general one: tab
 * page, bevelled panel, then a declared Qt property. The order matters, because a page's caption
 * belongs to its tab even if the page is itself a panel. The widget is held by reference and must
 * outlive the accessor.
 */
#include "frame/vcl/control_access.h"

#include "controls/buttons/qv_custom_button.h"
#include "controls/panels/bevelled_panel.h"
#include "platform/gui/widgets.h"

#include <QTabWidget>
#include <QVariant>

namespace vcl {
namespace {

/// Pages sit in a stack inside their tab widget.
QTabWidget *tabsOfPage(const QWidget &widget)
{
    auto *tabs = widget.parent() ? qobject_cast<QTabWidget *>(widget.parent()->parent()) : nullptr;
    // Parts of the tab bar can have the same grandparent, but they have no page index.
    return tabs && tabs->indexOf(&widget) >= 0 ? tabs : nullptr;
}

const char *captionProperty(const QWidget &widget)
{
    // Only declared properties count, since setProperty() with an unknown name would silently
    // create a dynamic one.
    for (const char *name : {"text", "title"}) {
        if (widget.metaObject()->indexOfProperty(name) >= 0)
            return name;
    }
    return nullptr;
}

} // namespace

QString TControlAccess::Caption() const
{
    if (const QTabWidget *tabs = tabsOfPage(m_widget))
        return tabs->tabText(tabs->indexOf(&m_widget));
    if (const auto *panel = qobject_cast<const BevelledPanel *>(&m_widget))
        return panel->Caption();
    const char *property = captionProperty(m_widget);
    return property ? m_widget.property(property).toString() : QString();
}

void TControlAccess::setCaption(const QString &caption)
{
    if (QTabWidget *tabs = tabsOfPage(m_widget))
        tabs->setTabText(tabs->indexOf(&m_widget), caption);
    else if (auto *panel = qobject_cast<BevelledPanel *>(&m_widget))
        panel->setCaption(caption);
    else if (auto *button = qobject_cast<QV_custom_button *>(&m_widget))
        button->setCaption(caption);
    else if (const char *property = captionProperty(m_widget))
        m_widget.setProperty(property, caption);
}

QString TControlAccess::Hint() const
{
    const QString hint = gui::hint(&m_widget);
    // Falls back to a tool tip set on the widget directly.
    return hint.isEmpty() ? m_widget.toolTip() : hint;
}

void TControlAccess::setHint(const QString &hint)
{
    gui::setHint(&m_widget, hint);
}

} // namespace vcl
