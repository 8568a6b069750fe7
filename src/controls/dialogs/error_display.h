// The library's fixed messages, and the boxes that show them.
#pragma once

#include "platform/core/format.h"

#include <vector>

enum ERROR_msg : std::int32_t { FILE_ALREADY_USED, UNABLE_OPEN_FILE, FILE_NOT_FOUND, ERR_GUID_CREATE };

/// What a message's placeholders take: display_error(FILE_NOT_FOUND, {path}).
using MessageArguments = std::vector<platform::FormatArgument>;

// A box answers with a key code. Abort, Retry and Ignore of the library's own box give -3, -4 and -5, and its custom
// buttons 1, 2 and so on.
inline constexpr int ANSWER_ENTER = 13;  ///< OK or Yes
inline constexpr int ANSWER_ESCAPE = 27; ///< Cancel
inline constexpr int ANSWER_SPACE = 32;  ///< No

/// Localised, with its placeholders unfilled.
QString get_error_message(ERROR_msg message);
QString format_message(ERROR_msg message, const MessageArguments &arguments = {});

/// The localised captions for a button set, separated by '|'. An unknown set leaves the text alone.
void set_button_captions_from_flags(QString &captions, unsigned buttonSet);
void set_checkbox_caption_from_flags(QString &caption, unsigned buttonSet);

/// In the standard message box. All the others use MessageBoxQV(), whose lists and check box they pass on.
int vdisplay_error(ERROR_msg message, const MessageArguments &arguments = {});

int display_error(ERROR_msg message, const MessageArguments &arguments = {});
int display_error_ext(ERROR_msg message, const QString &captions, const QString &buttons,
                      const MessageArguments &arguments = {});
int vdisplay_error_ext(ERROR_msg message, const MessageArguments &arguments, const QString &captions,
                       const QString &buttons, bool *checked, const QString &checkCaption);

/// The forms that take the check state by value answer with its final state, whichever button was pressed.
bool display_error_check(ERROR_msg message, bool checked, const MessageArguments &arguments = {});
int display_error_check(ERROR_msg message, bool *checked, const MessageArguments &arguments = {});
bool display_error_check_ext(ERROR_msg message, bool checked, const QString &captions, const QString &buttons,
                             const QString &checkCaption, const MessageArguments &arguments = {});
int display_error_check_ext(ERROR_msg message, bool *checked, const QString &captions, const QString &buttons,
                            const QString &checkCaption, const MessageArguments &arguments = {});

/// Writes the keys and default texts to warning.txt in the folder, for translators. False when that fails.
bool warning_save_language_file(const QString &folder);
