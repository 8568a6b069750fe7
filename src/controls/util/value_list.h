// Several values in one text, such as "Arial, 9, 3". The readers take their value off the front of the line.
#pragma once

#include "foundation/settings/qv_print_config.h"
#include "platform/core/date_time.h"

#include <string>

using TFontStyles = StoredFont::TFontStyles;

/// Trimmed. An empty separator means ",".
std::string get_ini_string(std::string &line, std::string_view separator = {});
QString get_ini_string(QString &line, const QString &separator = {});
/// The default is for an empty line; a value that is no number gives 0.
int get_ini_number(std::string &line, int defaultValue);
TFontStyles get_ini_font_style(std::string &line);

/// An empty value adds nothing.
void add_ini_string(std::string &line, std::string_view value, std::string_view separator = {});
void add_ini_number(std::string &line, int number);
void add_ini_font_style(std::string &line, TFontStyles styles);

int font_style_to_int(TFontStyles styles);
TFontStyles int_to_font_style(int bits);

/// Fields count from 0; one that the text lacks is empty, or 0.
std::string extract_tab_string(std::string_view text, int index, char separator);
int extract_tab_int(std::string_view text, int index, char separator);

/// Reads YYMMDD, as a year from 1960 to 2059. What is no date gives the present moment and sets `error`, except that
/// a day that its month lacks throws platform::Error.
platform::DateTime convert_to_date_time(std::string_view text, bool *error = nullptr);
