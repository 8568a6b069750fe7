/*
 * Checks that a callback supplies texts by key and that the built-in ones return once it is
 * removed.
 */
#include "foundation/text/localization.h"
#include "support/test.h"

TEST(Localization, CallbackReplacesTheDefaultsUntilItIsRemoved)
{
    SetLocalizationEvent([](const char *key) { return QString(key); });
    EXPECT_EQ(GetLocalizationText(2), "grid.choose_columns");
    EXPECT_EQ(GetLocalizationText(56), "day.mo");
    EXPECT_EQ(GetLocalizationText(87), "open.open_in_default_app");
    EXPECT_EQ(GetLocalizationText("own.key", "default"), "own.key");
    // Number 53 has no text although higher ones do, so the ids have gaps.
    for (const TextId id : {-1, 53, 88})
        EXPECT_EQ(GetLocalizationText(id), "");

    // An empty answer from the callback is final; the default does not step in.
    SetLocalizationEvent([](const char *) { return QString(); });
    EXPECT_EQ(GetLocalizationText(0), "");

    SetLocalizationEvent(nullptr);
    EXPECT_EQ(GetLocalizationText(0), "Zamknij");
    EXPECT_EQ(GetLocalizationText(TXT_MONTH_DECEMBER), "Grudzień");
    EXPECT_EQ(GetLocalizationText("own.key", "default"), "default");
}
