/*
 * Writes a number by a picture whose sections, split by semicolons, serve positive, negative and
 * zero values. parse() turns each section into tokens and counts of places, rounded() cuts the
 * value's decimal digits to those places, and write() walks the tokens and fills the placeholders
 * from left to right. Since the counts are complete before writing starts, the first placeholder
 * already knows how many digits precede the point.
 */
#include "platform/core/format_float.h"

#include "platform/core/format_settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace platform {
namespace {

struct Token {
    enum Kind { Literal, Digit, Point, Exponent };

    Kind kind;
    // A view into the caller's picture, which must outlive the tokens.
    QStringView text;
};

struct Section {
    std::vector<Token> tokens;
    int wholePlaces = 0;
    int forcedWholePlaces = 0;
    int decimalPlaces = 0;
    int forcedDecimalPlaces = 0;
    bool hasPoint = false;
    bool grouped = false;
    bool scientific = false;

    // Whole places are forced from the first 0 up to the point, decimal places from the point to
    // the last 0. In "#0#.#0#" both forced counts are 2.
    void addDigit(QStringView placeholder)
    {
        tokens.push_back({Token::Digit, placeholder});
        const bool forced = placeholder == u"0";
        ++(hasPoint ? decimalPlaces : wholePlaces);
        if (hasPoint && forced)
            forcedDecimalPlaces = decimalPlaces;
        else if (!hasPoint && (forced || forcedWholePlaces > 0))
            ++forcedWholePlaces;
    }

    /// Takes the token at the start of the text and answers its length.
    qsizetype take(QStringView text)
    {
        const QChar first = text.front();
        qsizetype length = 1;
        if (first == u'0' || first == u'#') {
            addDigit(text.first(1));
        } else if (first == u'.') {
            if (!std::exchange(hasPoint, true))
                tokens.push_back({Token::Point, {}});
        } else if (first == u',') {
            // Makes no token: a comma anywhere in the section turns on grouping by thousands.
            grouped = true;
        } else if (first == u'"' || first == u'\'') {
            const qsizetype end = text.indexOf(first, 1);
            // An unclosed quote runs to the end of the picture. Quoted text is taken whole, so a
            // semicolon in it ends no section.
            length = end < 0 ? text.size() : end + 1;
            tokens.push_back({Token::Literal, text.mid(1, end < 0 ? -1 : end - 1)});
        } else if (text.startsWith(u"E+", Qt::CaseInsensitive) || text.startsWith(u"E-", Qt::CaseInsensitive)) {
            length = 2;
            while (length < text.size() && text[length] == u'0')
                ++length;
            scientific = true;
            tokens.push_back({Token::Exponent, text.first(length)});
        } else {
            tokens.push_back({Token::Literal, text.first(1)});
        }
        return length;
    }
};

std::array<Section, 3> parse(QStringView picture)
{
    std::array<Section, 3> sections;
    for (Section &section : sections) {
        while (!picture.isEmpty() && picture.front() != u';')
            picture = picture.sliced(section.take(picture));
        picture = picture.mid(1);
    }
    return sections;
}

/// A magnitude as 0.digits times ten to the power of `point`. Rounding these, the shortest digits that identify the
/// double, takes 1.005 to 1.01 as a reader expects.
struct Decimal {
    std::string digits; ///< without trailing zeros; empty for zero
    int point = 0;

    explicit Decimal(double value)
    {
        if (value == 0)
            return;
        std::array<char, 32> text{};
        // The last byte is left out, so the zero-filled buffer stays terminated.
        std::to_chars(text.data(), &text.back(), std::abs(value), std::chars_format::scientific);
        digits = text.data();
        const std::size_t mark = digits.find('e');
        // 1234.5 is written as 1.2345e+03, which gives the digits 12345 and the point 4.
        point = std::stoi(digits.substr(mark + 1)) + 1;
        digits.resize(mark);
        std::erase(digits, '.');
    }

    void roundTo(int count)
    {
        if (count >= std::ssize(digits))
            return;
        // A negative count means that the value lies too far below the last place to round up.
        const bool up = count >= 0 && digits[count] >= '5';
        digits.resize(std::max(count, 0));
        // Nines carry to the left when rounding up. 9.96 to two digits loses both nines and
        // becomes "1" with the point one higher, which is 10.
        while (digits.ends_with(up ? '9' : '0'))
            digits.pop_back();
        if (digits.empty()) {
            digits = up ? "1" : "";
            point = up ? point + 1 : 0;
        } else if (up) {
            ++digits.back();
        }
    }

    /// Place 0 holds the units, place -1 the tenths.
    QChar digitAt(int place) const
    {
        const int index = point - 1 - place;
        return QLatin1Char(index >= 0 && index < std::ssize(digits) ? digits[index] : '0');
    }
};

Decimal rounded(double value, const Section &section)
{
    Decimal number(value);
    // 1234.5 under "0.00E+00" keeps 1 + 2 digits, under "0.00" up to 4 + 2.
    number.roundTo((section.scientific ? section.wholePlaces : number.point) + section.decimalPlaces);
    return number;
}

QString exponentText(QStringView pattern, int exponent)
{
    const char *sign = exponent < 0 ? "-" : pattern[1] == u'+' ? "+" : "";
    return QString(pattern[0]) + sign + QString::number(std::abs(exponent)).rightJustified(pattern.size() - 2, u'0');
}

QString write(Decimal number, const Section &section)
{
    // Leaves as many digits before the point as there are whole places: 1234.5 under "0.00E+00"
    // has the exponent 3 and becomes 1.23E+03.
    const int exponent = section.scientific && !number.digits.empty() ? number.point - section.wholePlaces : 0;
    number.point -= exponent;
    // May be 0: 0.5 under "#.##" becomes ".5".
    const int wholeDigits = std::max(number.point, section.forcedWholePlaces);
    const int decimals = std::max(static_cast<int>(number.digits.size()) - number.point, section.forcedDecimalPlaces);

    QString text;
    int unwritten = wholeDigits - 1;
    // The first placeholder also takes the digits that have none of their own.
    const auto writeDownTo = [&](int place) {
        // unwritten runs on from token to token, so no digit is written twice; the lower bound
        // stops optional decimals that have no digit.
        for (; unwritten >= std::max(place, -decimals); --unwritten) {
            text += number.digitAt(unwritten);
            if (section.grouped && unwritten > 0 && unwritten % 3 == 0)
                text += formatSettings().ThousandSeparator;
        }
    };
    int place = section.wholePlaces;
    for (const Token &token : section.tokens) {
        switch (token.kind) {
        case Token::Literal:
            text += token.text;
            break;
        case Token::Digit:
            writeDownTo(--place);
            break;
        case Token::Point:
            // Writes whole digits that no placeholder took, as for 12.5 under ".00".
            writeDownTo(0);
            if (decimals > 0)
                text += formatSettings().DecimalSeparator;
            break;
        case Token::Exponent:
            text += exponentText(token.text, exponent);
            break;
        }
    }
    return text;
}

} // namespace

QString FormatFloat(QStringView picture, double value)
{
    const auto [positive, negative, zero] = parse(picture);
    // Infinity and NaN have no digits for Decimal to split.
    if (positive.tokens.empty() || !std::isfinite(value))
        return FloatToStr(value);

    const bool needsSign = value < 0 && negative.tokens.empty();
    const Section &section = value < 0 && !needsSign ? negative : positive;
    const Decimal number = rounded(value, section);
    // Tested after rounding, so -0.001 under "0.00" becomes "0.00" without a minus.
    if (number.digits.empty())
        return write(number, zero.tokens.empty() ? positive : zero);
    return (needsSign ? "-" : "") + write(number, section);
}

} // namespace platform
