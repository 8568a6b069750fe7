/*
 * Writes dates as text, the dashed form into a pool slot and the six-digit form into one static
 * buffer. The overloads break their argument down and hand it to the one that does the writing.
 */
#include "foundation/text/date_format.h"

#include "foundation/files/qv_short_date.h"
#include "foundation/text/format_pool.h"
#include "foundation/text/text_copy.h"
#include "platform/core/error.h"

#include <cstdio>

const char *format_date(int year, int month, int day)
{
    char *slot = get_format_buffer();
    std::snprintf(slot, FORMAT_BUFFER_SIZE, "%4d-%02d-%02d", year, month, day);
    return slot;
}

const char *format_date(platform::DateTime date)
{
    const QDate day = platform::toQDateTime(date).date();
    return format_date(day.year(), day.month(), day.day());
}

const char *format_date(Qv_Short_Date date)
{
    int year = 0;
    int month = 0;
    int day = 0;
    date.get(&year, &month, &day);
    return day == 0 ? nullptr : format_date(year, month, day);
}

const char *format_to_yyyy_mm_dd(const char *yymmdd)
{
    if (!yymmdd)
        return nullptr;
    char digits[7];
    str_n_cpy(digits, yymmdd, sizeof digits);
    char *slot = get_format_buffer();
    // The century is fixed, so "991231" becomes "2099-12-31". The precision in %2.2s ends each
    // part after two characters, as no terminator stands between them.
    std::snprintf(slot, FORMAT_BUFFER_SIZE, "20%2.2s-%2.2s-%2.2s", digits, digits + 2, digits + 4);
    return slot;
}

const char *prepare_date(platform::DateTime date)
{
    static char area[11];
    return str_n_cpy(area, platform::toQDateTime(date).date().toString(u"yyMMdd").toLatin1().constData(), sizeof area);
}

const char *prepare_date(int year, int month, int day)
{
    if (year == 0 || month == 0 || day == 0)
        return nullptr;
    const QDate date(year, month, day);
    // The year has its own range check because QDate also accepts negative years and years of more
    // than four digits.
    if (!date.isValid() || year < 1 || year > 9999)
        throw platform::Error(QString("%1 is not a valid date").arg(format_date(year, month, day)));
    return prepare_date(platform::toDayNumber(date));
}
