// Dates as numbers, the form in which they are stored and calculated with.
#pragma once

#include <QDate>
#include <QDateTime>

namespace platform {

/// Whole days since 1899-12-30; the fraction is the time of day, also before that date (-1.25 is 1899-12-29 06:00).
using DateTime = double;

/// The day number of a valid date, and the date of a day number.
int toDayNumber(QDate date);
QDate toQDate(int dayNumber);

DateTime toDateTime(const QDateTime &moment);
/// Invalid for a value that is no number or lies millions of years away.
QDateTime toQDateTime(DateTime value);

/// Local time.
DateTime now();
int today();

} // namespace platform
