// End-to-end tests: the built module, loaded into the stand-in host and worked as a user works it.
//
// The module has its own copy of every class of ours, so a test sees its windows only as Qt's: by objectName, and
// through the accessibility interfaces. Dialogs are answered beforehand (support/gui/dialogs.h).
#pragma once

#include "host/workspace.h"
#include "support/gui/dialogs.h"
#include "support/gui/input.h"
#include "support/paths.h"
#include "support/test.h"

#include <QAction>
#include <QPointer>
#include <QTimer>

class QAccessibleInterface;

namespace test {

/// A grid of the module. Rows and columns are counted on the screen, the fixed ones included: row 0 is the header.
class GridView {
public:
    explicit GridView(QWidget &grid);

    QWidget &widget() const { return m_grid; }
    int rowCount() const;
    QString text(int row, int column) const;
    /// From the first row below the header on.
    QStringList column(int column) const;
    /// The first row that has the text in that column; -1 when there is none.
    int rowOf(int column, const QString &text) const;
    int currentRow() const;

    /// The cell must be in sight.
    void click(int row, int column, Qt::KeyboardModifiers modifiers = {}) const;
    void doubleClick(int row, int column) const;
    /// Within the viewport.
    QRect cellRect(int row, int column) const;

private:
    QAccessibleInterface &cell(int row, int column) const;

    QWidget &m_grid;
};

/// Throws, which fails the test, when the parent has no such descendant.
template <class Type = QWidget>
Type &child(const QObject &parent, const QString &name)
{
    auto *found = parent.findChild<Type *>(name);
    if (!found)
        throw std::runtime_error("Nothing is named " + name.toStdString());
    return *found;
}

/// The visible windows of that objectName, and the only one (which throws otherwise).
QList<QWidget *> forms(const QString &name);
QWidget &form(const QString &name);

/// Triggers the form's action, which must be enabled, and settles.
void trigger(const QWidget &form, const QString &action);
bool isEnabled(const QWidget &form, const QString &action);

/// Whatever the window shows, or would show in a tip or a menu, that is still a text key.
QStringList rawKeysIn(QWidget &window);

/// Fails the test when a modal dialog has waited 10 seconds or more for an answer, and closes it so that the test
/// goes on.
class UnansweredDialogs {
public:
    UnansweredDialogs();

private:
    void check();

    QTimer m_timer;
    QPointer<QWidget> m_waiting;
};

/// Starts with the module loaded and no model. A dialog that nobody answers fails the test and is closed.
class EndToEnd : public testing::Test {
protected:
    EndToEnd();
    ~EndToEnd() override;

    /// The project of samples/: a small office building with its groups.
    void openSample();
    /// Unloads the module and loads it again, as quitting and starting the host does; the model stays.
    void restart();

    /// Clicks the host's main button and makes the window the active one.
    QWidget &openMainWindow();
    /// The text of a key in lang.en.
    QString text(const char *key);
    /// In the model's order.
    std::vector<host::ObjectId> objectsOf(std::string_view entity) const;

    QWidget hostWindow;
    host::Workspace workspace;
    host::Host &host = workspace.host;

private:
    UnansweredDialogs m_unanswered;
};

} // namespace test
