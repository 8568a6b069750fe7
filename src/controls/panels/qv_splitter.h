#pragma once

#include "controls/panels/colored_control.h"
#include "platform/gui/control_styles.h"

#include <QImage>

enum TBevelType { bvtLowered, bvtRaised, bvtStripes, bvtDots };

/// A bar between two controls of a box layout. Dragging it, or an arrow key, resizes the control on its Align side.
class QV_splitter : public ColoredControl {
    Q_OBJECT

public:
    explicit QV_splitter(QWidget *parent = nullptr);

    platform::Event<QWidget *> OnPaint;
    platform::Event<QWidget *> OnMoved;

    TAlign Align() const { return m_align; }
    void setAlign(TAlign align);
    /// The least size of the controls on both sides.
    int MinSize() const { return m_minSize; }
    void setMinSize(int size) { m_minSize = size; }

    /// Off, the splitter paints nothing.
    bool Beveled() const { return m_beveled; }
    void setBeveled(bool on) { change(m_beveled, on); }
    TBevelType BevelType() const { return m_bevelType; }
    void setBevelType(TBevelType type) { change(m_bevelType, type); }
    TColor ColorBorderHi() const { return m_borderHi; }
    void setColorBorderHi(TColor color) { change(m_borderHi, color); }
    TColor ColorBorderLo() const { return m_borderLo; }
    void setColorBorderLo(TColor color) { change(m_borderLo, color); }
    int DotCount() const { return m_dotCount; }
    void setDotCount(int count) { change(m_dotCount, count); }

    /// Rebuilds the stripes, which a change of Color alone does not, and repaints.
    void update();

    QSize sizeHint() const override { return {5, 5}; }
    void KeyDown(int &key, gui::ShiftState shift) override;
    void MouseDown(const QMouseEvent &event) override;
    void MouseMove(const QMouseEvent &event) override;
    void MouseUp(const QMouseEvent &event) override;

protected:
    void Paint(gui::Canvas &canvas) override;

private:
    template <class Value>
    void change(Value &property, Value value)
    {
        if (std::exchange(property, value) != value)
            update();
    }

    bool isVertical() const { return m_align == alLeft || m_align == alRight; }
    int along(QPoint point) const { return isVertical() ? point.x() : point.y(); }
    int lengthOf(const QWidget &widget) const { return isVertical() ? widget.width() : widget.height(); }
    /// The nearest sibling before (-1) or after (1) the splitter.
    QWidget *neighbour(int direction) const;
    void moveBy(int distance);
    void drawDoubleLine(gui::Canvas &canvas) const;
    void drawDots(gui::Canvas &canvas) const;

    QImage m_stripes;
    TAlign m_align = alLeft;
    TBevelType m_bevelType = bvtLowered;
    TColor m_borderHi = clBtnHighlight;
    TColor m_borderLo = clBtnShadow;
    int m_dotCount = 5;
    int m_minSize = 30;
    std::optional<int> m_grip; ///< where the mouse holds the splitter
    bool m_beveled = false;
};
