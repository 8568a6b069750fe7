// The commands of a window or a panel, described in a table.
#pragma once

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QWidget;

namespace gui {

struct ActionRow {
    const char *name;
    const char *caption;
    const char *hint = "";     ///< one that starts with a point is appended to the caption: ".hint"
    const char *icon = "";     ///< see gui::icon()
    const char *shortcut = ""; ///< "Shift+Ctrl+G"; "Enter" means both Enter keys
    std::function<void()> handler = {};
    bool checkable = false; ///< the action has toggled when its handler runs
};

/// The owner becomes the actions' parent; their shortcuts work while it is visible in the active window. Handlers run
/// guarded.
QAction &addAction(QWidget &owner, const ActionRow &row);
void addActions(QWidget &owner, const std::vector<ActionRow> &rows);

/// One of the owner's own actions. An unknown name throws std::logic_error.
QAction &actionNamed(const QWidget &owner, const QString &name);

/// The action's tool tip; empty when it only repeats the caption.
QString hintOf(const QAction &action);

/// A caption as it reads: the reverse of captionText().
QString withoutAccessKey(const QString &caption);

} // namespace gui
