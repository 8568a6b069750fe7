/*
 * Turns a message number into a box and the pressed button into a key code. The number selects a
 * row of messages, whose type selects the caption, buttons and icon in messageKinds; the text is
 * localised and its placeholders are filled. vdisplay_error() shows the standard box, while the
 * other display functions differ only in what they fill in before they reach vdisplay_error_ext().
 */
#include "controls/dialogs/error_display.h"

#include "controls/dialogs/dlg_message.h"
#include "foundation/files/paths.h"
#include "foundation/text/localization.h"
#include "platform/core/os.h"

#include <QStringEncoder>

namespace {

struct MessageKind {
    TextId caption;
    unsigned flags;
};

// Rows are found by position, so inserting or moving one changes the look of messages that point
// past it. FILE_NOT_FOUND has type 7, the eighth row: the message caption, an OK button and the
// information icon.
constexpr auto messageKinds = std::to_array<MessageKind>({
    {TXT_WARNING_FATAL_ERROR, MB_OK | MB_ICONERROR},
    {TXT_WARNING_ERROR, MB_OK | MB_ICONERROR},
    {TXT_WARNING_WARNING, MB_OKCANCEL | MB_ICONQUESTION},
    {TXT_WARNING_WARNING, MB_OK | MB_ICONWARNING},
    {TXT_WARNING_WARNING, MB_YESNO | MB_ICONWARNING},
    {TXT_WARNING_MESSAGE, MB_OK | MB_ICONINFORMATION},
    {TXT_WARNING_MESSAGE, MB_OKCANCEL | MB_ICONINFORMATION},
    {TXT_WARNING_MESSAGE, MB_OK | MB_ICONINFORMATION},
    {TXT_WARNING_WARNING, MB_YESNOCANCEL | MB_ICONQUESTION},
    {TXT_WARNING_QUESTION, MB_YESNO | MB_ICONQUESTION},
    {TXT_WARNING_QUESTION, MB_YESNOCANCEL | MB_ICONQUESTION},
    {TXT_WARNING_AUTO_SAFE, MB_OKCANCEL | MB_ICONQUESTION | MB_TOPMOST},
    {TXT_WARNING_ERROR, MB_OKCANCEL | MB_ICONERROR},
    {TXT_WARNING_ATTENTION, MB_OK | MB_ICONWARNING},
});

struct Message {
    const char *key;
    // The default wording, passed to the localisation along with the key. It is only a view, so it
    // must refer to a literal or other text that outlives the table.
    QStringView error_text;
    int error_type; ///< index into messageKinds
};

/// By ERROR_msg.
constexpr auto messages = std::to_array<Message>({
    {"message.FILE_ALREADY_USED",
     u"Zbiór jest używany przez inny komputer.\nJeśli nie chcesz czekać naciśnij dowolny klawisz.", 7},
    {"message.UNABLE_OPEN_FILE", u"Otwarcie pliku \"%s\"\nnie jest możliwe.", 1},
    {"message.FILE_NOT_FOUND", u"Brak zbioru \"%s\".", 7},
    {"message.ERR_GUID_CREATE", u"Nie można utworzyć identyfikatora\n", 1},
});

// A number outside messages throws std::out_of_range. The type is not checked, so each row must
// keep it within 0 to 13.
const MessageKind &kindOf(ERROR_msg message)
{
    return messageKinds[messages.at(message).error_type];
}

QString localizedCaptions(ERROR_msg message)
{
    QString captions;
    // The mask drops the icon and topmost flags, which would otherwise put the value past the
    // table of captions: MB_YESNO | MB_ICONWARNING becomes MB_YESNO.
    set_button_captions_from_flags(captions, kindOf(message).flags & MB_TYPEMASK);
    return captions;
}

// `otherwise` is the answer for results without a key of their own, which the two kinds of box
// treat differently.
int keyCodeOf(int result, int otherwise)
{
    switch (result) {
    case IDOK:
    case IDYES:
        return ANSWER_ENTER;
    case IDNO:
        return ANSWER_SPACE;
    case IDCANCEL:
        return ANSWER_ESCAPE;
    default:
        return otherwise;
    }
}

} // namespace

QString get_error_message(ERROR_msg message)
{
    const Message &entry = messages.at(message);
    return GetLocalizationText(entry.key, entry.error_text.toString());
}

QString format_message(ERROR_msg message, const MessageArguments &arguments)
{
    return platform::formatList(get_error_message(message), arguments);
}

void set_button_captions_from_flags(QString &captions, unsigned buttonSet)
{
    // The order is that of the MB_ button sets, from MB_OK = 0 to MB_RETRYCANCEL = 5, because the
    // set itself is the index.
    constexpr std::array ids{
        TXT_WARNING_OK,     TXT_WARNING_OK_CANCEL,   TXT_WARNING_ABORT_RETRY_IGNORE, TXT_WARNING_YES_NO_CANCEL,
        TXT_WARNING_YES_NO, TXT_WARNING_RETRY_CANCEL};
    if (buttonSet < ids.size())
        captions = GetLocalizationText(ids[buttonSet]);
}

void set_checkbox_caption_from_flags(QString &caption, unsigned buttonSet)
{
    if (buttonSet <= MB_RETRYCANCEL)
        caption = Tdlg_message::GetCheckboxCaption(buttonSet);
}

int vdisplay_error(ERROR_msg message, const MessageArguments &arguments)
{
    const MessageKind &kind = kindOf(message);
    const int result =
        gui::messageBox(nullptr, format_message(message, arguments), GetLocalizationText(kind.caption), kind.flags);
    // Whatever is not OK, Yes or No counts as Escape here, Abort, Retry and Ignore included.
    return keyCodeOf(result, ANSWER_ESCAPE);
}

int display_error(ERROR_msg message, const MessageArguments &arguments)
{
    // Without custom buttons the box shows the standard ones of the message's type, under their
    // localised captions.
    return display_error_ext(message, localizedCaptions(message), {}, arguments);
}

int display_error_ext(ERROR_msg message, const QString &captions, const QString &buttons,
                      const MessageArguments &arguments)
{
    return vdisplay_error_ext(message, arguments, captions, buttons, nullptr, {});
}

int vdisplay_error_ext(ERROR_msg message, const MessageArguments &arguments, const QString &captions,
                       const QString &buttons, bool *checked, const QString &checkCaption)
{
    const MessageKind &kind = kindOf(message);
    // MessageBoxQV() takes the buttons before the captions, the reverse of this function's own
    // order. Both are strings, so the compiler would not notice a swap.
    const int result = MessageBoxQV(format_message(message, arguments), GetLocalizationText(kind.caption), kind.flags,
                                    buttons, captions, checked, checkCaption);
    // Negation keeps the remaining answers apart: Abort, 3, becomes -3, while the first custom
    // button, -1, becomes 1.
    return keyCodeOf(result, -result);
}

bool display_error_check(ERROR_msg message, bool checked, const MessageArguments &arguments)
{
    // The address selects the overload that takes a pointer; passing the value would make this
    // function call itself. The box writes the final state into the local copy, and the button's
    // answer is dropped.
    display_error_check(message, &checked, arguments);
    return checked;
}

int display_error_check(ERROR_msg message, bool *checked, const MessageArguments &arguments)
{
    return vdisplay_error_ext(message, arguments, localizedCaptions(message), {}, checked, {});
}

bool display_error_check_ext(ERROR_msg message, bool checked, const QString &captions, const QString &buttons,
                             const QString &checkCaption, const MessageArguments &arguments)
{
    vdisplay_error_ext(message, arguments, captions, buttons, &checked, checkCaption);
    return checked;
}

int display_error_check_ext(ERROR_msg message, bool *checked, const QString &captions, const QString &buttons,
                            const QString &checkCaption, const MessageArguments &arguments)
{
    return vdisplay_error_ext(message, arguments, captions, buttons, checked, checkCaption);
}

bool warning_save_language_file(const QString &folder)
{
    QString text = ".language.id = pl\r\n";
    // Line breaks are written as a backslash and an n, so that each message stays on one line of
    // the file. The texts are the built-in defaults, whatever language is in use.
    for (const Message &message : messages)
        text += message.key + (" = " + message.error_text.toString().replace(u'\n', "\\n")) + "\r\n";
    // The byte order mark has to be requested, as the encoder writes none by default.
    const QByteArray bytes = QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(text);
    return platform::replaceFile(combine_filename(folder, "warning", ".txt"), bytes);
}
