/*
 * Moves the border between two neighbouring widgets by mouse or arrow keys. Both ways end in
 * moveBy(), which gives the neighbour on the aligned side a new fixed size within limits and lets
 * the parent's layout place the rest. OnMoved follows each arrow key, but a mouse drag only on
 * release. The stripe pattern is prepared in update(), while Paint() draws the other styles
 * directly.
 */
#include "controls/panels/qv_splitter.h"

#include "platform/gui/widgets.h"

#include <QLayout>
#include <QPainter>

QV_splitter::QV_splitter(QWidget *parent)
    : ColoredControl(parent)
{
    setFocusPolicy(Qt::TabFocus);
    setAlign(alLeft);
}

void QV_splitter::setAlign(TAlign align)
{
    m_align = align;
    const QSizePolicy upright(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setSizePolicy(isVertical() ? upright : upright.transposed());
    setCursor(isVertical() ? Qt::SplitHCursor : Qt::SplitVCursor);
    // The base's update() is enough, since the stripe tile does not depend on the alignment.
    QWidget::update();
}

void QV_splitter::update()
{
    if (m_bevelType == bvtStripes) {
        m_stripes = QImage(4, 4, QImage::Format_RGB32);
        m_stripes.fill(gui::toQColor(Color()));
        // Row 0 has the low colour in column 0 and the high one in column 1, row 3 has them in 3
        // and 0. The wrap lets the tile repeat as unbroken diagonals.
        for (int y = 0; y < 4; ++y) {
            m_stripes.setPixelColor(y, y, gui::toQColor(m_borderLo));
            m_stripes.setPixelColor((y + 1) % 4, y, gui::toQColor(m_borderHi));
        }
    }
    QWidget::update();
}

// Finds the nearest visible sibling before (-1) or after (1) the splitter, measured between
// centres, among those that cross its lane. The splitter itself drops out with distance 0.
QWidget *QV_splitter::neighbour(int direction) const
{
    if (!parentWidget())
        return nullptr;
    const auto distance = [&](const QWidget *widget) {
        return direction * along(widget->geometry().center() - geometry().center());
    };
    const QRect lane =
        isVertical() ? QRect(0, y(), QWIDGETSIZE_MAX, height()) : QRect(x(), 0, width(), QWIDGETSIZE_MAX);
    QWidget *nearest = nullptr;
    for (QWidget *sibling : parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const bool inLine = sibling->isVisible() && !sibling->isWindow() && sibling->geometry().intersects(lane);
        if (inLine && distance(sibling) > 0 && (!nearest || distance(sibling) < distance(nearest)))
            nearest = sibling;
    }
    return nearest;
}

void QV_splitter::moveBy(int distance)
{
    // An alLeft or alTop splitter resizes the widget before it. The others resize the one after
    // it, so there a move forward means shrinking.
    const int side = m_align == alLeft || m_align == alTop ? -1 : 1;
    QWidget *resized = neighbour(side);
    if (!resized)
        return;
    const QWidget *opposite = neighbour(-side);
    int growth = -side * distance;
    // With a minimum of 30, an opposite widget of 100 can give up 70, so a growth of 90 becomes
    // 70. One already below 30 gives up nothing.
    if (opposite)
        growth = std::min(growth, std::max(lengthOf(*opposite) - m_minSize, 0));
    // The resized widget keeps the minimum too: 50 - 40 gives 30, not 10.
    const int length = std::max(lengthOf(*resized) + growth, m_minSize);
    isVertical() ? resized->setFixedWidth(length) : resized->setFixedHeight(length);
    // The next mouse position is measured from the splitter's new place.
    if (QLayout *layout = parentWidget()->layout())
        layout->activate();
}

void QV_splitter::KeyDown(int &key, gui::ShiftState shift)
{
    const int back = isVertical() ? Qt::Key_Left : Qt::Key_Up;
    const int forth = isVertical() ? Qt::Key_Right : Qt::Key_Down;
    if (key != back && key != forth) {
        ColoredControl::KeyDown(key, shift);
        return;
    }
    // Setting the key to 0 marks it as used.
    moveBy(std::exchange(key, 0) == back ? -8 : 8);
    platform::fire(OnMoved, this);
}

void QV_splitter::MouseDown(const QMouseEvent &event)
{
    if (event.button() == Qt::LeftButton)
        m_grip = along(event.position().toPoint());
    ColoredControl::MouseDown(event);
}

void QV_splitter::MouseMove(const QMouseEvent &event)
{
    // Positions are relative to the splitter. Gripped at 3 with the mouse now at 13, it moves by
    // 10, and the mouse is then at 3 again. At a limit the rest remains and counts in the next
    // move.
    if (m_grip)
        moveBy(along(event.position().toPoint()) - *m_grip);
    ColoredControl::MouseMove(event);
}

void QV_splitter::MouseUp(const QMouseEvent &event)
{
    const QPointer<QWidget> alive = this;
    // The grip is cleared before the base's handling, which may delete the splitter.
    const bool dragged = std::exchange(m_grip, std::nullopt).has_value();
    ColoredControl::MouseUp(event);
    if (alive && dragged)
        platform::fire(OnMoved, this);
}

void QV_splitter::Paint(gui::Canvas &canvas)
{
    if (m_beveled && m_bevelType == bvtStripes) {
        canvas.painter()->fillRect(rect(), QBrush(m_stripes));
    } else if (m_beveled) {
        canvas.fillRect(clientRect(), Color());
        m_bevelType == bvtDots ? drawDots(canvas) : drawDoubleLine(canvas);
    }
    if (gui::showsFocus(this))
        canvas.drawFocusRect(clientRect());
    platform::fire(OnPaint, this);
}

void QV_splitter::drawDoubleLine(gui::Canvas &canvas) const
{
    // Two outlines that reach past the ends, so that only their long sides show.
    const gui::Rect outline = isVertical() ? clientRect().inflated(-1, 2) : clientRect().inflated(2, -1);
    // The ends reach out by 2 because each outline is shifted by 1 below: the tops of an upright
    // splitter come to -1 and -3, both out of sight.
    const bool lowered = m_bevelType == bvtLowered;
    canvas.frameRect(outline.translated(1, 1), lowered ? m_borderHi : m_borderLo);
    canvas.frameRect(outline.translated(-1, -1), lowered ? m_borderLo : m_borderHi);
}

void QV_splitter::drawDots(gui::Canvas &canvas) const
{
    const auto centre = gui::Rect::bounds((width() - 2) / 2, (height() - 2) / 2, 2, 2);
    for (int dot = 0; dot < m_dotCount; ++dot) {
        // Three dots get the offsets -6, -2 and 2; steps of 4 leave gaps of 2 between dots 2 wide.
        const int offset = 4 * dot - 2 * m_dotCount;
        canvas.fillRect(isVertical() ? centre.translated(0, offset) : centre.translated(offset, 0), m_borderLo);
    }
}
