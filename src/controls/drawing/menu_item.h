#pragma once

#include "platform/gui/canvas.h"

#include <QStyle>

class QAction;

/// Draws the item as a menu does by itself. Of the state, State_Selected counts; the rest is the item's own.
void DrawDefaultMenuItem(const QAction &item, gui::Canvas &canvas, const gui::Rect &rect, QStyle::State state);
