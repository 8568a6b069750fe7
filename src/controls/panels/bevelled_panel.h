#pragma once

#include "controls/panels/colored_control.h"
#include "platform/gui/control_styles.h"

/// The base of the panels: a caption inside an outer bevel, a border and an inner bevel. The three are the widget's
/// contents margins, so a layout keeps the children within them.
class BevelledPanel : public ColoredControl {
    Q_OBJECT

public:
    platform::Event<QWidget *> OnClick;
    platform::Event<QWidget *> OnResize;

    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption);
    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment alignment);

    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void setBevelOuter(TBevelCut bevel);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void setBevelInner(TBevelCut bevel);
    int BevelWidth() const { return m_bevelWidth; }
    void setBevelWidth(int width);
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width);

    void MouseUp(const QMouseEvent &event) override;

protected:
    explicit BevelledPanel(QWidget *parent);

    /// The point is the mouse's, in the panel.
    virtual void Click(QPoint point);
    virtual void Resize() { platform::fire(OnResize, this); }
    /// Shrinks the client rectangle to the room for children.
    virtual void AdjustClientRect(gui::Rect &rect) const;
    /// After a change that matters to AdjustClientRect().
    void Realign();
    /// Draws bevels and border, and answers what they leave.
    gui::Rect drawFrame(gui::Canvas &canvas, TColor low, TColor high) const;

    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_caption;
    TAlignment m_alignment = taCenter;
    TBevelCut m_bevelOuter = bvRaised;
    TBevelCut m_bevelInner = bvNone;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
};
