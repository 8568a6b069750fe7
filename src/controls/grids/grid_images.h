// The small pictures that all grids share.
#pragma once

#include "controls/grids/grid_cell_data.h"
#include "platform/gui/image_list.h"

#include <QImage>
#include <QPointer>

/// 7 × 8 pixels, one bit each: a black arrow on white.
class SortArrows {
public:
    const QImage &GetBitmapArrowUp();
    const QImage &GetBitmapArrowDown();

    /// Embossed, on what is already there.
    void draw(gui::Canvas &canvas, int x, int y, bool up, TColor color);

private:
    QImage m_up;
    QImage m_down;
};

/// The application assigns the list; without one, no check box is drawn.
struct GridCheckboxImages {
    QPointer<gui::ImageList> images;
    int checkedIndex = -1;
    int uncheckedIndex = -1;
    int mixedIndex = 0;

    void DrawCheckbox(gui::Canvas &canvas, int x, int y, GridCheckboxState state, bool enabled) const;
    int getImageWidth() const { return images ? images->width() : 16; }
    int getImageHeight() const { return images ? images->height() : 16; }
};
