#include "ui/robustness/walker.h"

#include "support/gui/input.h"
#include "support/paths.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace test {
namespace {

constexpr Qt::Key keys[] = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Down,      Qt::Key_Left,   Qt::Key_Right,
                            Qt::Key_Right, Qt::Key_Home,   Qt::Key_End,       Qt::Key_PageUp, Qt::Key_PageDown,
                            Qt::Key_Tab,   Qt::Key_Return, Qt::Key_Escape,    Qt::Key_Space,  Qt::Key_Insert,
                            Qt::Key_F2,    Qt::Key_F4,     Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_A,
                            Qt::Key_C,     Qt::Key_V,      Qt::Key_X,         Qt::Key_Z};
constexpr Qt::KeyboardModifier modifiers[] = {Qt::NoModifier, Qt::NoModifier,    Qt::NoModifier,
                                              Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
constexpr const char *words[] = {"IfcWall", "Frame", "a", "50", "-1,5", "1e999", "*", "(", "%s%n", "<&\">", " ", "żó"};

template <class Widget>
QList<QWidget *> usable(const QWidget &window)
{
    QList<QWidget *> found;
    for (Widget *widget : window.findChildren<Widget *>()) {
        if (widget->window() == &window && widget->isEnabled() && widget->isVisible())
            found << widget;
    }
    return found;
}

QAccessibleTableInterface *tableOf(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->tableInterface() : nullptr;
}

QString nameOf(const QObject &object)
{
    return object.objectName().isEmpty() ? object.metaObject()->className() : object.objectName();
}

} // namespace

Walker::Walker(const QWidget &hostWindow, unsigned seed, int steps)
    : m_hostWindow(hostWindow)
    , m_random(seed)
    , m_stepsLeft(steps)
{
    // Only the event loop of a dialog or a menu ever waits.
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &m_connection, [this, dispatcher] {
        settle();
        carryOn();
        dispatcher->wakeUp();
    });
}

void Walker::count(const QString &description)
{
    static const bool traces = qEnvironmentVariableIsSet("PENTROVA_WALK_TRACE");
    m_stepsLeft = std::max(m_stepsLeft - 1, 0);
    if (traces)
        std::fprintf(stderr, "%d: %s\n", m_stepsLeft, qPrintable(description.simplified()));
}

void Walker::agreeTo(const std::function<void()> &function, const QString &path)
{
    m_agreedPath = path;
    do
        carryOn();
    while (QApplication::activePopupWidget() || QApplication::activeModalWidget());
    function();
    settle();
    m_agreedPath.reset();
}

bool Walker::step()
{
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget()) {
        carryOn();
    } else {
        QList<QWidget *> windows = QApplication::topLevelWidgets();
        windows.removeIf([this](const QWidget *window) {
            return !window->isVisible() || window == &m_hostWindow || window->windowType() == Qt::ToolTip;
        });
        if (windows.isEmpty())
            return false;
        // Qt lists them in the order of their addresses, which a seed does not repeat.
        std::ranges::sort(windows, {}, &QWidget::windowTitle);
        QWidget *active = QApplication::activeWindow();
        work(windows.contains(active) && !oneIn(15) ? *active : *pick(windows));
    }
    settle();
    return true;
}

void Walker::carryOn()
{
    const bool wanders = m_stepsLeft > 0 && !m_agreedPath;
    QWidget *dialog = QApplication::activeModalWidget();
    if (QWidget *popup = QApplication::activePopupWidget()) {
        wanders ? workMenu(*popup) : void(popup->close());
    } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
        answer(*box);
    } else if (auto *files = qobject_cast<QFileDialog *>(dialog); files && (wanders || m_agreedPath)) {
        answer(*files);
    } else if (auto *colors = qobject_cast<QColorDialog *>(dialog); colors && wanders) {
        count("colour");
        colors->setCurrentColor(QColor::fromRgba(m_random()));
        oneIn(4) ? colors->reject() : colors->accept();
    } else if (dialog) {
        wanders ? work(*dialog) : void(dialog->close());
    }
}

void Walker::answer(QMessageBox &box)
{
    if (box.icon() == QMessageBox::Critical)
        ++errors[box.text()];
    QAbstractButton *yes = m_agreedPath ? box.button(QMessageBox::Yes) : nullptr;
    QAbstractButton *button = yes ? yes : pick(box.buttons());
    count(box.text() + " -> " + button->text());
    button->click();
}

void Walker::answer(QFileDialog &dialog)
{
    const bool wantsArchive = dialog.nameFilters().join(u' ').contains("zip");
    const bool opensWrongKind = dialog.acceptMode() == QFileDialog::AcceptOpen && oneIn(10);
    const QString name = QString::number(below(3)) + (wantsArchive != opensWrongKind ? ".zip" : ".selectors");
    const QString path = m_agreedPath.value_or(oneIn(6) ? QString() : scratchPath(name));
    count("file " + path);
    if (path.isEmpty())
        return dialog.reject();
    dialog.findChild<QLineEdit *>("fileNameEdit")->setText(path);
    static_cast<QDialog &>(dialog).accept();
}

void Walker::workMenu(QWidget &popup)
{
    if (oneIn(6)) {
        count("close " + nameOf(popup));
        popup.close();
    } else if (oneIn(3)) {
        pressSomeKey(popup);
    } else {
        useMouse(popup, popup.rect());
    }
}

void Walker::work(QWidget &window)
{
    ++visits[nameOf(window)];
    const QPointer<QWidget> alive = &window;
    if (!window.isActiveWindow()) {
        window.activateWindow();
        settle();
        if (!alive || !window.isVisible())
            return count("activate");
    }

    const int dice = below(100);
    if (dice < 25) {
        triggerAction(window);
    } else if (dice < 52) {
        useGrid(window);
    } else if (dice < 74) {
        pressSomeKey(window);
    } else if (dice < 83) {
        typeSomeText(window);
    } else if (dice < 94) {
        useWidget(usable<QAbstractButton>(window));
    } else if (dice < 98) {
        useWidget(usable<QWidget>(window));
    } else if (dice < 99) {
        count("resize " + nameOf(window));
        const QPoint size = pointIn({300, 200, 900, 600});
        window.resize(size.x(), size.y());
    } else {
        count("close " + nameOf(window));
        window.close();
    }
}

void Walker::triggerAction(QWidget &window)
{
    QList<QAction *> actions = window.actions();
    for (const QWidget *widget : usable<QWidget>(window))
        actions << widget->actions();
    actions.removeIf([](const QAction *action) { return !action->isEnabled() || !action->isVisible(); });
    if (actions.isEmpty())
        return pressSomeKey(window);
    QAction *action = pick(actions);
    count(nameOf(window) + ": " + nameOf(*action));
    action->trigger();
}

void Walker::useGrid(QWidget &window)
{
    QList<QWidget *> grids = usable<QAbstractScrollArea>(window);
    grids.removeIf([](QWidget *grid) { return !tableOf(grid); });
    if (grids.isEmpty())
        return pressSomeKey(window);
    auto *grid = static_cast<QAbstractScrollArea *>(pick(grids));
    QWidget &viewport = *grid->viewport();
    const QAccessibleTableInterface &table = *tableOf(grid);
    const int row = below(std::max(table.rowCount(), 1));
    const QAccessibleInterface *cell = table.cellAt(row, below(std::max(table.columnCount(), 1)));
    const QRect area = cell ? cell->rect().translated(-viewport.mapToGlobal(QPoint())) & viewport.rect() : QRect();
    useMouse(viewport, area.isEmpty() ? viewport.rect() : area);
}

void Walker::useWidget(const QList<QWidget *> &widgets)
{
    if (widgets.isEmpty())
        return count("nothing to click");
    QWidget *widget = pick(widgets);
    useMouse(*widget, widget->rect());
}

// Through the native window, so that Qt deals with focus, popups and context menus as it does for a real mouse.
void Walker::useMouse(QWidget &widget, QRect area)
{
    enum Gesture { Click, DoubleClick, RightClick, Drag };
    static constexpr Gesture gestures[] = {Click, Click, Click, Click, Click, DoubleClick, RightClick, Drag};
    const Gesture gesture = pick(gestures);
    const Qt::KeyboardModifier modifier = pick(modifiers);
    const Qt::MouseButton button = gesture == RightClick ? Qt::RightButton : Qt::LeftButton;
    const QPointer<QWindow> window = widget.window()->windowHandle();
    const QPoint from = widget.mapTo(widget.window(), pointIn(area));
    const QPoint to = gesture == Drag ? widget.mapTo(widget.window(), pointIn(widget.rect())) : from;
    count(QString("%1: gesture %2 on %3").arg(nameOf(*widget.window())).arg(gesture).arg(nameOf(widget)));
    const QRect inside(QPoint(), window->size());
    if (!inside.contains(from) || !inside.contains(to))
        return;

    if (gesture == DoubleClick && !QApplication::activePopupWidget())
        return QTest::mouseDClick(window, button, modifier, from);
    QTest::mouseMove(window, from);
    if (window)
        QTest::mousePress(window, button, modifier, from);
    if (window && gesture == Drag)
        QTest::mouseMove(window, to);
    if (window)
        QTest::mouseRelease(window, button, modifier, to);
}

void Walker::pressSomeKey(QWidget &window)
{
    const Qt::Key key = pick(keys);
    const Qt::KeyboardModifier modifier = pick(modifiers);
    count(nameOf(window) + ": key " + QKeySequence(modifier | key).toString());
    if (QApplication::activeWindow() || QApplication::activePopupWidget())
        pressKey(key, modifier);
}

void Walker::typeSomeText(QWidget &window)
{
    const QString word = pick(words);
    count(nameOf(window) + ": type " + word);
    for (const QChar character : word) {
        if (QApplication::activeWindow())
            typeText(character);
    }
}

QPoint Walker::pointIn(QRect area)
{
    const int x = below(std::max(area.width(), 1));
    return area.topLeft() + QPoint(x, below(std::max(area.height(), 1)));
}

} // namespace test
