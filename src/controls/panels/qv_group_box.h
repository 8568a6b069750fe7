#pragma once

#include "controls/panels/colored_control.h"

/// A flat box with an etched frame, and its caption on the frame's top line.
class QV_GroupBox : public ColoredControl {
    Q_OBJECT

public:
    explicit QV_GroupBox(QWidget *parent = nullptr);

    const QString &Caption() const { return m_caption; }
    void setCaption(const QString &caption);

    TColor ColorBorderLo() const { return m_borderLo; }
    TColor ColorBorderHi() const { return m_borderHi; }
    /// Index 0 is the low colour and 1 the high one; any other does nothing.
    void setColors(int index, TColor color);

    /// Off, there is neither frame nor caption.
    bool ShowBorder() const { return m_showBorder; }
    void setShowBorder(bool show);

    /// The height follows the contents.
    bool AutoSize() const { return sizePolicy().verticalPolicy() == QSizePolicy::Fixed; }
    void setAutoSize(bool on);

protected:
    void Paint(gui::Canvas &canvas) override;
    void changeEvent(QEvent *event) override;
    void AdjustSize();

private:
    void keepChildrenInsideFrame() { setContentsMargins(2, fontMetrics().height() + 2, 2, 2); }

    QString m_caption;
    TColor m_borderLo = clBtnShadow;
    TColor m_borderHi = clBtnHighlight;
    bool m_showBorder = true;
};
