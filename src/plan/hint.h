#pragma once

#include "platform/gui/rect.h"

#include <QWidget>

namespace QV {

/// Shows the whole text of a cell that clips it.
class THint : public QWidget {
public:
    explicit THint(QWidget *owner);

    const QString &Caption() const { return m_caption; }
    /// The rectangle is on the screen.
    void ActivateHint(const gui::Rect &rect, const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
};

} // namespace QV
