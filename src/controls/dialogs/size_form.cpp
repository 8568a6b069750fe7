#include "controls/dialogs/size_form.h"

#include "controls/drawing/primitives.h"
#include "controls/edits/input_control.h"
#include "controls/edits/insert_mode.h"
#include "controls/panels/qv_panel.h"

void set_insert_mode(QWidget *parent, bool insert)
{
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (auto *input = dynamic_cast<InputControl *>(child))
            input->set_insert_mode(insert);
        if (!child->isWindow())
            set_insert_mode(child, insert);
    }
}

void TSizeForm::set_default_elem_font(UpdateDesign callback, QV_FONT *screenFonts, TEXT_ELEM *screenElements,
                                      QV_FONT *printerFonts, TEXT_ELEM *printerElements)
{
    m_stat_update_design = std::move(callback);
    m_stat_fnt_scr = screenFonts;
    m_stat_elem_scr = screenElements;
    m_stat_fnt_prnt = printerFonts;
    m_stat_elem_prnt = printerElements;
}

TSizeForm::TSizeForm(QWidget *owner)
    : TQVForm(owner)
{
    if (isDebugMode)
        m_namePanel = new QV_Panel(this);
    // Window managers do not tell when a drag of the frame ends, so a pause stands for that.
    m_sizingPause.setSingleShot(true);
    m_sizingPause.setInterval(200);
    connect(&m_sizingPause, &QTimer::timeout, this, [] { is_window_sizing = false; });
}

TSizeForm::~TSizeForm()
{
    endSizing();
}

void TSizeForm::set_elem_font(QV_FONT *screenFonts, TEXT_ELEM *screenElements, QV_FONT *printerFonts,
                              TEXT_ELEM *printerElements)
{
    m_fnt_scr = screenFonts;
    m_elem_scr = screenElements;
    m_fnt_prnt = printerFonts;
    m_elem_prnt = printerElements;
}

void TSizeForm::update_design_control(QWidget *control)
{
    platform::fire(m_stat_update_design, control, true, m_fnt_scr, m_elem_scr, m_fnt_prnt, m_elem_prnt);
}

void TSizeForm::set_insert_mode(bool insert)
{
    m_knowsInsertMode = true;
    ::set_insert_mode(this, insert);
}

void TSizeForm::construct_form(int minWidth, int minHeight)
{
    m_minimum = {minWidth, minHeight};
    setMinimumSize(m_minimum);
    m_lastSize = size();
}

void TSizeForm::set_min_dimentions(int value, MIN_VALUE_type type)
{
    if (type == MIN_VALUE_HEIGHT)
        m_minimum.setHeight(value);
    else if (type == MIN_VALUE_WIDTH)
        m_minimum.setWidth(value);
    setMinimumSize(m_minimum);
}

int TSizeForm::get_min_dimentions(MIN_VALUE_type type) const
{
    return type == MIN_VALUE_HEIGHT ? m_minimum.height() : type == MIN_VALUE_WIDTH ? m_minimum.width() : 0;
}

void TSizeForm::size_dxdy(int &dx, int &dy)
{
    reset_dimentions();
    const QSize growth = size() - std::exchange(m_lastSize, size());
    dx = growth.width();
    dy = growth.height();
}

QWidget *TSizeForm::get_active_control() const
{
    return gui::activeControl(this);
}

void TSizeForm::set_active_control(QWidget *control)
{
    gui::setActiveControl(control);
}

void TSizeForm::SelectTabStopped(QWidget *control, bool forward)
{
    gui::selectNext(control ? control : this, forward);
}

void TSizeForm::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // Not in the constructor: the derived form has no controls yet.
        if (!std::exchange(m_knowsInsertMode, true))
            platform::guarded([this] { set_insert_mode(queryInsertMode()); });
        platform::guarded([this] { update_design(); });
    }
    TQVForm::setVisible(visible);
}

bool TSizeForm::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize || type == QEvent::Show)
        placeNamePanel();
    if ((type == QEvent::Resize || type == QEvent::Move) && event->spontaneous() && isActiveWindow()) {
        is_window_sizing = true;
        m_sizingPause.start();
    } else if (type == QEvent::Hide) {
        endSizing();
    }
    return TQVForm::event(event);
}

void TSizeForm::placeNamePanel()
{
    if (!m_namePanel)
        return;
    constexpr int panelHeight = 20;
    const QString caption = "T" + objectName();
    m_namePanel->setCaption(caption);
    m_namePanel->setGeometry(0, height() - panelHeight, 8 * static_cast<int>(caption.size()), panelHeight);
    m_namePanel->raise();
}

void TSizeForm::endSizing()
{
    if (m_sizingPause.isActive())
        is_window_sizing = false;
    m_sizingPause.stop();
}
