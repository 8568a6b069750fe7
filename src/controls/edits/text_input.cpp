/*
 * Holds what the edits share around their text: the embedded button, the border, the popup menu
 * and the steps of a visit. The derived edit calls these steps from its own DoEnter(), DoExit()
 * and KeyDown(), and setters that affect the layout end in its SetEditRect(). m_saveOnEntry links
 * exit to entry: an accepted exit sets it and the next entry uses it up.
 */
#include "controls/edits/text_input.h"

#include "controls/drawing/primitives.h"
#include "controls/edits/insert_mode.h"

#include <QMenu>

TextInput::TextInput(QWidget &widget)
    : InputControl(widget)
    , m_button(new QV_edit_button(&widget))
{
    m_button->resize(18, m_button->height());
    // The button's visibility is the only store of ShowButton, so this is its initial value.
    m_button->hide();
}

void TextInput::set_show_button(bool show)
{
    m_button->setVisible(show);
    SetEditRect();
}

void TextInput::setBorderStyle(TBorderStyle style)
{
    m_borderStyle = style;
    SetEditRect();
}

void TextInput::setCtl3D(bool on)
{
    m_ctl3D = on;
    SetEditRect();
}

QMenu *TextInput::PopupMenu() const
{
    return static_cast<QMenu *>(m_popupMenu.data());
}

void TextInput::setPopupMenu(QMenu *menu)
{
    m_popupMenu = menu;
}

void TextInput::setEditorMargins(int margin)
{
    m_textMargin = margin;
    SetEditRect();
}

void TextInput::placeButton(const QRect &area)
{
    m_button->setGeometry(area.x() + area.width() - m_button->width(), area.y(), m_button->width(), area.height());
}

void TextInput::draw_border(gui::Canvas &canvas, gui::Rect &rect) const
{
    Frame3D(canvas, rect, borderColor(), borderColor(), 1);
}

void TextInput::saveOnEntry()
{
    // After a refused exit the flag is still false, so entering again keeps the contents saved at
    // the start of the visit.
    if (std::exchange(m_saveOnEntry, false))
        save_contents();
}

bool TextInput::endVisit(bool askOwner)
{
    const QPointer<QWidget> alive = &m_control;
    bool accept = true;
    if (askOwner)
        platform::fire(OnExit, &m_control, accept);
    // True tells the caller to leave without touching its members.
    if (!alive)
        return true;
    if (accept) {
        // Set before do_exit(), after which no member is used.
        m_saveOnEntry = true;
        m_capability.do_exit();
    } else {
        m_control.show();
        setLookActive(true);
    }
    return accept;
}

bool TextInput::beginKeyDown(int &key, gui::ShiftState shift)
{
    if (check_replace_insert_mode(InsertMode(), key, shift))
        return false;
    if (key == Qt::Key_A && shift == Qt::ControlModifier)
        selectWholeText();
    const QPointer<QWidget> alive = &m_control;
    platform::fire(gui::hooksOf(&m_control)->OnKeyDown, &m_control, key, shift);
    if (alive && key == Qt::Key_Escape) {
        abortVisit();
        selectWholeText();
    }
    return alive;
}

void TextInput::clickButtonOn(int key)
{
    if (key == Qt::Key_F4 && ShowButton())
        platform::fire(m_button->OnClick, m_button);
}

bool TextInput::showPopupMenu(const QContextMenuEvent &event)
{
    if (m_defaultPopup || !m_popupMenu)
        return false;
    PopupMenu()->popup(event.globalPos());
    return true;
}

void TextInput::clickOnRelease(const QMouseEvent &event)
{
    // A release outside the control is no click.
    if (event.button() == Qt::LeftButton && m_control.rect().contains(event.position().toPoint()))
        platform::fire(OnClick, &m_control);
}
