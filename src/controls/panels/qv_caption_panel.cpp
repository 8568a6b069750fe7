/*
 * Collapses a panel to its caption bar and expands it again. Click(), Space and Loaded() lead to
 * set_expanded(), which asks the handlers, then switches the children and the height. The height,
 * its limit and AutoSize are saved on collapse and put back on expansion.
 */
#include "controls/panels/qv_caption_panel.h"

#include "controls/drawing/primitives.h"
#include "platform/gui/widgets.h"

QV_CaptionPanel::QV_CaptionPanel(QWidget *parent)
    : BevelledPanel(parent)
{
    // Realign() runs from here with this class's AdjustClientRect(), so the margins start at 22 +
    // 1 = 23 above and 1 elsewhere.
    setBevelOuter(bvNone);
    m_colors.OnChange = [this](QV_Colors *) { update(); };
}

void QV_CaptionPanel::set_expanded(bool expanded)
{
    if (m_loading)
        m_expanded = expanded;
    // While loading, the line above has made the two equal, so the call ends here without an
    // event.
    if (expanded == m_expanded)
        return;

    // A handler may veto the change or delete the panel, so nothing is altered before it has
    // answered.
    const QPointer<QWidget> alive = this;
    bool allow = true;
    platform::fire(expanded ? OnExpand : OnCollapse, this, allow);
    if (!allow || !alive)
        return;

    m_expanded = expanded;
    showChildren(expanded);
    update();
    if (expanded) {
        // The limits go first, since the fixed height of the collapsed state would hold resize()
        // back. AutoSize comes last and may replace the saved height by the layout's.
        setMinimumHeight(0);
        setMaximumHeight(m_savedMaximumHeight);
        resize(width(), m_savedHeight);
        setAutoSize(m_savedAutoSize);
        Resize();
    } else {
        // Must precede the next two calls, which overwrite the size policy and the maximum height.
        saveSize();
        setAutoSize(false);
        setFixedHeight(m_captionHeight + 1);
    }
}

void QV_CaptionPanel::Loaded()
{
    m_loading = false;
    // Expanding restores the saved values, so they must hold the present size first. Flipping the
    // flag then makes set_expanded() see a change and run in full.
    saveSize();
    m_expanded = !m_expanded;
    set_expanded(!m_expanded);
}

void QV_CaptionPanel::saveSize()
{
    m_savedHeight = height();
    m_savedMaximumHeight = maximumHeight();
    m_savedAutoSize = AutoSize();
}

void QV_CaptionPanel::showChildren(bool visible)
{
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A window owned by the panel is a direct child too, but keeps its own visibility.
        if (!child->isWindow())
            child->setVisible(visible);
    }
}

void QV_CaptionPanel::setAutoSize(bool on)
{
    setSizePolicy(sizePolicy().horizontalPolicy(), on ? QSizePolicy::Fixed : QSizePolicy::Preferred);
    if (on && layout())
        resize(width(), sizeHint().height());
}

void QV_CaptionPanel::setQuickRepaint(bool on)
{
    m_quickRepaint = on;
    update();
}

void QV_CaptionPanel::set_caption_height(int height)
{
    m_captionHeight = height;
    // While loading, the height is left to Loaded().
    if (!m_expanded && !m_loading)
        setFixedHeight(height + 1);
    Realign();
}

void QV_CaptionPanel::set_caption_color(TColor color)
{
    m_captionColor = color;
    update();
}

void QV_CaptionPanel::set_caption_font(const QFont &font)
{
    m_captionFont = font;
    update();
}

void QV_CaptionPanel::setImages(gui::ImageList *images)
{
    m_images = images;
    update();
}

void QV_CaptionPanel::set_images(int index, int image)
{
    if (index == 0)
        m_collapsedImage = image;
    else if (index == 1)
        m_expandedImage = image;
    update();
}

void QV_CaptionPanel::KeyDown(int &key, gui::ShiftState shift)
{
    if (key == Qt::Key_Space && hasFocus()) {
        // Zero marks the key as used. The point 0, 0 lies on the bar, so Click() toggles the
        // panel.
        key = 0;
        Click({0, 0});
    } else {
        BevelledPanel::KeyDown(key, shift);
    }
}

void QV_CaptionPanel::Click(QPoint point)
{
    const QPointer<QWidget> alive = this;
    if (point.y() < m_captionHeight)
        set_expanded(!m_expanded);
    if (alive)
        BevelledPanel::Click(point);
}

void QV_CaptionPanel::AdjustClientRect(gui::Rect &rect) const
{
    // The base's bevel and border widths play no part here.
    rect = rect.inflated(-1, -1);
    rect.top += m_captionHeight;
}

void QV_CaptionPanel::Paint(gui::Canvas &canvas)
{
    gui::Rect body = clientRect();
    Frame3D(canvas, body, m_colors.BorderLo(), m_colors.BorderHi(), 1);
    body.top += m_captionHeight;
    if (!m_quickRepaint && m_expanded)
        canvas.fillRect(body, Color());
    const gui::OriginScope origin(canvas, {1, 1});
    drawBar(canvas);
}

// The canvas is a copy, so the pen, font and text colour set here do not reach the caller.
void QV_CaptionPanel::drawBar(gui::Canvas canvas)
{
    // For a panel 200 wide with a caption height of 22, the bar is 0, 0, 198, 21, and inside its
    // edges 1, 1, 197, 20.
    gui::Rect bar{0, 0, width() - 2, m_captionHeight - 1};
    const gui::ClipScope clip(canvas, {0, 0, std::max(bar.right, 1), m_captionHeight});
    canvas.pen.color = m_colors.BorderHi();
    canvas.polyline({{0, bar.bottom}, {0, 0}, {bar.right, 0}});
    canvas.line({0, bar.bottom}, {bar.right, bar.bottom});
    canvas.pen.color = m_colors.BorderLo();
    canvas.polyline({{bar.right - 1, 0}, {bar.right - 1, bar.bottom - 1}, {0, bar.bottom - 1}});

    bar = bar.inflated(-1, -1);
    DrawGlass(canvas, bar, m_colors.SelGradientHi(), m_colors.SelGradientMid(), m_colors.SelGradientLo());
    canvas.font = m_captionFont;
    canvas.textColor = clWindowText;
    if (gui::showsFocus(this))
        canvas.drawFocusRect(bar);
    // Images 16 wide put the text at 1 + 16 + 2 = 19; without images it starts at 3.
    bar.left += (m_images ? m_images->width() : 0) + 2;
    canvas.drawText(Caption(), bar, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    if (m_images)
        m_images->draw(canvas, 2, m_captionHeight / 2 - m_images->height() / 2,
                       m_expanded ? m_expandedImage : m_collapsedImage);
}
