#include "engine/text/letter_case.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

namespace utils {

char32_t caseKey(char32_t character)
{
    if (character < 0x80)
        return character >= U'A' && character <= U'Z' ? character + (U'a' - U'A') : character;
    // Upper case first joins ς with σ and ı with i; lower case then joins İ with i; folding settles the rest, such
    // as the Cherokee letters, whose folded form is the upper case.
    return u_foldCase(u_tolower(u_toupper(UChar32(character))), U_FOLD_CASE_DEFAULT);
}

bool equalIgnoringCase(QStringView a, QStringView b)
{
    // Rules call this for every property of every object. The lengths, which keys keep, or the first ASCII
    // characters that differ settle nearly all of those calls.
    if (a.size() != b.size())
        return false;
    for (qsizetype index = 0; index < a.size();) {
        const char16_t x = a[index].unicode();
        const char16_t y = b[index].unicode();
        if ((x | y) < 0x80) {
            if (caseKey(x) != caseKey(y))
                return false;
            ++index;
            continue;
        }
        qsizetype other = index;
        UChar32 first = 0;
        UChar32 second = 0;
        U16_NEXT(a.utf16(), index, a.size(), first);
        U16_NEXT(b.utf16(), other, b.size(), second);
        if (index != other || caseKey(first) != caseKey(second))
            return false;
    }
    return true;
}

} // namespace utils
