// The library's own texts, looked up by id or by key so that the application can translate them.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

using TextId = std::int32_t;

/// Each is named after its key: TXT_COMMON_CLOSE is "common.close".
enum : TextId {
    TXT_COMMON_CLOSE = 0,
    TXT_COMMON_NAME = 1,
    TXT_GRID_CHOOSE_COLUMNS = 2,
    TXT_GRID_EXPORT_INTO_FILE = 3,
    TXT_GRID_ONE_ROW_LIST = 4,
    TXT_GRID_ADJUST_COL_SIZE = 5,
    TXT_GRID_PRINT = 6,
    TXT_GRID_SELECTION = 7,
    TXT_GRID_CALC_COLUMN = 8,
    TXT_GRID_CALC_COLUMNS = 9,
    TXT_GRID_MOVE_UP = 10,
    TXT_GRID_MOVE_DOWN = 11,
    TXT_GRID_GET_DEFAULTS = 12,
    TXT_GRID_EXPAND_ALL = 13,
    TXT_GRID_COLLAPSE_ALL = 14,
    TXT_GRID_CANT_WRITE_FILE = 15,
    TXT_EDITOR_TOO_HIGH_VALUE = 16,
    TXT_EDITOR_TOO_LOW_VALUE = 17,
    TXT_WARNING_OK = 18,
    TXT_WARNING_CANCEL = 19,
    TXT_WARNING_OK_CANCEL = 20,
    TXT_WARNING_ABORT_RETRY_IGNORE = 21,
    TXT_WARNING_YES_NO_CANCEL = 22,
    TXT_WARNING_YES_NO = 23,
    TXT_WARNING_RETRY_CANCEL = 24,
    TXT_WARNING_FATAL_ERROR = 25,
    TXT_WARNING_ERROR = 26,
    TXT_WARNING_WARNING = 27,
    TXT_WARNING_MESSAGE = 28,
    TXT_WARNING_QUESTION = 29,
    TXT_WARNING_ATTENTION = 30,
    TXT_WARNING_AUTO_SAFE = 31,
    TXT_PROGRESS_PLEASE_WAIT = 32,
    TXT_PROGRESS_IN_PROGRESS = 33,
    TXT_PROGRESS_BREAK = 34,
    TXT_DOWNLOAD_MINUTES_LEFT = 35,
    TXT_DOWNLOAD_KBYTES_DOWNLOADED = 36,
    TXT_PRINT_ZOOM = 37,
    TXT_PRINT_PAGE = 38,
    TXT_PRINT_INDEX = 39,
    TXT_PRINT_INDEX_HINT = 40,
    TXT_PRINT_FIRST_PAGE = 41,
    TXT_PRINT_PREV_PAGE = 42,
    TXT_PRINT_NEXT_PAGE = 43,
    TXT_PRINT_LAST_PAGE = 44,
    TXT_PRINT_PREVIEW = 45,
    TXT_PRINT_PAGE_WIDTH = 46,
    TXT_PRINT_WHOLE_PAGE = 47,
    TXT_PRINT_PAGE_RANGE = 48,
    TXT_COMBO_SHOW_MENU = 49,
    TXT_CHECK_DONT_SHOW_AGAIN = 50,
    TXT_CHECK_REMEMBER_MY_CHOICE = 51,
    TXT_ERROR_OUT_OF_MEMORY = 52,
    TXT_DAY_MO = 56,
    TXT_DAY_TU = 57,
    TXT_DAY_WE = 58,
    TXT_DAY_TH = 59,
    TXT_DAY_FR = 60,
    TXT_DAY_SA = 61,
    TXT_DAY_SU = 62,
    TXT_SCHEDULE_DAY_NO_SHORT = 63,
    TXT_SCHEDULE_WEEK_NO_SHORT = 64,
    TXT_SCHEDULE_WEEK_NO_LONG = 65,
    TXT_SCHEDULE_MONTH_NO_SHORT = 66,
    TXT_SCHEDULE_MONTH_NO_LONG = 67,
    TXT_SCHEDULE_QUARTER_NO_SHORT = 68,
    TXT_SCHEDULE_QUARTER_NO_LONG = 69,
    TXT_SCHEDULE_QUARTER_YEAR_SHORT = 70,
    TXT_MONTH_JANUARY = 71,
    TXT_MONTH_FEBRUARY = 72,
    TXT_MONTH_MARCH = 73,
    TXT_MONTH_APRIL = 74,
    TXT_MONTH_MAY = 75,
    TXT_MONTH_JUNE = 76,
    TXT_MONTH_JULY = 77,
    TXT_MONTH_AUGUST = 78,
    TXT_MONTH_SEPTEMBER = 79,
    TXT_MONTH_OCTOBER = 80,
    TXT_MONTH_NOVEMBER = 81,
    TXT_MONTH_DECEMBER = 82,
    TXT_NUMBER_FIRST = 83,
    TXT_NUMBER_SECOND = 84,
    TXT_NUMBER_THIRD = 85,
    TXT_NUMBER_FOURTH = 86,
    TXT_OPEN_OPEN_IN_DEFAULT_APP = 87,
    TXT_COUNT
};

/// Turns a key into the text of the user's language.
using LocalizationEvent = std::function<QString(const char *key)>;

/// While a callback is installed its answer is final, even an empty one. Null brings the Polish defaults back.
void SetLocalizationEvent(LocalizationEvent event);

/// Empty for an id that has no text.
QString GetLocalizationText(TextId id);
QString GetLocalizationText(const char *key, const QString &defaultText);
