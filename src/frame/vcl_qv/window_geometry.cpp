/*
 * Translates between a window's outer bounds and the frameless sizes that Qt works with. resize()
 * takes off the frame known so far; on a paint or activation the event filter posts
 * measureFrame(), which learns the real frame and corrects that size. The filter also records the
 * position at closing and drops the stored normal bounds once the window is no longer maximised,
 * so that bounds() and placement() answer for the present state.
 */
#include "frame/vcl_qv/window_geometry.h"

#include "platform/core/event.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Shared by all windows and overwritten by each successful measurement; it is empty until the
// first one, so sizes pass unchanged.
QMargins lastFrame;

} // namespace

WindowGeometry::WindowGeometry(QWidget &window)
    : QObject(&window)
    , m_window(window)
    , m_frame(lastFrame)
{
    window.installEventFilter(this);
}

bool WindowGeometry::isNormal() const
{
    // A minimised window counts as normal unless it is also maximised or full screen.
    return !(m_window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

QRect WindowGeometry::bounds() const
{
    return {m_window.isHidden() ? m_closedAt.value_or(m_window.pos()) : m_window.pos(),
            m_window.size().grownBy(m_frame)};
}

void WindowGeometry::resize(QSize size)
{
    m_window.resize(size.shrunkBy(m_frame));
    // Read back, since the window's size limits may have changed it. With an assumed frame of 1,
    // 30, 1 and 1, 800 x 600 becomes 798 x 569; if 4, 30, 4 and 4 is measured later, m_outerSize
    // gives 792 x 566.
    m_assumedSize = m_window.size();
    m_outerSize = size;
}

void WindowGeometry::move(QPoint topLeft)
{
    // Monitors of different sizes leave parts of the desktop that none of them shows.
    const QRect wanted(topLeft, bounds().size());
    const bool isSeen = std::ranges::any_of(
        QGuiApplication::screens(), [&](const QScreen *screen) { return screen->geometry().intersects(wanted); });
    m_closedAt.reset();
    m_window.move(isSeen ? topLeft : m_window.screen()->availableGeometry().topLeft());
}

void WindowGeometry::setWindowState(QV_window_config::TWindowState state)
{
    // Must come before the change of state, after which position and size are those of the
    // maximised window.
    if (state == QV_window_config::wsMaximized)
        m_restoredBounds = bounds();
    m_window.setWindowState(state == QV_window_config::wsMaximized   ? Qt::WindowMaximized
                            : state == QV_window_config::wsMinimized ? Qt::WindowMinimized
                                                                     : Qt::WindowNoState);
}

std::optional<FormGeometry::Placement> WindowGeometry::placement() const
{
    if (isNormal())
        return Placement{bounds(), QV_window_config::wsNormal};
    const QRect normal = m_restoredBounds.value_or(m_window.normalGeometry().marginsAdded(m_frame));
    return Placement{normal, m_window.isMinimized() ? QV_window_config::wsMinimized : QV_window_config::wsMaximized};
}

QRect WindowGeometry::desktop() const
{
    return m_window.screen()->virtualGeometry();
}

bool WindowGeometry::eventFilter(QObject *, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowStateChange && isNormal())
        m_restoredBounds.reset();
    // A closed window loses its frame, and pos() then answers the corner of its content.
    if (type == QEvent::Close && m_window.isVisible())
        m_closedAt = m_window.pos();
    else if (type == QEvent::Show || type == QEvent::Move)
        m_closedAt.reset();
    // A window is painted only after the window manager has framed it; resizing must wait until the painting is over.
    if ((type == QEvent::Paint || type == QEvent::WindowActivate) && !std::exchange(m_measuring, true))
        platform::post(this, [this] { measureFrame(); });
    return false;
}

void WindowGeometry::measureFrame()
{
    m_measuring = false;
    if (!m_window.isVisible() || !isNormal())
        return;
    const QRect inner = m_window.geometry();
    const QRect outer = m_window.frameGeometry();
    // right() and bottom() lie one pixel inside the edge in both rectangles, so the differences
    // come out exact.
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                         outer.bottom() - inner.bottom());
    if (frame.isNull())
        return;
    lastFrame = m_frame = frame;
    // The exchange allows one correction at most per resize(), and a size changed since then, by
    // the user for instance, is kept.
    if (std::exchange(m_assumedSize, std::nullopt) == m_window.size())
        m_window.resize(m_outerSize.shrunkBy(frame));
}
