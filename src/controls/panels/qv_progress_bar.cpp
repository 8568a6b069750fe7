/*
 * Shows activity by painting one frame after another. The timer only asks for a repaint; Paint()
 * itself moves the frame on, so a repaint for another reason does so too.
 */
#include "controls/panels/qv_progress_bar.h"

#include "platform/gui/widgets.h"

namespace {

/// The frame to show now, of `count`; the counter may come from a longer sequence.
int takeFrame(int &counter, int count)
{
    // A list of 8 may leave 7 here for one of 4: frame 0 is then shown and 1 stored. The count
    // must be above 0, as it is the divisor below.
    if (counter >= count)
        counter = 0;
    return std::exchange(counter, (counter + 1) % count);
}

} // namespace

QV_progress_bar::QV_progress_bar(QWidget *parent)
    : ColoredControl(parent)
{
    setColor(clWindow);
}

void QV_progress_bar::setImageList(gui::ImageList *images)
{
    m_images = images;
    updateGeometry();
    update();
}

void QV_progress_bar::Start()
{
    // A second call does not restart the running interval.
    if (!m_timer.isActive())
        m_timer.start(250, this);
}

QSize QV_progress_bar::sizeHint() const
{
    const int side = fontMetrics().height() + 4;
    return m_images ? m_images->size() : QSize(side, side);
}

void QV_progress_bar::Paint(gui::Canvas &canvas)
{
    if (!m_images && OnPaint) {
        // The handler gets an unfilled canvas, as the background is painted only further down.
        platform::fire(OnPaint, this, canvas);
        return;
    }
    canvas.fillRect(clientRect(), Color());
    if (!m_images) {
        constexpr QStringView bars = u"|/-\\";
        // Only the font family is replaced, so the size stays the control's.
        canvas.font.setFamilies(gui::makeFont("Courier New", 1).families());
        canvas.drawText(bars[takeFrame(m_barFrame, bars.size())], clientRect(), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else if (m_images->count() > 0) {
        m_images->draw(canvas, (width() - m_images->width()) / 2, (height() - m_images->height()) / 2,
                       takeFrame(m_imageFrame, m_images->count()));
    }
}
