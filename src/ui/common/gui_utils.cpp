/*
 * Shows the plug-in's message boxes and supplies two helpers for captions and button sizes.
 * Errors, warnings and questions all pass through show(), which looks up the texts by key, fills
 * in the arguments and puts the plug-in's name before the caption. The callers choose the icon and
 * buttons and, for questions, compare the answer with Yes.
 */
#include "ui/common/gui_utils.h"

#include "frame/module.h"
#include "frame/vcl_qv/plugin_base.h"
#include "platform/core/error.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/gui/message_box.h"

#include <QAbstractButton>

namespace gui_utils {
namespace {

template <class... Texts>
int show(QWidget *owner, const char *captionKey, unsigned flags, const char *key, const Texts &...texts)
{
    const auto textOf = &vcl_qv::PluginBase::getText;
    // A null key is looked up as an empty one. The result is the identifier of the button that was
    // pressed.
    return gui::messageBox(owner, platform::format(textOf(key ? key : ""), texts...),
                           getDialogCaptionPrefix() + textOf(captionKey), flags);
}

} // namespace

void showError(QWidget *owner, const char *key, const QString &text)
{
    show(owner, "text.Error", MB_OK | MB_ICONERROR, key, text);
}

void showException(QWidget *owner, const std::exception_ptr &error)
{
    // Rethrowing is the way to learn the type behind an exception_ptr. The pointer must hold an
    // exception, since std::rethrow_exception requires one.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &known) {
        showError(owner, "message.Error", platform::messageOf(known));
    } catch (...) {
        showError(owner, "message.UnknownError");
    }
}

void showWarning(QWidget *owner, const char *key, const QString &text)
{
    show(owner, "text.Warning", MB_OK | MB_ICONWARNING, key, text);
}

bool askYesNoQuestion(QWidget *owner, const char *key, const QString &text1, const QString &text2)
{
    // An answer other than Yes counts as a refusal.
    return show(owner, "text.Question", MB_YESNO | MB_ICONQUESTION, key, text1, text2) == IDYES;
}

bool askYesNoWarning(QWidget *owner, const char *key, const QString &text, DefaultAnswer defaultAnswer)
{
    // The second button of MB_YESNO is No; without the flag the first one, Yes, is the default.
    const unsigned defaultButton = defaultAnswer == DefaultAnswer::No ? MB_DEFBUTTON2 : 0;
    return show(owner, "text.Warning", MB_YESNO | MB_ICONWARNING | defaultButton, key, text) == IDYES;
}

QString getDialogCaptionPrefix()
{
    viewer::PluginInfo info;
    // Before the plug-in exists, the info keeps its initial values.
    if (plugin)
        plugin->get_plugin_info(&info);
    const QString name = platform::fromWide(info.name);
    return name.isEmpty() ? name : name + " - ";
}

void setButtonWidthAndHeight(QAbstractButton &button)
{
    // The ampersand that marks a mnemonic takes no width here.
    const QSize text = button.fontMetrics().size(Qt::TextShowMnemonic, button.text());
    // A widget that no layout has placed yet has an arbitrary height.
    const int height = button.testAttribute(Qt::WA_Resized) ? button.height() : button.sizeHint().height();
    // The button's height plus 30 leaves room beside the text for the indicator: a text of 50 by
    // 14 in a button 24 high gives 104 by 16.
    button.setFixedSize(text.width() + height + 30, text.height() + 2);
}

} // namespace gui_utils
