/*
 * Joins QLineEdit to the visit and key handling of TextInput. An entry opens the visit, selects
 * the text if AutoSelect is on and saves the contents; an exit ends the visit unless the owner
 * refuses. A typed character passes the range check, then overwriting, then the control's own
 * handling and last the grid; one that the check refuses goes on as 0. Handlers may destroy the
 * edit on the way, so a QPointer is asked before its members are used again.
 */
#include "controls/edits/qv_standard_edit.h"

#include "platform/gui/canvas.h"

#include <QPainter>
#include <QValidator>

#include <limits>

namespace {

// Converts rather than rejects: QLineEdit takes over the text that validate() has changed, and the
// result is Acceptable whatever was typed. QChar maps one character to one, so the length and the
// cursor position stay right; with ecUpperCase, aB1 becomes AB1.
class CaseValidator : public QValidator {
public:
    explicit CaseValidator(QV_standard_edit *edit)
        : QValidator(edit)
        , m_edit(edit)
    {
    }

    State validate(QString &text, int & /*position*/) const override
    {
        if (m_edit->CharCase() != ecNormal) {
            for (QChar &character : text)
                character = m_edit->CharCase() == ecUpperCase ? character.toUpper() : character.toLower();
        }
        return Acceptable;
    }

private:
    const QV_standard_edit *m_edit;
};

} // namespace

QV_standard_edit::QV_standard_edit(QWidget *parent)
    : Control(parent)
    , TextInput(static_cast<QWidget &>(*this))
{
    // Qt's default would cut a long text that is only shown.
    setMaxLength(std::numeric_limits<int>::max());
    platform::connectGuarded(this, &QLineEdit::textChanged, this, [this] { Change(); });
}

void QV_standard_edit::setCharCase(TEditCharCase charCase)
{
    m_charCase = charCase;
    // One validator serves later changes too, as it reads CharCase() at each call.
    if (!validator())
        setValidator(new CaseValidator(this));
    // Runs the present text through the validator; a return to ecNormal does not bring back the
    // former letters.
    setText(text());
}

void QV_standard_edit::setParentColor(bool on)
{
    m_parentColor = on;
    Update();
}

void QV_standard_edit::SetEditRect()
{
    setFrame(hasStyleFrame());
    const int border = hasOwnBorder() ? 1 : 0;
    // With a border of 1, a text margin of 3 and a button 18 wide, the text keeps 4 pixels free on
    // the left and 1 + max(3, 18) = 19 on the right.
    setTextMargins(border + textMargin(), border, border + std::max(textMargin(), buttonWidth()), border);
    const int inset = BorderStyle() == bsSingle ? 1 : 0;
    placeButton(rect().adjusted(inset, inset, -inset, -inset));
}

void QV_standard_edit::setEditorValue(const QString &text, const QFont &font)
{
    setFont(font);
    setText(text);
}

void QV_standard_edit::DoEnter()
{
    beginVisit();
    if (AutoSelect())
        selectAll();
    const QPointer<QWidget> alive = this;
    Control::DoEnter();
    if (alive)
        saveOnEntry();
}

bool QV_standard_edit::DoExit()
{
    setLookActive(false);
    return endVisit();
}

void QV_standard_edit::KeyDown(int &key, gui::ShiftState shift)
{
    if (!beginKeyDown(key, shift))
        return;
    const QPointer<QWidget> alive = this;
    offerToGrid(key, shift);
    if (alive)
        clickButtonOn(key);
}

void QV_standard_edit::KeyPress(char16_t &character)
{
    check_char_range(character);
    overwriteIn(*this, character);
    const QPointer<QWidget> alive = this;
    Control::KeyPress(character);
    if (alive)
        m_capability.key_press(character);
}

void QV_standard_edit::MouseUp(const QMouseEvent &event)
{
    const QPointer<QWidget> alive = this;
    clickOnRelease(event);
    if (alive)
        Control::MouseUp(event);
}

void QV_standard_edit::check_char_range(char16_t &character)
{
    // Backspace, Return and the like pass, or a range such as 0123456789- would block editing.
    const bool isControlKey = character < u' ' || character == 0x7F;
    if (!m_charRange.isEmpty() && !isControlKey && !m_charRange.contains(character))
        character = 0;
}

void QV_standard_edit::showFocusColors()
{
    if (m_parentColor)
        showColors(ColorNormFrgr(), gui::toTColor(palette().color(QPalette::Window)));
    else
        TextInput::showFocusColors();
}

void QV_standard_edit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!hasOwnBorder())
        return;
    // Drawn after the base class, on the pixel that SetEditRect() keeps free in the text margins.
    QPainter painter(this);
    gui::Canvas canvas(painter);
    gui::Rect area = gui::Rect::of(rect());
    draw_border(canvas, area);
}

void QV_standard_edit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    SetEditRect();
}

void QV_standard_edit::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    // Without the comparison, a palette change caused by Update() itself could call it again
    // without end.
    if (event->type() == QEvent::PaletteChange && m_parentColor &&
        Color() != gui::toTColor(palette().color(QPalette::Window)))
        Update();
}

void QV_standard_edit::focusInEvent(QFocusEvent *event)
{
    // For these reasons QLineEdit would select its text, which is AutoSelect's to decide.
    const bool byKey = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
                       event->reason() == Qt::ShortcutFocusReason;
    QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(byKey ? &plain : event);
}

void QV_standard_edit::contextMenuEvent(QContextMenuEvent *event)
{
    if (!showPopupMenu(*event))
        QLineEdit::contextMenuEvent(event);
}
