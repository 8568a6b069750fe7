// The indentation, lines and signs of a row that shows a tree node.
#pragma once

#include "platform/gui/canvas.h"

class Smp_Node;

/// Where the node's content starts, in pixels from the row's left edge.
int GetNodeOffset(const Smp_Node *node, int baseLevel, bool withSign);
/// Whether x, from the row's left edge, falls on the node's sign.
bool IsTreeClicked(const Smp_Node *node, int baseLevel, int x);

/// `next` is the node of the following row, if any, and `base` a node of the leftmost level shown. The connectors
/// meet the first line of text in the canvas's font. A null node draws nothing.
void DrawTreeStructure(gui::Canvas &canvas, const gui::Rect &row, const Smp_Node *node, const Smp_Node *next,
                       const Smp_Node *base, bool singleRoot, int verticalOffset, bool gray);
