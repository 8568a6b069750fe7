#include "platform/core/date_time.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr qint64 epochJulianDay = 2415019;
constexpr double millisecondsPerDay = 86'400'000;

QString withWholeYear(const QString &format)
{
    return QString(format).replace(QRegularExpression("y+"), "yyyy");
}

/// The year with these last two digits that lies within fifty years of this one.
int nearestYear(int lastDigits)
{
    const int first = QDate::currentDate().year() - 50;
    return first + (lastDigits - first % 100 + 100) % 100;
}

/// The ways of writing a time of day after a date.
QStringList timeFormats(const QLocale &locale)
{
    return {"H:mm", "H:mm:ss", "h:mm:ss AP", locale.timeFormat(QLocale::ShortFormat)};
}

/// Midnight for an empty text.
QTime readTime(const QString &text, const QLocale &locale)
{
    if (text.isEmpty())
        return QTime(0, 0);
    for (const QString &format : timeFormats(locale)) {
        if (const QTime time = locale.toTime(text, format); time.isValid())
            return time;
    }
    return {};
}

/// Qt's own reading insists on the format's separators and leading zeros, and puts every short year in the 1900s.
QDateTime readNumericDateTime(const QString &text, const QString &format, const QLocale &locale)
{
    // One mark at most between two numbers, so that a minus before a year is no separator.
    const QRegularExpressionMatch match =
        QRegularExpression(R"(^(\d+)(?: *[-./] *| +)(\d+)(?: *[-./] *| +)(\d+)(.*)$)").match(text);
    if (!match.hasMatch())
        return {};
    const QString order = match.capturedLength(1) == 4 ? "yMd" : format;
    const auto field = [&](QChar letter) {
        const auto comesEarlier = [&](QChar other) { return order.indexOf(other) < order.indexOf(letter); };
        return match.captured(1 + static_cast<int>(std::ranges::count_if(QStringView(u"yMd"), comesEarlier)));
    };
    const QString year = field(u'y');
    const QDate date(year.size() <= 2 ? nearestYear(year.toInt()) : year.toInt(), field(u'M').toInt(),
                     field(u'd').toInt());
    const QTime time = readTime(match.captured(4).trimmed(), locale);
    return date.isValid() && time.isValid() ? QDateTime(date, time) : QDateTime();
}

} // namespace

QString shortDateFormat(const QLocale &locale)
{
    return withWholeYear(locale.dateFormat(QLocale::ShortFormat));
}

QDateTime readDateTime(const QString &text, const QString &format, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (const QDateTime moment = readNumericDateTime(trimmed, format, locale); moment.isValid())
        return moment;

    for (const QString &date : {withWholeYear(format), format}) {
        for (const QString &time : QStringList{""} + timeFormats(locale)) {
            const QDateTime moment = locale.toDateTime(trimmed, time.isEmpty() ? date : date + u' ' + time);
            // Qt reads a year with a minus sign.
            if (!moment.isValid() || moment.date().year() < 1)
                continue;
            if (date.contains(u"yyyy"))
                return moment;
            // Qt puts a year of two digits in the 1900s.
            const int year = moment.date().year();
            return moment.addYears(nearestYear(year % 100) - year);
        }
    }
    return {};
}

QDate readDateOrToday(const QString &text, const QString &format, const QLocale &locale, QDate first, QDate last)
{
    const QDate date = readDateTime(text, format, locale).date();
    return date.isValid() && date >= first && date <= last ? date : QDate::currentDate();
}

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
