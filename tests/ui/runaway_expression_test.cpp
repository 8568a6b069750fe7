// Regular expressions at their limits: one that would run away, in a group, its editor and the library window's filter,
// and a fair one over a name too long for it.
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

/// A model made for one group, which is read from a selectors file.
class ExpressionOverAModel : public test::Editor {
protected:
    void open(host::Model model, const QString &rules)
    {
        ASSERT_TRUE(workspace.open(std::move(model)));
        test::writeFile(file, ("<SelectorsFile Version='1'><Selectors><Selector Name='G'><Include Type='Or'>" + rules +
                               "</Include></Selector></Selectors></SelectorsFile>")
                                  .toUtf8());
        host.project.setModified(false);
        test::answerFileDialog(file);
        run("actionOpenFile");
    }

    QString count() { return grid().text(grid().rowOf(Name, "G"), Count); }

    const QString file = scratchPath("expression.selectors");
};

/// Matching takes "ab" and never needs the expression for a door, whose name makes it run away.
class ColoredRunawayExpression : public ExpressionOverAModel {
protected:
    ColoredRunawayExpression()
    {
        host::Model model;
        wall = model.addObject({.entity = "IfcWall", .name = "ab"});
        for (int i = 0; i < 50; ++i)
            doors.insert(model.addObject({.entity = "IfcDoor", .name = QString(40, u'a') + "c"}));
        // Blue for the doors and red for the expression; a file stores red in the lowest byte.
        open(std::move(model), "<Entity Operation='Equal'><Color Color='4294901760'/><Value>IfcDoor</Value></Entity>"
                               "<Name Operation='RegularExpression'><Color Color='4278190335'/><Value>" +
                                   QString("(a*)*").repeated(20) + "b</Value></Name>");
    }

    host::ObjectId wall = 0;
    Ids doors;
};

TEST_F(ColoredRunawayExpression, LeavesTheGroupOnlyTheDoors)
{
    EXPECT_EQ(count(), "50");
}

TEST_F(ColoredRunawayExpression, GivesNoObjectItsColourInTheEditor)
{
    edit("G");
    command("actionUpdateColors");
    EXPECT_EQ(colored(), doors);
    EXPECT_FALSE(host.view.state(wall).fill.has_value());
}

TEST_F(ExpressionOverAModel, AFairExpressionGoesOnPastANameTooLongForIt)
{
    host::Model model;
    Ids names{model.addObject({.entity = "IfcWall", .name = "ab"})};
    model.addObject({.entity = "IfcWall", .name = QString(50'000, u'x')});
    names.insert(model.addObject({.entity = "IfcWall", .name = "cd"}));
    open(std::move(model), "<Name Operation='RegularExpression'><Value>(.)*</Value></Name>");
    EXPECT_EQ(count(), "2");

    edit("G");
    command("actionShowMatched");
    EXPECT_EQ(tab(), "Include (2)");
    EXPECT_EQ(visible(), names);
}

/// At least `length` characters of a few words, in an order that does not repeat soon and begins at `start`.
QString prose(qsizetype length, int start = 0)
{
    const QStringList words{"the", "wall", "by", "a", "door", "of", "fire", "faces", "stair", "and", "roof"};
    QString text;
    for (int word = start; text.size() < length; ++word)
        text += words[(word * word + start) % words.size()] + u' ';
    return text;
}

TEST_F(ExpressionOverAModel, AFairExpressionAnswersEveryNameButOneTooCostlyForIt)
{
    // Walls and doors but nothing after them: the expression's cost grows with the square of the text's length.
    const QString costly = prose(20'000);
    for (const bool longNameFirst : {true, false}) {
        host::Model model;
        if (longNameFirst)
            model.addObject({.entity = "IfcWall", .name = costly});
        Ids names{model.addObject({.entity = "IfcDoor", .name = "door to the smoke lobby"})};
        for (int i = 0; i < 2'000; ++i)
            model.addObject({.entity = "IfcWall", .name = "wall " + QString::number(i)});
        names.insert(model.addObject({.entity = "IfcWall", .name = "wall by the escape stair"}));
        if (!longNameFirst)
            model.addObject({.entity = "IfcWall", .name = costly});
        open(std::move(model),
             "<Name Operation='RegularExpression'><Value>.*(wall|door).*(smoke|escape).*</Value></Name>");
        EXPECT_EQ(count(), "2") << longNameFirst;

        edit("G");
        command("actionShowMatched");
        EXPECT_EQ(tab(), "Include (2)") << longNameFirst;
        EXPECT_EQ(visible(), names) << longNameFirst;
        click("buttonClose");
    }
}

TEST_F(ExpressionOverAModel, ARunawayExpressionThatFillsTheEnginesMemoryIsGivenUp)
{
    // On each long description the expression fills the memory that the engine allows a match; the short one it
    // would match is then matched no more, and the rule's neighbour keeps its door.
    host::Model model;
    model.addObject({.entity = "IfcSlab", .description = "a x"});
    for (int i = 0; i < 100; ++i)
        model.addObject({.entity = "IfcWall", .description = prose(1000, i)});
    const host::ObjectId door = model.addObject({.entity = "IfcDoor"});
    open(std::move(model), R"(<Description Operation='RegularExpression'><Value>(\w+\s?)*x</Value></Description>)"
                           "<Entity Operation='Equal'><Value>IfcDoor</Value></Entity>");
    EXPECT_EQ(count(), "1");
    edit("G");
    command("actionShowMatched");
    EXPECT_EQ(visible(), Ids{door});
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
