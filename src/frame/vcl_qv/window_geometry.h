#pragma once

#include "foundation/settings/qv_windows_config.h"

#include <QMargins>

/// A window's outer bounds, as the settings store them. The window owns it.
///
/// Qt sizes windows without their frame, and learns the frame's thickness only once the window is on the screen. Until
/// then the frame of the last window seen stands in, and a restored size is corrected when the real one is known.
class WindowGeometry : public QObject, public FormGeometry {
public:
    explicit WindowGeometry(QWidget &window);

    QRect bounds() const override;
    void resize(QSize size) override;
    void move(QPoint topLeft) override;
    void setWindowState(QV_window_config::TWindowState state) override;
    std::optional<Placement> placement() const override;
    QRect desktop() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isNormal() const;
    void measureFrame();

    QWidget &m_window;
    QMargins m_frame;
    std::optional<QPoint> m_closedAt;
    bool m_measuring = false;
    QSize m_outerSize;                     ///< what resize() was asked for
    std::optional<QSize> m_assumedSize;    ///< what it made of that with a frame not yet measured
    std::optional<QRect> m_restoredBounds; ///< of a window that came back maximised and has been so since
};
