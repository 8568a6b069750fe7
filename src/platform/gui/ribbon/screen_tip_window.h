#pragma once

#include "platform/gui/ribbon/screen_tip.h"

#include <QWidget>

#include <vector>

namespace gui {

/// Shows a screen tip for a part of a widget until the mouse leaves that part, a button or key is pressed, or the
/// widget is hidden.
class ScreenTipWindow : public QWidget {
    Q_OBJECT

public:
    /// `area` is in the widget's coordinates. Nothing is shown for empty bands.
    static void showFor(QWidget &widget, const QRect &area, const TipBands &bands);

    const TipBands &bands() const { return m_bands; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Block {
        const TipBand *band;
        QFont font;
        QRect textRect;
    };

    explicit ScreenTipWindow(QWidget &widget);
    void layOut();
    void place();

    TipBands m_bands;
    QRect m_area;
    std::vector<Block> m_blocks;
};

} // namespace gui
