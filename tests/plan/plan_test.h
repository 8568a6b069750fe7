// The schedule in a window, worked with mouse and keys.
#pragma once

#include "plan/plan.h"
#include "plan/schedule.h"
#include "support/gui/input.h"

#include <QApplication>

namespace QV {

// Fixture with the plan in a shown, active window. The plan is a by-value member declared after
// the window that is its Qt parent, so it is destroyed first and detaches itself; in the other
// order the window would try to delete a member. The schedule comes last because its constructor
// fills the plan.
class PlanTest : public testing::Test {
protected:
    PlanTest()
    {
        plan.setGeometry(0, 0, 800, 290);
        window.resize(900, 400);
        test::showActive(window);
        // Grows the widget by what its viewport lacks, so that the viewport itself gets the 800 by
        // 290 on which the coordinates below rest.
        plan.resize(plan.size() + QSize(800, 290) - plan.viewport()->size());
        plan.setFocus();
        test::settle();
    }

    // Middle of a row: rows start at y 50 and are 24 high, so row 1 gives 86.
    static int rowY(int row) { return 50 + 24 * row + 12; }
    // Left edge of a day: day 2 in row 1 is the point (260, 86).
    static QPoint dayAt(int day, int row) { return {220 + 20 * day, rowY(row)}; }
    static QPoint valueCell(int row) { return {170, rowY(row)}; }

    TWork *workOf(int row) { return &plan.Rows()->at(row)->Works().front(); }
    int selectedRow() const { return plan.SelectedRow() ? plan.SelectedRow()->Index() : -1; }
    TColor pixel(QPoint point) { return test::pixelAt(*plan.viewport(), point); }

    void press(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        m_buttons = button;
        send(QEvent::MouseButtonPress, point, button);
    }
    void move(QPoint point) { send(QEvent::MouseMove, point, Qt::NoButton); }
    // The exchange clears the held button before the event is built, since Qt reports a released
    // button as no longer down.
    void release(QPoint point) { send(QEvent::MouseButtonRelease, point, std::exchange(m_buttons, Qt::NoButton)); }
    void click(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        press(point, button);
        release(point);
    }
    void drag(QPoint from, QPoint to)
    {
        press(from);
        move((from + to) / 2);
        move(to);
        release(to);
    }
    void wheel(int notches, Qt::KeyboardModifiers modifiers = {})
    {
        // Qt measures a wheel notch as 120 eighths of a degree.
        QWheelEvent event({400, 100}, {}, {}, {0, 120 * notches}, {}, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(plan.viewport(), &event);
    }

    QWidget window;
    TPlan plan{&window};
    Schedule schedule{plan};

private:
    void send(QEvent::Type type, QPoint point, Qt::MouseButton button)
    {
        QMouseEvent event(type, point, plan.viewport()->mapToGlobal(point), button, m_buttons, {});
        QApplication::sendEvent(plan.viewport(), &event);
        test::settle();
    }

    Qt::MouseButton m_buttons = Qt::NoButton;
};

} // namespace QV
