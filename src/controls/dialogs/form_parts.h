// What the library's dialogs are built from.
#pragma once

#include "platform/gui/widgets.h"

class QLabel;
class QV_Panel;

/// A flat panel at the end of the parent's box layout, with a box layout of its own.
QV_Panel *addPanel(QWidget &parent, const char *name, QBoxLayout::Direction direction, int borderWidth = 0);
/// A lowered panel two pixels high.
QV_Panel *addRule(QWidget &parent, const char *name);
/// A label of plain text that wraps.
QLabel *addLabel(QWidget &parent, const QString &name);
