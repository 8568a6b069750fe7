/*
 * Checks how window positions are stored under a name and given back to a form. FakeForm replaces
 * a real window: the settings read its bounds, placement and desktop and write to its plain
 * fields, which the tests then compare. A closing form fills an entry and a fresh one is opened
 * from it, so a value left over from the first cannot hide a failure.
 */
#include "foundation/settings/qv_windows_config.h"
#include "support/test.h"

namespace {

class FakeForm : public FormGeometry {
public:
    QRect bounds() const override { return rect; }
    // setSize keeps the corner and moveTopLeft keeps the size, so the two calls may come in either
    // order.
    void resize(QSize size) override { rect.setSize(size); }
    void move(QPoint topLeft) override { rect.moveTopLeft(topLeft); }
    void setWindowState(QV_window_config::TWindowState value) override { state = value; }
    std::optional<Placement> placement() const override { return Placement{restored, state}; }
    QRect desktop() const override { return {-1000, 0, 3000, 1000}; }

    QRect rect{10, 20, 300, 200};
    QRect restored{1, 2, 130, 140};
    QV_window_config::TWindowState state = QV_window_config::wsNormal;
};

} // namespace

TEST(WindowsConfig, RestoresFormsWithinReach)
{
    // A form may leave the desktop until 100 pixels remain: the right limit is 2000 - 100 = 1900,
    // the left one -1000 - 400 + 100 = -1300. The second row lies so near the largest int that its
    // right edge is only 147 below it.
    const std::pair<QRect, QRect> cases[] = {
        {{50, 60, 400, 300}, {50, 60, 400, 300}},
        {{2'147'480'000, 5000, 3500, 300}, {1900, 900, 3500, 300}},
        {{-9000, -9000, 400, 300}, {-1300, -200, 400, 300}},
    };
    QV_windows_config windows;
    for (const auto &[stored, expected] : cases) {
        FakeForm closing;
        closing.rect = stored;
        windows.destruct_form("form", closing, "data");
        FakeForm opening;
        // Names are case-sensitive, so this finds no entry and answers with empty data.
        EXPECT_EQ(windows.construct_form("FORM", opening), "");
        EXPECT_EQ(windows.construct_form("form", opening), "data");
        EXPECT_EQ(opening.rect, expected);
    }
    // An empty name stores nothing, and the three rounds above reuse one entry.
    windows.destruct_form("", FakeForm());
    EXPECT_EQ(windows.count(), 1);
}

TEST(WindowsConfig, StoresTheRestoredBoundsOfMinimisedAndMaximisedForms)
{
    using enum QV_window_config::TWindowState;
    // A minimised form is stored as normal, so it does not reopen minimised.
    for (const auto &[state, expected] : {std::pair{wsMinimized, wsNormal}, {wsMaximized, wsMaximized}}) {
        FakeForm closing;
        closing.state = state;
        QV_window_config window;
        window.set(closing);
        FakeForm opening;
        window.get(opening);
        EXPECT_EQ(opening.rect, closing.restored);
        EXPECT_EQ(opening.state, expected);
    }
}

TEST(WindowsConfig, MainWindowIsTheFirstItem)
{
    QV_windows_config windows;
    FakeForm form;
    form.state = QV_window_config::wsMaximized;
    windows.construct_main(form);
    // With nothing stored the bounds stay untouched, but the state is still reset to normal.
    EXPECT_EQ(form.rect, FakeForm().rect);
    EXPECT_EQ(form.state, QV_window_config::wsNormal);

    const QByteArray id = "Okno g\xB3\xF3wne";
    windows.destruct_main(form);
    ASSERT_NE(windows.find_item(id), nullptr);
    EXPECT_EQ(windows.find_item(id)->Width, 300);

    windows.remove_item(id);
    // Once removed, the entry is not created again by closing the main window.
    windows.destruct_main(form);
    EXPECT_EQ(windows.count(), 0);
}
