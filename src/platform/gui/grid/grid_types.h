#pragma once

#include <QFlags>

enum TGridOption {
    goFixedVertLine = 0x1,
    goFixedHorzLine = 0x2,
    goVertLine = 0x4,
    goHorzLine = 0x8,
    goRangeSelect = 0x10, ///< Shift and dragging select a block of cells; not together with goEditing
    goRowSizing = 0x20,
    goColSizing = 0x40,
    goRowMoving = 0x80,
    goColMoving = 0x100,
    goEditing = 0x200,
    goRowSelect = 0x400,
    goThumbTracking = 0x800,
};
using TGridOptions = QFlags<TGridOption>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridOptions)

enum TGridDrawFlag {
    gdSelected = 0x1,
    gdFocused = 0x2,
    gdFixed = 0x4,
};
using TGridDrawState = QFlags<TGridDrawFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TGridDrawState)

/// What the user is doing with the mouse.
enum TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

/// A cell; both are -1 outside the cells.
struct TGridCoord {
    int col = -1;
    int row = -1;

    bool isValid() const { return col >= 0 && row >= 0; }
    friend bool operator==(const TGridCoord &, const TGridCoord &) = default;
};

/// A block of cells, all four edges included.
struct TGridRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
