#pragma once

#include "platform/gui/ribbon/skin.h"

#include <QToolButton>

namespace gui {

/// A small button of the ribbon's own (more, minimise, scroll) that shows a mark. Its text is its tip.
class MarkButton : public QToolButton {
public:
    static constexpr int buttonWidth = 20;

    MarkButton(Mark mark, const QString &name, QWidget *parent);

    void setMark(Mark mark);
    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Mark m_mark;
};

} // namespace gui
