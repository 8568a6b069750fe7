// The application decides between insert and overwrite typing; the controls only ask and tell it.
#pragma once

#include "platform/core/event.h"

#include <cstdint>

class QWidget;

/// A new form asks for the mode. lParam arrives as 1; the handler sets it to 0 for overwrite.
inline constexpr unsigned MSG_QUERY_INSERT_MODE = 0x13A4;
/// The user pressed Insert. lParam is the mode wished for: 1 for insert, 0 for overwrite.
inline constexpr unsigned MSG_TOGGLE_INSERT_MODE = 0x13A8;

struct ApplicationMessage {
    unsigned message = 0;
    QWidget *window = nullptr;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

/// The flag arrives false; the handler sets it when it has handled the message.
inline platform::Event<ApplicationMessage &, bool &> OnApplicationMessage;

/// True for insert, which is also the answer without a handler.
bool queryInsertMode();

/// Offers a plain Insert key to the application. When that handles it, the key becomes 0 and the result is true.
bool check_replace_insert_mode(bool insert, int &key, Qt::KeyboardModifiers shift);
