#include "platform/core/date_time.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr qint64 epochJulianDay = 2415019;
constexpr double millisecondsPerDay = 86'400'000;

} // namespace

int toDayNumber(QDate date)
{
    return static_cast<int>(date.toJulianDay() - epochJulianDay);
}

QDate toQDate(int dayNumber)
{
    return QDate::fromJulianDay(epochJulianDay + dayNumber);
}

DateTime toDateTime(const QDateTime &moment)
{
    const int day = toDayNumber(moment.date());
    const double time = moment.time().msecsSinceStartOfDay() / millisecondsPerDay;
    return day < 0 ? day - time : day + time;
}

QDateTime toQDateTime(DateTime value)
{
    if (!(std::fabs(value) < 1e9))
        return {};
    double day = 0;
    const double time = std::round(std::fabs(std::modf(value, &day)) * millisecondsPerDay);
    return {toQDate(static_cast<int>(day)),
            QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::min(time, millisecondsPerDay - 1)))};
}

DateTime now()
{
    return toDateTime(QDateTime::currentDateTime());
}

int today()
{
    return toDayNumber(QDate::currentDate());
}

} // namespace platform
