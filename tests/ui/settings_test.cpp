/*
 * Takes one settings file through three lifetimes of the persistent object: untouched defaults,
 * changed values, and a fresh object that must read the changes back. The first two sit in their
 * own scopes because the values have to be in the file before the next step reads it.
 */
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"
#include "ui/settings.h"

namespace {

TEST(Settings, SurviveARunAndLeaveDefaultsOutOfTheFile)
{
    const QString path = test::scratchPath("new/settings.xml");
    {
        const Persistent<Settings> settings(path);
        EXPECT_TRUE(settings.filterHighlightResults);
        EXPECT_EQ(settings.nonMatchingObjectsColor, 0xFF404040);
    }
    for (const char *name : {"filter", "autoView", "nonMatching"})
        EXPECT_FALSE(test::readFile(path).contains(name)) << name;

    {
        Persistent<Settings> settings(path);
        settings.filterHighlightResults = false;
        settings.autoViewColorObjects = true;
        // With its top bit set, this value exceeds a signed 32-bit integer, so it must come back
        // from the file as unsigned.
        settings.nonMatchingObjectsColor = 0x80FF0001;
        settings.getQuickAccessToolBarButtons()->setValue("buttonOpenFile", "0");
        QV_windows_config windows;
        windows.add()->Id = "form";
        windows.item(0)->Width = 640;
        settings.set_windows_config(windows);
        // Handing the object its own configuration must not empty it: the form is still looked up
        // after the reload.
        settings.set_windows_config(*settings.get_windows_config());
        // The names differ only in case, and both must stay, the last added first.
        for (const char *name : {"/a/Ż.sel", "/a/ż.sel"})
            settings.getLastLoadedFiles()->AddValue(name);
        platform::StringList many;
        // Twelve entries go in and the first ten, a to j, come back.
        many.setStrings(QString("a b c d e f g h i j k l").split(u' '));
        settings.setLastAppendedFiles(many);
    }
    Persistent<Settings> settings(path);
    EXPECT_FALSE(settings.filterHighlightResults);
    EXPECT_TRUE(settings.autoViewColorObjects);
    EXPECT_EQ(settings.nonMatchingObjectsColor, 0x80FF0001);
    EXPECT_EQ(settings.getQuickAccessToolBarButtons()->value(u"buttonOpenFile"), "0");
    EXPECT_EQ(settings.get_windows_config()->find_item("form")->Width, 640);
    EXPECT_THAT(settings.getLastLoadedFiles()->strings(), testing::ElementsAre("/a/ż.sel", "/a/Ż.sel"));
    EXPECT_EQ(settings.getLastAppendedFiles()->strings().join(""), "abcdefghij");
}

} // namespace
