// Dates as numbers, the form in which they are stored and calculated with, and as users write them.
#pragma once

#include <QDate>
#include <QDateTime>

class QLocale;

namespace platform {

/// Whole days since 1899-12-30; the fraction is the time of day, also before that date (-1.25 is 1899-12-29 06:00).
using DateTime = double;

/// The day number of a valid date, and the date of a day number.
int toDayNumber(QDate date);
QDate toQDate(int dayNumber);

DateTime toDateTime(const QDateTime &moment);
/// Invalid for a value that is no number or lies millions of years away.
QDateTime toQDateTime(DateTime value);

/// The locale's short date format, with the year written whole.
QString shortDateFormat(const QLocale &locale);

/// A date as a user writes it in the format: its three numbers in the format's order with spaces and at most one of
/// "-./" between them, or year, month and day when the year comes first and whole; otherwise as the format spells it,
/// with the year written whole or as the format has it. A year of two digits is the one within fifty years of this
/// one; a year with a sign is none. A time of day may follow: hours and minutes, with seconds, with AM or PM, or in
/// the locale's short form. Invalid for any other text.
QDateTime readDateTime(const QString &text, const QString &format, const QLocale &locale);
/// The date that readDateTime() reads when it lies from first to last, as a picker with those bounds can show it;
/// today otherwise.
QDate readDateOrToday(const QString &text, const QString &format, const QLocale &locale, QDate first, QDate last);

/// Local time.
DateTime now();
int today();

} // namespace platform
