/*
 * Edits one date and ties Qt's date field to the shared input base and to the grid whose cell it
 * may be editing. Entering stores the value for return_contents(); leaving first turns the typed
 * text into a date, then runs the exit handlers, then lets the grid take over. Cell text is read
 * with the picker's own display format and range.
 */
#include "controls/edits/qv_date_picker.h"

#include "platform/core/date_time.h"

#include <QStyle>
#include <QStyleOptionComboBox>

QV_date_picker::QV_date_picker(QWidget *parent)
    : Control(parent)
    , InputControl(static_cast<QWidget &>(*this))
{
    setCalendarPopup(true);
    setDateTime(QDateTime::currentDateTime());
    setDisplayFormat(platform::shortDateFormat(locale()));
    // Connected last, so that setting the initial date does not count as a change.
    platform::connectGuarded(this, &QDateTimeEdit::dateTimeChanged, this, [this] { Change(); });
}

void QV_date_picker::setEditorValue(const QString &text, const QFont &font)
{
    setFont(font);
    setDate(platform::readDateOrToday(text, displayFormat(), locale(), minimumDate(), maximumDate()));
}

void QV_date_picker::DoEnter()
{
    beginVisit();
    save_contents();
    Control::DoEnter();
}

bool QV_date_picker::DoExit()
{
    // Typed text may not have become a value yet, and the exit handlers and the grid must see the
    // final date.
    interpretText();
    setLookActive(false);
    // An exit handler may destroy the picker; the grid step is then skipped.
    const QPointer<QWidget> alive = this;
    Control::DoExit();
    if (alive)
        m_capability.do_exit();
    return true;
}

void QV_date_picker::KeyDown(int &key, gui::ShiftState shift)
{
    const QPointer<QWidget> alive = this;
    Control::KeyDown(key, shift);
    if (alive && key == Qt::Key_Escape)
        abortVisit();
    // Up and Down change the part of the date under the caret, also in a grid.
    if (alive && key != Qt::Key_Up && key != Qt::Key_Down)
        offerToGrid(key, shift);
}

void QV_date_picker::KeyPress(char16_t &character)
{
    const QPointer<QWidget> alive = this;
    Control::KeyPress(character);
    if (alive)
        m_capability.key_press(character);
}

void QV_date_picker::keyPressEvent(QKeyEvent *event)
{
    // F4 without Alt or Down with Alt. Alt+F4 matches neither and goes on to Qt.
    const bool drops = event->key() == (event->modifiers() & Qt::AltModifier ? Qt::Key_Down : Qt::Key_F4);
    if (drops && calendarWidget())
        dropCalendar();
    else
        QDateTimeEdit::keyPressEvent(event);
}

bool QV_date_picker::focusNextPrevChild(bool next)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QDateTimeEdit would stop at each part of the date.
    return QWidget::focusNextPrevChild(next);
}

void QV_date_picker::dropCalendar()
{
    // Qt opens the calendar only for a press on the arrow.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    // The base class decides by position whether a press hits the arrow, so the point comes from
    // the style.
    const QPoint arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton, {});
    QDateTimeEdit::mousePressEvent(&press); // NOLINT(bugprone-parent-virtual-call): no OnMouseDown for a key
}
