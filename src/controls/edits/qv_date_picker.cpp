#include "controls/edits/qv_date_picker.h"

#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

/// The year with these last two digits that lies within fifty years of this one.
int nearestYear(int lastDigits)
{
    const int first = QDate::currentDate().year() - 50;
    return first + (lastDigits - first % 100 + 100) % 100;
}

/// Three numbers in the order of the format, or year first when that is written whole. Qt's own reading insists on
/// the format's separators and leading zeros, and puts every short year in the 1900s.
QDate readNumericDate(const QString &text, const QString &format)
{
    const QRegularExpressionMatch match = QRegularExpression(R"(^\s*(\d+)[-./ ]+(\d+)[-./ ]+(\d+))").match(text);
    if (!match.hasMatch())
        return {};
    const QString order = match.capturedLength(1) == 4 ? "yMd" : format;
    const auto field = [&](QChar letter) {
        const auto comesEarlier = [&](QChar other) { return order.indexOf(other) < order.indexOf(letter); };
        return match.captured(1 + static_cast<int>(std::ranges::count_if(QStringView(u"yMd"), comesEarlier)));
    };
    const QString year = field(u'y');
    return {year.size() <= 2 ? nearestYear(year.toInt()) : year.toInt(), field(u'M').toInt(), field(u'd').toInt()};
}

} // namespace

QV_date_picker::QV_date_picker(QWidget *parent)
    : Control(parent)
    , InputControl(static_cast<QWidget &>(*this))
{
    setCalendarPopup(true);
    setDateTime(QDateTime::currentDateTime());
    setDisplayFormat(locale().dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy"));
    platform::connectGuarded(this, &QDateTimeEdit::dateTimeChanged, this, [this] { Change(); });
}

void QV_date_picker::setEditorValue(const QString &text, const QFont &font)
{
    QDate date = readNumericDate(text, displayFormat());
    if (!date.isValid())
        date = locale().toDate(text, displayFormat());
    setFont(font);
    setDate(date.isValid() ? date : QDate::currentDate());
}

void QV_date_picker::DoEnter()
{
    beginVisit();
    save_contents();
    Control::DoEnter();
}

bool QV_date_picker::DoExit()
{
    interpretText();
    setLookActive(false);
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
    const QPoint arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton, {});
    QDateTimeEdit::mousePressEvent(&press); // NOLINT(bugprone-parent-virtual-call): no OnMouseDown for a key
}
