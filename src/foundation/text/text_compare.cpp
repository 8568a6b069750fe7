/*
 * Orders and matches zero-terminated texts. The simple comparisons share the loop in compareBy()
 * and differ in the key they give it, which decides whether case counts. strcmp_pl_i_dig() has a
 * loop of its own, since it takes whole numbers out of both texts at once and looks up the other
 * characters in a table of sort keys.
 */
#include "foundation/text/text_compare.h"

#include "foundation/text/code_pages.h"
#include "foundation/text/number_text.h"

#include <QChar>

#include <string>
#include <string_view>

namespace {

template <class Char, class Key>
int compareBy(const Char *a, const Char *b, Key key)
{
    if (!a || !b)
        return (a != nullptr) - (b != nullptr);
    // Testing only *a is enough while no other character shares the terminator's key: a shorter b
    // then ends the loop by a mismatch.
    while (*a && key(*a) == key(*b)) {
        ++a;
        ++b;
    }
    return static_cast<int>(key(*a)) - static_cast<int>(key(*b));
}

/// Reads digits with at most one point or comma among them.
double takeNumber(const char *&text)
{
    // Moves the caller's pointer past what it reads. From "1,5.2" it takes 1.5 and stops at the
    // second separator; the comma becomes a point because scan_double() expects one.
    std::string number;
    for (bool hasPoint = false;; ++text) {
        if (w1250_is_digit(*text)) {
            number += *text;
        } else if (!hasPoint && (*text == '.' || *text == ',')) {
            number += '.';
            hasPoint = true;
        } else {
            return scan_double(number).value_or(0);
        }
    }
}

} // namespace

int str_cmp(const char *a, const char *b)
{
    // The unsigned key ranks bytes from 0x80 above ASCII, even where char is signed.
    return compareBy(a, b, [](unsigned char c) { return c; });
}

int wcs_cmp(const char16_t *a, const char16_t *b)
{
    return compareBy(a, b, [](char16_t c) { return c; });
}

int str_icmp(const char *a, const char *b)
{
    return compareBy(a, b, [](unsigned char c) { return c < 0x80 ? w1250_lower_map[c] : c; });
}

int wcs_icmp(const char16_t *a, const char16_t *b)
{
    return compareBy(a, b, [](char16_t c) { return QChar::toLower(c); });
}

int str_ptr_cmp(const void *a, const void *b)
{
    return str_cmp(*static_cast<const char *const *>(a), *static_cast<const char *const *>(b));
}

int cmp_int_int(const void *a, const void *b)
{
    const int left = *static_cast<const int *>(a);
    const int right = *static_cast<const int *>(b);
    // Subtracting the values could overflow, as with INT_MIN and 1.
    return (left > right) - (left < right);
}

int strcmp_pl_i_dig(const char *a, const char *b)
{
    for (;;) {
        if (w1250_is_digit(*a) && w1250_is_digit(*b)) {
            const double left = takeNumber(a);
            const double right = takeNumber(b);
            if (left != right)
                return left > right ? 1 : -1;
            // Equal values may differ in length, so both pointers are already past their digits:
            // "a07" and "a7" compare as equal.
            continue;
        }
        const int difference = look_up(polish_sort_key_w1250, *a) - look_up(polish_sort_key_w1250, *b);
        if (difference != 0 || !*a)
            return difference;
        ++a;
        ++b;
    }
}

bool str_start_with(const char *text, const char *prefix)
{
    return std::string_view(text).starts_with(prefix);
}

bool stri_start_with(const char *text, const char *prefix)
{
    for (; *prefix; ++text, ++prefix) {
        if (to_upper_pl(*text) != to_upper_pl(*prefix))
            return false;
    }
    return true;
}

char to_upper_pl(char c)
{
    return static_cast<char>(look_up(polish_to_upper_seq, c));
}

char *str_pl_to_upper(char *target, const char *source, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        // When count runs out before the terminator, the target is left without one.
        target[i] = to_upper_pl(source[i]);
        if (!target[i])
            break;
    }
    return target;
}
