/*
 * Lets tests work the loaded module from outside, finding windows, widgets and actions by object
 * name and reading grids through Qt's accessibility interface. GridView turns a cell's place on
 * screen into real mouse clicks, and actions are triggered after a check that they are enabled.
 * Most steps end in settle(), so that queued events have run before a test looks at the result.
 * EndToEnd loads the plugin under a visible host window and unloads it again, while a timer
 * rejects dialogs that would otherwise block a test for good.
 */
#include "ui/end_to_end.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>

namespace test {
namespace {

QAccessibleTableInterface &tableOf(QWidget &grid)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&grid);
    if (!accessible || !accessible->tableInterface())
        throw std::runtime_error("No table: " + grid.objectName().toStdString());
    return *accessible->tableInterface();
}

QWidget *viewportOf(QWidget &grid)
{
    // The cast is unchecked, so the grid must be a scroll area.
    return static_cast<QAbstractScrollArea &>(grid).viewport();
}

QStringList textsOf(QWidget &widget)
{
    QStringList texts{widget.windowTitle(), widget.toolTip(), widget.accessibleName(), widget.accessibleDescription()};
    // A property that a widget lacks reads as an empty text, so no test of the widget's class is
    // needed.
    for (const char *property : {"text", "title", "placeholderText", "currentText"})
        texts << widget.property(property).toString();
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&widget);
    // Grid cells are not widgets and would be missed by a search of children, so they are read
    // through the table.
    if (QAccessibleTableInterface *table = accessible ? accessible->tableInterface() : nullptr) {
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QAccessibleInterface *cell = table->cellAt(row, column))
                    texts << cell->text(QAccessible::Name);
            }
        }
    }
    return texts;
}

} // namespace

GridView::GridView(QWidget &grid)
    : m_grid(grid)
{
}

int GridView::rowCount() const
{
    return tableOf(m_grid).rowCount();
}

QAccessibleInterface &GridView::cell(int row, int column) const
{
    QAccessibleInterface *found = tableOf(m_grid).cellAt(row, column);
    if (!found)
        throw std::runtime_error("No cell in row " + std::to_string(row) + ", column " + std::to_string(column));
    return *found;
}

QString GridView::text(int row, int column) const
{
    // The first name after a change of the current column also says which column that is.
    cell(row, column).text(QAccessible::Name);
    return cell(row, column).text(QAccessible::Name);
}

QStringList GridView::column(int column) const
{
    QStringList texts;
    // Row 0 holds the headings and is left out, so the first text is that of row 1.
    for (int row = 1; row < rowCount(); ++row)
        texts << text(row, column);
    return texts;
}

int GridView::rowOf(int column, const QString &text) const
{
    const qsizetype index = this->column(column).indexOf(text);
    // The list starts at row 1, so index 0 means row 1. With duplicates the first row wins, and -1
    // means that none matches.
    return index < 0 ? -1 : static_cast<int>(index) + 1;
}

int GridView::currentRow() const
{
    // Taken from the first selected cell, so there must be a selection.
    return tableOf(m_grid).selectedCells().front()->tableCellInterface()->rowIndex();
}

QRect GridView::cellRect(int row, int column) const
{
    const QRect onScreen = cell(row, column).rect();
    // Accessibility reports screen positions, while mouse events need those of the viewport. Only
    // the corner is mapped, since the size is the same in both.
    return {viewportOf(m_grid)->mapFromGlobal(onScreen.topLeft()), onScreen.size()};
}

void GridView::click(int row, int column, Qt::KeyboardModifiers modifiers) const
{
    // An empty rectangle has no point to click. The assertion leaves this method only; the calling
    // test goes on.
    ASSERT_FALSE(cellRect(row, column).isEmpty()) << "row " << row << " is out of sight";
    QTest::mouseClick(viewportOf(m_grid), Qt::LeftButton, modifiers, cellRect(row, column).center());
    settle();
}

void GridView::doubleClick(int row, int column) const
{
    click(row, column);
    // The rectangle is taken again because the first click may have scrolled the grid.
    QTest::mouseDClick(viewportOf(m_grid), Qt::LeftButton, {}, cellRect(row, column).center());
    settle();
}

QList<QWidget *> forms(const QString &name)
{
    QList<QWidget *> found = QApplication::topLevelWidgets();
    // A closed window can linger until it is destroyed, so hidden ones do not count.
    found.removeIf([&](const QWidget *window) { return !window->isVisible() || window->objectName() != name; });
    return found;
}

QWidget &form(const QString &name)
{
    const QList<QWidget *> found = forms(name);
    if (found.size() != 1)
        throw std::runtime_error(std::to_string(found.size()) + " windows are named " + name.toStdString());
    return *found.front();
}

void trigger(const QWidget &form, const QString &action)
{
    // Qt ignores a trigger on a disabled action, so without this check the step would silently do
    // nothing.
    EXPECT_TRUE(isEnabled(form, action)) << action.toStdString();
    child<QAction>(form, action).trigger();
    settle();
}

bool isEnabled(const QWidget &form, const QString &action)
{
    return child<QAction>(form, action).isEnabled();
}

QStringList rawKeysIn(QWidget &window)
{
    // The search below finds children only, so the window's own texts are taken first.
    QStringList texts = textsOf(window);
    for (QWidget *widget : window.findChildren<QWidget *>())
        texts << textsOf(*widget);
    for (const QAction *action : window.findChildren<QAction *>())
        texts << action->text() << action->toolTip();
    // Two letters must follow the dot at once: "text.OK" is reported, "button. Then" is not.
    return texts.filter(QRegularExpression(
        R"(\b(text|message|column|operation|extension|button|label|form|ribbon|grid|common|warning)\.[A-Za-z]{2})"));
}

UnansweredDialogs::UnansweredDialogs()
{
    QObject::connect(&m_timer, &QTimer::timeout, [this] { check(); });
    m_timer.start(10'000);
}

void UnansweredDialogs::check()
{
    QWidget *dialog = QApplication::activeModalWidget();
    // A dialog is rejected when two checks in a row find it active, so it has between 10 and 20
    // seconds to be answered. The timer still fires then, because a modal dialog runs an event
    // loop of its own.
    if (dialog && dialog == m_waiting) {
        ADD_FAILURE() << "Nobody answered: " << dialog->windowTitle().toStdString() << ": "
                      << dialog->property("text").toString().toStdString();
        static_cast<QDialog *>(dialog)->reject();
    }
    m_waiting = dialog;
}

EndToEnd::EndToEnd()
{
    hostWindow.show();
    restart();
}

EndToEnd::~EndToEnd()
{
    workspace.unloadPlugin();
    // Crashes if the module left anything in Qt's queue.
    settle();
}

void EndToEnd::openSample()
{
    ASSERT_TRUE(workspace.open(binaryPath("samples/office.kxf")));
    settle();
}

void EndToEnd::restart()
{
    // Also used while the plugin is loaded, to replace it in the middle of a test.
    workspace.loadPlugin(binaryPath("plugins/pentrova.so"), &hostWindow);
    settle();
}

QWidget &EndToEnd::openMainWindow()
{
    host.buttons.click(host.buttons.mainButton());
    QWidget &window = form("formPentrova");
    showActive(window);
    settle();
    return window;
}

QString EndToEnd::text(const char *key)
{
    return QString::fromUtf16(host.texts.get(key));
}

std::vector<host::ObjectId> EndToEnd::objectsOf(std::string_view entity) const
{
    // Keeps the model's order and is empty when nothing matches, so a caller that takes front()
    // relies on the entity being there.
    std::vector<host::ObjectId> ids;
    for (const auto &object : host.model.objects()) {
        if (object.entity == entity)
            ids.push_back(object.id);
    }
    return ids;
}

} // namespace test
