#pragma once

#include <cstdint>

/// A date of the years 2000 to 2127 in 16 bits: the month in bits 0-3, the day in 4-8, the year in 9-15.
struct Qv_Short_Date {
    /// The date must be valid.
    void set(int year, int month, int day);
    /// From a platform::DateTime's whole days; 0 is no date.
    void set(int day_number);
    void set_today();
    void get(int *year, int *month, int *day) const;

    /// 0 is no date.
    std::uint16_t packed = 0;
};
