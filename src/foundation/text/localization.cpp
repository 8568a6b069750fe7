/*
 * Finds a text of the library in two steps: the id picks a table row with a key and a Polish
 * default, then the key goes to the installed callback, or the default is returned if there is
 * none. The callback is one variable shared by all callers. No answer is kept, so a new callback
 * takes effect with the next lookup, while texts already fetched stay as they are.
 */
#include "foundation/text/localization.h"

#include "platform/core/text.h"

#include <iterator>

namespace {

// A table row: the key is what the callback receives, the default what the caller gets without
// one. Defaults may hold bars, line breaks and printf-style placeholders. Nothing is filled in or
// split here, so "%d. tydzień" reaches the caller as it stands.
struct LibraryText {
    const char *key;
    const char16_t *defaultText;
};

// In id order. The blank rows keep the later ids in place.
constexpr LibraryText texts[] = {
    {"common.close", u"Zamknij"},
    {"common.name", u"Nazwa"},
    {"grid.choose_columns", u"Wybierz kolumny"},
    {"grid.export_into_file", u"Eksportuj do pliku"},
    {"grid.one_row_list", u"Lista jednowierszowa"},
    {"grid.adjust_col_size", u"Dopasuj szerokość kolumn"},
    {"grid.print", u"Drukuj"},
    {"grid.selection", u"Zaznaczenie"},
    {"grid.calc_column", u"Podlicz kolumnę"},
    {"grid.calc_columns", u"Podlicz kolumny"},
    {"grid.move_up", u"Przesuń w górę"},
    {"grid.move_down", u"Przesuń w dół"},
    {"grid.get_defaults", u"Przywróć domyślne"},
    {"grid.expand_all", u"Rozwiń wszystko"},
    {"grid.collapse_all", u"Zwiń wszystko"},
    {"grid.cant_write_file", u"Nie można zapisać pliku. Plik może być używany przez inny program."},
    {"editor.too_high_value", u"Zbyt duża wartość.\n\nMaksymalna wartość to %lf"},
    {"editor.too_low_value", u"Zbyt mała wartość.\n\nMinimalna wartość to %lf"},
    {"warning.ok", u"OK"},
    {"warning.cancel", u"Anuluj"},
    {"warning.ok_cancel", u"OK|Anuluj"},
    {"warning.abort_retry_ignore", u"Porzuć|Ponów|Ignoruj"},
    {"warning.yes_no_cancel", u"Tak|Nie|Anuluj"},
    {"warning.yes_no", u"Tak|Nie"},
    {"warning.retry_cancel", u"Ponów|Anuluj"},
    {"warning.fatal_error", u"Błąd krytyczny"},
    {"warning.error", u"Błąd"},
    {"warning.warning", u"Ostrzeżenie"},
    {"warning.message", u"Komunikat"},
    {"warning.question", u"Pytanie"},
    {"warning.attention", u"Uwaga"},
    {"warning.auto_safe", u"Autozapis - Pentrova"},
    {"progress.please_wait", u"Proszę czekać ..."},
    {"progress.in_progress", u"Trwa przetwarzanie"},
    {"progress.break", u"&Przerwij"},
    {"download.minutes_left", u"Pozostało %d m %d s"},
    {"download.kbytes_downloaded", u"Ściągnięto %d z %d KB"},
    {"print.zoom", u"Powiększenie"},
    {"print.page", u"Strona"},
    {"print.index", u"Spis treści"},
    {"print.index_hint", u"Spis treści|Pokazuje panel ze spisem treści"},
    {"print.first_page", u"Pierwsza strona|Wyświetlaj od pierwszej strony"},
    {"print.prev_page", u"Poprzednia strona|Wyświetlaj od poprzedniej strony"},
    {"print.next_page", u"Następna strona|Wyświetlaj od następnej strony"},
    {"print.last_page", u"Ostatnia strona|Wyświetlaj od ostatniej strony"},
    {"print.preview", u"Podgląd wydruku"},
    {"print.page_width", u"Szerokość strony"},
    {"print.whole_page", u"Cała strona"},
    {"print.page_range", u"Zakres stron"},
    {"combo.show_menu", u"Pokaż menu"},
    {"check.dont_show_again", u"Nie pokazuj więcej tego komunikatu"},
    {"check.remember_my_choice", u"Zapamiętaj mój wybór"},
    {"error.out_of_memory", u"Brak dostępnej pamięci."},
    {"", u""},
    {"", u""},
    {"", u""},
    {"day.mo", u"Pn"},
    {"day.tu", u"Wt"},
    {"day.we", u"Śr"},
    {"day.th", u"Cz"},
    {"day.fr", u"Pt"},
    {"day.sa", u"So"},
    {"day.su", u"N"},
    {"schedule.day_no_short", u"%d. dzień"},
    {"schedule.week_no_short", u"%d. tyd."},
    {"schedule.week_no_long", u"%d. tydzień"},
    {"schedule.month_no_short", u"%d. m-c"},
    {"schedule.month_no_long", u"%d. miesiąc"},
    {"schedule.quarter_no_short", u"%d. kw."},
    {"schedule.quarter_no_long", u"%d. kwartał"},
    {"schedule.quarter_year_short", u"%s kw. %d"},
    {"month.january", u"Styczeń"},
    {"month.february", u"Luty"},
    {"month.march", u"Marzec"},
    {"month.april", u"Kwiecień"},
    {"month.may", u"Maj"},
    {"month.june", u"Czerwiec"},
    {"month.july", u"Lipiec"},
    {"month.august", u"Sierpień"},
    {"month.september", u"Wrzesień"},
    {"month.october", u"Październik"},
    {"month.november", u"Listopad"},
    {"month.december", u"Grudzień"},
    {"number.first", u"I"},
    {"number.second", u"II"},
    {"number.third", u"III"},
    {"number.fourth", u"IV"},
    {"open.open_in_default_app", u"Otwórz w domyślnym programie"},
};
// Catches a row added or removed without its id: the last id is 87, so there must be 88 rows. Two
// rows swapped would still pass, and each id would then give the other's text.
static_assert(std::size(texts) == TXT_COUNT);

// Holds no callable until SetLocalizationEvent() installs one.
LocalizationEvent localizationEvent;

} // namespace

void SetLocalizationEvent(LocalizationEvent event)
{
    // There is one callback, not a list: the one before is dropped together with what it captured.
    localizationEvent = std::move(event);
}

QString GetLocalizationText(TextId id)
{
    // TextId is a plain integer, so the range test must come before the table is read: -1 and 88
    // stop there. A row with an empty key gives an empty text without the callback being asked.
    if (id < 0 || id >= TXT_COUNT || !*texts[id].key)
        return {};
    // TXT_GRID_PRINT is 6, and row 6 holds "grid.print" and "Drukuj". From here on only the key
    // counts; the callback never sees the id.
    return GetLocalizationText(texts[id].key, platform::fromWide(texts[id].defaultText));
}

// The key is not looked up in the table, so a caller can pass a key of its own together with its
// own default.
QString GetLocalizationText(const char *key, const QString &defaultText)
{
    // The test is needed because calling an empty std::function throws std::bad_function_call.
    return localizationEvent ? localizationEvent(key) : defaultText;
}
