#pragma once

#include "controls/panels/colored_control.h"
#include "platform/gui/image_list.h"

#include <QBasicTimer>

using TDrawEvent = platform::Event<QWidget *, gui::Canvas &>;

/// A busy indicator. Every paint shows the next frame: the next image, or without images a spinning bar. All
/// indicators share their frame counters.
class QV_progress_bar : public ColoredControl {
    Q_OBJECT

public:
    explicit QV_progress_bar(QWidget *parent = nullptr);

    /// Paints in place of the spinning bar.
    TDrawEvent OnPaint;

    gui::ImageList *ImageList() const { return m_images; }
    void setImageList(gui::ImageList *images);

    /// Repaints four times a second until Stop().
    void Start();
    void Stop() { m_timer.stop(); }

    QSize sizeHint() const override;

protected:
    void Paint(gui::Canvas &canvas) override;
    void timerEvent(QTimerEvent *) override { onTimer(); }

private:
    void onTimer() { update(); }

    static inline int m_imageFrame = 0;
    static inline int m_barFrame = 0;

    QBasicTimer m_timer;
    QPointer<gui::ImageList> m_images;
};
