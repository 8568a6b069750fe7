/*
 * Tests how a number edit turns text into a value and back, and how it guards its range when a
 * visit ends. Separators come from the global format settings and the permission for decimals from
 * the character range, so each test fixes both before it reads anything. While active the edit
 * shows a bare number; on leaving, the value is checked, the owner is asked, the grid is told and
 * the formatted text returns. A refusal at any of these steps puts back the text from the start of
 * the visit.
 */
#include "controls/edits/edit_form.h"
#include "controls/edits/qv_number_edit.h"
#include "platform/core/format_settings.h"

#include <QLabel>

namespace {

using test::pressKey;
using test::typeText;

// The decimal separator comes first, then the one between thousands.
constexpr platform::FormatSettings comma{u',', u'.'};
constexpr platform::FormatSettings period{u'.', u','};
constexpr const char *whole = "0123456789-";
// The comma allows decimals whichever separator is in force: with the period settings "12,5" is
// still read as 12.5.
constexpr const char *decimal = "0123456789-,";

class NumberEdit : public EditForm<QV_number_edit> {
protected:
    NumberEdit()
    {
        // The settings are shared by the whole process, so each test starts by putting its own in
        // place.
        platform::formatSettings() = comma;
        control->set_char_range(decimal);
    }

    void setRange(double min, double max)
    {
        control->setMin(min);
        control->setMax(max);
    }

    /// Presses Enter and answers the text of the message box that comes.
    static QString complaint()
    {
        QString text;
        // The answer must be registered before the key is pressed, because the box is handled
        // while the key press is still running. If no box comes, the result is empty.
        test::onNextDialog([&](QWidget &dialog) {
            for (const QLabel *label : dialog.findChildren<QLabel *>())
                text += label->text();
            dialog.close();
        });
        pressKey(Qt::Key_Return);
        return text;
    }
};

TEST_F(NumberEdit, ReadsATextPutInByCode)
{
    EXPECT_EQ(control->Text(), "0");
    // Reading does not enforce the minimum, as -12 below shows. It matters for the last case
    // alone, where 400 nines exceed what a double can hold and the value falls back to -7.
    control->setMin(-7);
    // A lone separator counts as the decimal one, even if the settings use it for thousands. With
    // both kinds present, or one repeated, those between the thousands are skipped: "1.234,5"
    // gives 1234.5 and "1,234,567" gives 1234567. Spaces and a unit are ignored, and reading stops
    // at a minus inside the number. Without decimals in the range the fraction is cut off, not
    // rounded.
    const std::tuple<platform::FormatSettings, const char *, QString, double> cases[] = {
        {comma, whole, "12,75", 12},
        {period, whole, "12,75", 12},
        {comma, whole, "-12.75", -12},
        {comma, decimal, "12.5", 12.5},
        {period, decimal, "12,5", 12.5},
        {comma, decimal, "1 234,50 m", 1234.5},
        {comma, decimal, "1.234,5", 1234.5},
        {period, decimal, "1,234,567", 1234567},
        {comma, decimal, "3-4", 3},
        {comma, decimal, "", 0},
        {comma, decimal, "-", 0},
        {comma, whole, QString(400, u'9'), -7},
    };
    for (const auto &[settings, range, text, value] : cases) {
        platform::formatSettings() = settings;
        control->set_char_range(range);
        control->setText(text);
        EXPECT_EQ(control->Value(), value) << qPrintable(text);
    }
}

TEST_F(NumberEdit, ReadsItsOwnGroupedText)
{
    control->set_format("#,##0.##");
    for (const platform::FormatSettings settings : {comma, period}) {
        for (const char *range : {whole, decimal}) {
            platform::formatSettings() = settings;
            control->set_char_range(range);
            // The edit shows "1.234" with the comma settings. From outside, a lone point would
            // mean a decimal, as in "12.5" above, but its own output has to come back as 1234.
            control->set_value(1234);
            EXPECT_EQ(control->Text(), QString("1234").insert(1, settings.ThousandSeparator));
            EXPECT_EQ(control->Value(), 1234);
        }
    }
}

TEST_F(NumberEdit, TypingGivesOneSeparatorWhereDecimalsAreAllowed)
{
    // Asking for the value on every change must not disturb the half-typed text.
    control->OnChange = [this](QWidget *) { control->Value(); };
    enter("");
    // The point becomes a comma, "a" is dropped and the second separator is refused, which leaves
    // "1,23". The minus and the 4 typed at the start then give "-41,23".
    typeText("1.a2,3");
    pressKey(Qt::Key_Home);
    typeText("-4");
    EXPECT_EQ(control->Text(), "-41,23");

    control->set_char_range(whole);
    control->selectAll();
    typeText("1.2,3");
    EXPECT_EQ(control->Text(), "123");
}

TEST_F(NumberEdit, IsBareWhileActiveAndTellsWhatAVisitChanged)
{
    control->OnFormat = [](QWidget *, double, QString &text) { text += " m"; };
    control->set_format("#,##0.0");
    // Each row holds what is typed, then whether the text and the value count as modified.
    // "1234,50" differs from "1234,5" as text but not as a number.
    const std::tuple<const char *, bool, bool> visits[] = {
        {"1234,5", false, false}, {"1234,50", true, false}, {"7", true, true}};
    for (const auto &[typed, modified, modifiedValue] : visits) {
        // Puts every visit on the same starting value, whatever the one before left.
        control->set_value(1234.5);
        gui::setActiveControl(control);
        EXPECT_EQ(control->Text(), "1234,5");
        typeText(typed);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(control->Text(), modifiedValue ? "7,0 m" : "1.234,5 m");
        EXPECT_EQ(control->Modified(), modified) << typed;
        EXPECT_EQ(control->ModifiedValue(), modifiedValue) << typed;
    }
}

TEST_F(NumberEdit, AValueWithinTheToleranceIsSetOntoTheBound)
{
    // So many decimals would reveal a remainder; with a short format the text would read "100"
    // even if the value had not been moved.
    control->set_format("0.##############");
    // The first value is over the maximum by 5e-12 and the second under the minimum by 5e-13; both
    // pass and become the bound itself. In the last row both bounds are 0, which means no limit,
    // so -555 stays.
    const std::tuple<double, double, const char *, const char *> cases[] = {
        {10, 100, "100,000000000005", "100"},
        {10, 100, "9,9999999999995", "10"},
        {-100, -10, "-100,000000000005", "-100"},
        {-100, -10, "-9,9999999999995", "-10"},
        {0, 0, "-555", "-555"},
    };
    for (const auto &[min, max, typed, shown] : cases) {
        setRange(min, max);
        enter(typed);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(control->Text(), shown);
        EXPECT_EQ(active(), next);
    }
}

TEST_F(NumberEdit, AValueOutOfRangeIsReportedAndNeitherOwnerNorGridHearsOfIt)
{
    int ownExits = 0;
    control->OnExit = [&](QWidget *, bool &) { ++ownExits; };
    setRange(0, 100);
    openInGrid("50");
    // Limits appear in the message with six decimals, whatever the format of the edit.
    for (const auto &[typed, message] :
         {std::pair{"101", "Maksymalna wartość to 100.000000"}, {"-1", "Minimalna wartość to 0.000000"}}) {
        typeText(typed);
        EXPECT_THAT(complaint().toStdString(), testing::HasSubstr(message));
        EXPECT_EQ(control->Text(), "50");
        EXPECT_EQ(active(), control);
        // The message box took the activation away, and the next keys have to reach the edit
        // again.
        test::showActive(window);
    }
    // The range check comes before the owner's handler and the grid, so neither has heard of the
    // two failed attempts.
    EXPECT_EQ(ownExits, 0);
    EXPECT_TRUE(exits.empty());

    typeText("60");
    pressKey(Qt::Key_Tab);
    EXPECT_EQ(control->Value(), 60);
    EXPECT_EQ(ownExits, 1);
    EXPECT_THAT(exits, testing::ElementsAre(Qt::Key_Tab));
}

TEST_F(NumberEdit, EscapeSkipsTheCheckOnlyForTheValueItRestored)
{
    setRange(1, 100);
    // Text set by code may lie outside the range. Escape brings this 500 back, and Enter then
    // leaves without a complaint.
    enter("500");
    typeText("7");
    pressKey(Qt::Key_Escape);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(active(), next);

    enter("5");
    pressKey(Qt::Key_Escape);
    // Typing after Escape makes the value the user's own again, so the same 500 is now checked and
    // refused.
    typeText("500");
    EXPECT_NE(complaint(), "");
    EXPECT_EQ(control->Text(), "5");
}

TEST_F(NumberEdit, ARefusalByTheOwnerRestoresTheEntry)
{
    setRange(0, 10);
    bool passes = false;
    control->OnPerformCheck = [&](QWidget *, bool &perform, bool &result) {
        // Switches off the built-in range check, so 99 brings up no message box although the
        // maximum is 10.
        perform = false;
        // Answers false the first time and true from then on. The first lap thus fails here, and
        // the second gets as far as OnExit.
        result = std::exchange(passes, true);
    };
    control->OnExit = [](QWidget *, bool &accept) { accept = false; };
    enter("5");
    for (const char *refuser : {"OnPerformCheck", "OnExit"}) {
        typeText("99");
        pressKey(Qt::Key_Return);
        EXPECT_EQ(control->Text(), "5") << refuser;
        EXPECT_EQ(active(), control) << refuser;
    }
}

} // namespace
