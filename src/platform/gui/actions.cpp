/*
 * Builds a widget's actions from table rows and finds them again by the row's name, which is
 * stored as the object name. Each action is a child of its owner, which therefore also deletes it.
 */
#include "platform/gui/actions.h"

#include "platform/core/event.h"
#include "platform/gui/icons.h"

#include <QAction>
#include <QWidget>

#include <stdexcept>

namespace gui {
namespace {

QList<QKeySequence> keysOf(QString shortcut)
{
    if (shortcut.isEmpty())
        return {};
    QList<QKeySequence> keys{QKeySequence(shortcut.replace("PgDn", "PgDown"), QKeySequence::PortableText)};
    // Qt tells the keypad's Enter from the main Return key, so "Ctrl+Enter" yields a second
    // sequence, "Ctrl+Return".
    if (shortcut.endsWith("Enter"))
        keys.append(QKeySequence(shortcut.replace("Enter", "Return"), QKeySequence::PortableText));
    return keys;
}

} // namespace

QAction &addAction(QWidget &owner, const ActionRow &row)
{
    auto *action = new QAction(row.caption, &owner);
    action->setObjectName(QString(row.name));
    action->setToolTip(row.hint[0] == '.' ? action->text() + row.hint : QString(row.hint));
    action->setIcon(icon(row.icon));
    action->setShortcuts(keysOf(row.shortcut));
    action->setCheckable(row.checkable);
    if (row.handler)
        platform::connectGuarded(action, &QAction::triggered, &owner, row.handler);
    // Being a child is not enough: a shortcut works only once the action is added to a widget.
    owner.addAction(action);
    return *action;
}

void addActions(QWidget &owner, const std::vector<ActionRow> &rows)
{
    for (const ActionRow &row : rows)
        addAction(owner, row);
}

QAction &actionNamed(const QWidget &owner, const QString &name)
{
    auto *action = owner.findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
    if (!action)
        throw std::logic_error("No action is named " + name.toStdString());
    return *action;
}

QString hintOf(const QAction &action)
{
    // Without a tool tip Qt answers what it would for the icon text.
    const QString tip = action.toolTip();
    return tip == action.iconText() ? QString() : tip;
}

QString withoutAccessKey(const QString &caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The character after an '&' is taken unexamined: "&Open" gives "Open", "A && B" gives "A
        // & B", and a lone '&' at the end vanishes.
        if (caption[i] != u'&' || ++i < caption.size())
            text += caption[i];
    }
    return text;
}

} // namespace gui
