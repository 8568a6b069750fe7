// No user reads a text key.
#include "support/files.h"
#include "support/gui/menus.h"
#include "ui/end_to_end.h"

#include <QDirIterator>
#include <QMenu>
#include <QRegularExpression>

using namespace testing;

namespace {

// Returns what the first group captured in each match, so the pattern needs a group. The multiline
// option lets ^ match at the start of every line, not just of the text.
QStringList matchesIn(const QString &text, const QString &pattern)
{
    QStringList found;
    for (const auto &match : QRegularExpression(pattern, QRegularExpression::MultilineOption).globalMatch(text))
        found << match.captured(1);
    return found;
}

TEST(Texts, EveryKeyInTheSourcesHasExactlyOneText)
{
    // The final dot asks for at least one character after the equals sign, so a key with an empty
    // text counts as missing.
    const QStringList keys = matchesIn(test::readFile(test::sourcePath("data/lang.en")), R"(^([\w.]+)=.)");
    for (const QString &key : keys)
        EXPECT_EQ(keys.count(key), 1) << key.toStdString();

    QStringList kinds;
    for (const QString &key : keys)
        kinds << key.section(u'.', 0, 0);
    kinds.removeDuplicates();
    // A quoted literal counts as a key only if it starts with the first part of a known one: with
    // a key "menu.open", "menu.close" is checked but "other.close" is passed over.
    const QString keyLiteral = "\"((?:" + kinds.join(u'|') + R"re()\.\w[\w.]*)")re";

    QStringList used;
    QDirIterator files(test::sourcePath("src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        used << matchesIn(test::readFile(files.next()), keyLiteral);
    // Without this, a wrong folder or pattern would find no keys and the test would pass on
    // nothing.
    EXPECT_GT(used.size(), 200);
    used.removeIf([&](const QString &key) { return keys.contains(key); });
    EXPECT_THAT(used, IsEmpty());
}

using WindowTexts = test::EndToEnd;

TEST_F(WindowTexts, NoWindowShowsAKeyOrLacksAnIcon)
{
    openSample();
    QWidget &window = openMainWindow();
    const auto actions = window.actions();
    EXPECT_THAT(actions, SizeIs(43));
    for (const QAction *action : actions)
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();

    test::trigger(window, "actionExpandTreeOneLevel");
    // A menu makes its entries when it opens.
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        // Unlike exec(), popup() returns at once, so the menu can be closed on the next line with
        // its entries made.
        menu->popup({});
        menu->close();
    }
    EXPECT_THAT(test::rawKeysIn(window), IsEmpty());

    test::trigger(window, "actionEditGroups");
    // Another row has to be current before the second command, so that it opens a second editor
    // beside the first.
    test::GridView(test::child(window, "grid")).click(11, 1);
    test::trigger(window, "actionEditGroups");
    EXPECT_THAT(test::forms("formEditGroup"), SizeIs(2));
    for (QWidget *editor : test::forms("formEditGroup"))
        EXPECT_THAT(test::rawKeysIn(*editor), IsEmpty());
}

} // namespace
