// A regular expression that would run away, in a group and its editor, and as the library window's filter.
#include "engine/objects/info.h"
#include "engine/predicate/selector.h"
#include "support/files.h"
#include "support/plugin.h"
#include "ui/editor/editor_fixture.h"
#include "ui/library/form_library.h"
#include "ui/settings.h"

#include <QDir>
#include <QLineEdit>

using namespace testing;
using predicate::Selector;
using test::scratchPath;

namespace {

const QString runaway = QString("(a*)*").repeated(2000) + "b";

class RunawayExpression : public test::Editor {
protected:
    RunawayExpression()
    {
        const auto rule = [](const QString &entity, const QString &expression) {
            return "<Selector Name='" + entity + "'><Include Type='Or'><Name Operation='RegularExpression'><Value>" +
                   expression + "</Value></Name><Entity Operation='Equal'><Value>" + entity +
                   "</Value></Entity></Include></Selector>";
        };
        test::writeFile(file, ("<SelectorsFile Version='1'><Selectors>" + rule("IfcWindow", runaway) +
                               rule("IfcNothing", runaway) + rule("IfcNone", "[") + "</Selectors></SelectorsFile>")
                                  .toUtf8());
        host.project.setModified(false);
        test::answerFileDialog(file);
        run("actionOpenFile");
    }

    QString countOf(const QString &group) { return grid().text(grid().rowOf(Name, group), Count); }

    const QString file = scratchPath("runaway.selectors");
};

TEST_F(RunawayExpression, MatchesNothingAndLeavesTheOtherRulesTheirObjects)
{
    EXPECT_EQ(countOf("IfcWindow"), QString::number(objectsOf("IfcWindow").size()));
    EXPECT_EQ(countOf("IfcNothing"), "0");
    EXPECT_EQ(countOf("IfcNone"), "0");

    edit("IfcWindow");
    command("actionShowMatched");
    EXPECT_EQ(tab(), QString("Include (%1)").arg(objectsOf("IfcWindow").size()));
    click("buttonClose");

    // As an expression that does not compile.
    for (const QString group : {"IfcNone", "IfcNothing"}) {
        edit(group);
        command("actionShowMatched");
        EXPECT_EQ(tab(), "Include (0)") << group.toStdString();
        EXPECT_THAT(visible(), IsEmpty());
        click("buttonClose");
    }
}

TEST(RunawayFilter, HidesTheNamesItRunsAwayOnAndFindsTheOthers)
{
    test::LoadedPlugin plugin;
    Settings settings{scratchPath("settings.xml")};
    QDir().mkpath(scratchPath("system"));
    QDir().mkpath(scratchPath("user"));
    const auto rowsWith = [&](const QString &name) {
        Selector item;
        item.name = name;
        EXPECT_TRUE(item.saveToFile(scratchPath("user/" + item.getGuidString() + ".selector")));
        library::Library<Selector> selectors(objectsInfo);
        selectors.load(scratchPath("system"), scratchPath("user"), "selector");
        library::TformLibrary<Selector> window(nullptr, selectors, settings);
        test::showActive(window);
        test::child<QLineEdit>(window, "editFilter").setText(runaway);
        return test::GridView(test::child(window, "grid")).column(1).join(u'|');
    };
    const QString matched = QString("(a)").repeated(2000) + "b";
    EXPECT_EQ(rowsWith(QString("(a)").repeated(50)), "No data");
    EXPECT_EQ(rowsWith(matched), "My library|" + matched);
}

} // namespace
