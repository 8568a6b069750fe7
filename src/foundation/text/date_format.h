// Dates as texts.
#pragma once

#include "platform/core/date_time.h"

struct Qv_Short_Date;

/// "2023-07-15", in the pool of format_pool.h.
const char *format_date(int year, int month, int day);
const char *format_date(platform::DateTime date);
/// Null for a date without a day.
const char *format_date(Qv_Short_Date date);
/// From "230715"; null gives null.
const char *format_to_yyyy_mm_dd(const char *yymmdd);

/// "230715", valid until the next call; empty for a value that is no date.
const char *prepare_date(platform::DateTime date);
/// Null when any part is 0. Throws platform::Error for an impossible date.
const char *prepare_date(int year, int month, int day);
