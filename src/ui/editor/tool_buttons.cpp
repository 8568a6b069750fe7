/*
 * Turns a table of rows into buttons on a bar, in the table's order and all of one height. A row
 * with an action takes its behaviour from the owner's action of that name.
 */
#include "ui/editor/tool_buttons.h"

#include "controls/buttons/qv_custom_button.h"
#include "platform/gui/actions.h"
#include "ui/common/layouts.h"

void addToolButtons(QBoxLayout &bar, const QWidget &owner, int height, std::initializer_list<ToolButtonRow> rows)
{
    for (const ToolButtonRow &row : rows) {
        auto *button = gui_utils::add<QV_custom_button>(bar, row.name);
        button->setFixedHeight(height);
        button->setAutoSize(true);
        button->setShowCaption(row.look == ToolButtonRow::ImageAndCaption);
        if (row.action) {
            button->setDefaultAction(&gui::actionNamed(owner, row.action));
        } else {
            // A separator is a button too, disabled so that it cannot be pressed.
            button->setSeparator(true);
            button->setVertical(true);
            button->setEnabled(false);
        }
    }
}
