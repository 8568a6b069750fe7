#include "foundation/files/qv_short_date.h"

#include "platform/core/date_time.h"

void Qv_Short_Date::set(int year, int month, int day)
{
    packed = static_cast<std::uint16_t>(static_cast<unsigned>(year - 2000) * 512 + day * 16 + month);
}

void Qv_Short_Date::set(int day_number)
{
    const QDate date = platform::toQDate(day_number);
    if (day_number == 0)
        packed = 0;
    else
        set(date.year(), date.month(), date.day());
}

void Qv_Short_Date::set_today()
{
    set(platform::today());
}

void Qv_Short_Date::get(int *year, int *month, int *day) const
{
    *year = 2000 + (packed >> 9);
    *month = packed & 0x0F;
    *day = (packed >> 4) & 0x1F;
}
