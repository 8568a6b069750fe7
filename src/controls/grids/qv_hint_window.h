#pragma once

#include "platform/core/event.h"
#include "platform/gui/canvas.h"

#include <QPointer>
#include <QWidget>

/// Shows the whole text of a cell on top of the cell.
class QV_HintWindow : public QWidget {
    Q_OBJECT

public:
    QV_HintWindow();

    /// Replaces all painting.
    platform::Event<QV_HintWindow *, gui::Canvas &> OnPaint;

    /// The rectangle is on the screen and holds the text on one line. One that is too wide makes the text wrap.
    /// What the mouse does on the hint goes to the widget below.
    void ActivateHint(QWidget *below, gui::Rect rect, const QString &text);
    void ReleaseHint();
    /// Hides the hint unless the pointer is on it.
    void pointerLeft();
    const QString &Caption() const { return m_caption; }
    bool isMultiLine() const { return m_multiLine; }

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void passOn(const QEvent &event) const;

    QPointer<QWidget> m_below;
    QString m_caption;
    bool m_multiLine = false;
    bool m_awaitsRelease = false; ///< of the left button, which was pressed on the hint
};
