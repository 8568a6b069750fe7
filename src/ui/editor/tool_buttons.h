// The rows of buttons in the editor's panels.
#pragma once

#include <initializer_list>

class QBoxLayout;
class QWidget;

struct ToolButtonRow {
    enum Look { Image, ImageAndCaption };

    const char *name;
    const char *action = nullptr; ///< none: a separator
    Look look = Image;
};

/// Appends buttons for the owner's actions.
void addToolButtons(QBoxLayout &bar, const QWidget &owner, int height, std::initializer_list<ToolButtonRow> rows);
