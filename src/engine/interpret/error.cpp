/*
 * Turns the codes of failed or doubtful expressions into Polish messages. An error carries its
 * code with the name and number that the message may quote, so the text is built only when someone
 * asks for it.
 */
#include "engine/interpret/error.h"

#include "platform/core/format.h"
#include "platform/core/windows1250.h"

namespace interpret {

QString Error::message() const
{
    // Indexed by Result, so the order must follow the enum. The assertion below checks the number
    // of entries, not their order.
    static constexpr const char16_t *formats[] = {
        u"",
        u"Błąd syntaktyczny",
        u"Nieznany operator arytmetyczny: %s",
        u"Nieznana funkcja: %s",
        u"Niepoprawny zapis funkcji: %s()",
        u"Brak nawiasu ')'",
        u"Niezdefiniowana zmienna: %s",
        u"Dzielenie przez zero",
        u"Błędny argument funkcji: %s(%lf)",
        u"Nieznany błąd w wyrażeniu",
        u"Redefiniowana zmienna: %s",
        u"Zmienna %s jest zablokowana",
        u"Niewłaściwy zapis liczby: %s",
        u"Błędne odwołanie do pozycji: %s",
        u"Odwołanie do nieaktywnej pozycji: %s",
        u"Brak nawiasu ']'",
    };
    static_assert(std::size(formats) == static_cast<std::size_t>(Result::MissingBracket) + 1);
    return platform::format(formats[static_cast<std::size_t>(code)], text, number);
}

QString Warning::message() const
{
    return code == WarningCode::None ? QString() : platform::format(u"Prawdopodobnie błędny zapis liczby: %s", text);
}

int _matherr(const MathError *error)
{
    // The throw leaves the math call at once, so no int is ever returned.
    throw Error{Result::BadArgument, platform::fromWindows1250(error->name), error->arg1};
}

} // namespace interpret
