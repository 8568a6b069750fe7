/*
 * Asks the application for the typing mode, or tells it of a plain Insert key, through messages
 * whose fields carry the answer back.
 */
#include "controls/edits/insert_mode.h"

#include <QApplication>

bool queryInsertMode()
{
    ApplicationMessage message{.message = MSG_QUERY_INSERT_MODE, .window = QApplication::activeWindow(), .lParam = 1};
    bool handled = false;
    platform::fire(OnApplicationMessage, message, handled);
    return message.lParam != 0;
}

bool check_replace_insert_mode(bool insert, int &key, Qt::KeyboardModifiers shift)
{
    if (key != Qt::Key_Insert || shift != Qt::NoModifier)
        return false;
    // The wish is the opposite of the present mode: insert being true sends 0.
    ApplicationMessage message{.message = MSG_TOGGLE_INSERT_MODE, .lParam = insert ? 0 : 1};
    bool handled = false;
    platform::fire(OnApplicationMessage, message, handled);
    if (handled)
        key = 0;
    return handled;
}
