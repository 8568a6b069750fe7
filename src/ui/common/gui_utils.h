// How the plug-in reports to the user and asks for confirmation.
//
// The text of the key is a format (platform::format) that takes the arguments. A box blocks the whole application,
// because its caller may hold pointers that a model load or another window would free.
#pragma once

#include <QString>

#include <exception>

class QAbstractButton;
class QWidget;

namespace gui_utils {

void showError(QWidget *owner, const char *key, const QString &text = {});
/// "message.Error" with the exception's text, or "message.UnknownError" for one that has none.
void showException(QWidget *owner, const std::exception_ptr &error);
void showWarning(QWidget *owner, const char *key, const QString &text = {});
/// True only for Yes.
bool askYesNoQuestion(QWidget *owner, const char *key, const QString &text1 = {}, const QString &text2 = {});

/// The button that Enter presses: No where Yes would lose the user's data.
enum class DefaultAnswer { Yes, No };
bool askYesNoWarning(QWidget *owner, const char *key, const QString &text = {},
                     DefaultAnswer defaultAnswer = DefaultAnswer::Yes);

/// The plug-in's name and " - "; empty when it has no name.
QString getDialogCaptionPrefix();

/// Fits a radio button or check box to its caption.
void setButtonWidthAndHeight(QAbstractButton &button);

} // namespace gui_utils
