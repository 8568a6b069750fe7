#pragma once

#include "platform/core/event.h"
#include "platform/gui/canvas.h"

#include <QWidget>

/// Shows the whole text of a cell on top of the cell. The mouse goes through it.
class QV_HintWindow : public QWidget {
    Q_OBJECT

public:
    QV_HintWindow();

    /// Replaces all painting.
    platform::Event<QV_HintWindow *, gui::Canvas &> OnPaint;

    /// The rectangle is on the screen and holds the text on one line. One that is too wide makes the text wrap.
    void ActivateHint(gui::Rect rect, const QString &text);
    const QString &Caption() const { return m_caption; }
    bool isMultiLine() const { return m_multiLine; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    bool m_multiLine = false;
};
