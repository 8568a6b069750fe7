// Editing rules in the real module.
#include "ui/editor/editor_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTreeWidget>
#include <QWindow>

using namespace testing;
using test::pressKey;
using test::typeText;

namespace {

// Adds helpers that work the grid's drop-down cells as a user would, with clicks and keys. Row 0
// is the heading, and the last row is the one that adds a rule.
class RuleEditor : public test::Editor {
protected:
    enum Column { Hint, Rule, Operation, Value, Swatch, WithChildren, Active };

    static QComboBox &combo(int column)
    {
        // Rule, Operation and Value must stay columns 1 to 3, because the column number picks the
        // name here. Other columns have no list.
        return test::child<QComboBox>(page(), QStringList{"comboType", "comboOperation", "comboValue"}.at(column - 1));
    }

    /// A click on the current cell opens its editor.
    static QComboBox &open(int row, int column)
    {
        // On another cell the first click may only make it current, and the second then opens it.
        // A list that is already visible gets no click.
        for (int clicks = 0; clicks < 2 && !combo(column).isVisible(); ++clicks)
            rows().click(row, column);
        EXPECT_TRUE(combo(column).isVisible());
        return combo(column);
    }

    static QStringList itemsOf(const QComboBox &list)
    {
        QStringList items;
        for (int index = 0; index < list.count(); ++index)
            items << list.itemText(index);
        return items;
    }

    static void pick(int row, int column, const QString &item)
    {
        QComboBox &list = open(row, column);
        // The Value cell also takes typed text, so opening it does not drop its list; F4 does, and
        // Return at the end commits the choice. The other two drop their list at once.
        if (column == Value)
            pressKey(Qt::Key_F4);
        const QModelIndex index = list.model()->index(list.findText(item), 0);
        ASSERT_TRUE(index.isValid()) << item.toStdString();
        // An item outside the viewport cannot be clicked, so it is scrolled in before its
        // rectangle is taken.
        list.view()->scrollTo(index);
        QTest::mouseClick(list.view()->viewport(), Qt::LeftButton, {}, list.view()->visualRect(index).center());
        test::showActive(editor());
        if (column == Value)
            pressKey(Qt::Key_Return);
    }

    static void press(std::initializer_list<Qt::Key> keys)
    {
        for (const Qt::Key key : keys) {
            pressKey(key);
            // Offscreen, a list that has closed stays the active window.
            if (!QApplication::activePopupWidget() && isOpen())
                test::showActive(editor());
        }
    }

    Ids windows() const
    {
        const auto ids = objectsOf("IfcWindow");
        return {ids.begin(), ids.end()};
    }
};

TEST_F(RuleEditor, AGroupIsMadeByMouse)
{
    add();
    pick(1, Operation, "equals");
    pick(1, Value, "IfcWindow");
    command("actionShowMatched");
    EXPECT_EQ(visible(), windows());
    EXPECT_EQ(tab(), QString("Include (%1)").arg(windows().size()));

    test::answerColorDialog(0xFF2040FF);
    command("actionAssignColor");
    command("actionUpdateColors");
    EXPECT_EQ(colored(), windows());
    command("actionRestoreDefaultColors");
    EXPECT_THAT(colored(), IsEmpty());

    pick(2, Rule, "AND");
    // The rules have changed since the count was taken, so it is gone from the tab.
    EXPECT_EQ(tab(), "Include");
    pick(3, Rule, "Property");
    pick(4, Operation, "equals");
    pick(4, Value, "Pset_DoorCommon");
    // With a set chosen in row 4, the name list offers just the properties of that set.
    EXPECT_THAT(itemsOf(open(5, Value)), AllOf(Contains("IsExternal"), Not(Contains("LoadBearing"))));
    pick(5, Value, "IsExternal");
    // The Property spreads over its own row and three parts. The empty row is the open place in
    // the AND group, which has one member so far.
    EXPECT_THAT(rows().column(Rule),
                ElementsAre("Entity", "AND", "Property", "Set", "Name", "Value", "", "+ Add a rule"));
    command("actionSelect");
    // Top-level rules are alternatives: the first finds the windows, the property in the group
    // adds the doors.
    EXPECT_EQ(selected(), doorsAndWindows());

    pages().setCurrentIndex(1);
    EXPECT_FALSE(test::isEnabled(page(), "actionUpdateColors"));
    pick(1, Rule, "Entity");
    open(1, Value);
    // The spaces must be trimmed for the rule to match. OK is clicked with the cell still open, so
    // that click has to commit the text as well. Taking the windows out leaves the doors.
    typeText("  IfcWindow ");
    click("buttonOk");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(grid().text(grid().rowOf(Name, "New group"), Count), QString::number(objectsOf("IfcDoor").size()));
}

TEST_F(RuleEditor, AGroupIsMadeByKeyboard)
{
    add();
    typeText("Openings");
    // The name field has the focus at first. Three tabs lead to the grid, Right to the operation,
    // and F2, Down and Return choose from its list.
    press({Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Right, Qt::Key_F2, Qt::Key_Down, Qt::Key_Return});
    typeText("IfcWindow");
    press({Qt::Key_Return, Qt::Key_Down, Qt::Key_Home, Qt::Key_E, Qt::Key_Return, Qt::Key_Right});
    typeText("IfcDoorx");
    // Inside an open cell these keys edit the text: Left steps before the x and Delete takes it
    // away, leaving "IfcDoor". Neither may change the cell or remove the row.
    press({Qt::Key_Left, Qt::Key_Delete});
    // Moves the door rule above the window rule and commits the open cell. The moved row stays the
    // current one.
    pressKey(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_THAT(rows().column(Value), ElementsAre("IfcDoor", "IfcWindow", ""));
    EXPECT_EQ(rows().currentRow(), 1);

    pressKey(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(visible(), doorsAndWindows());
    // Inserts a row without a type above the current one. It matches nothing and must not keep
    // Return from closing the editor.
    press({Qt::Key_Insert});
    EXPECT_THAT(rows().column(Rule), ElementsAre("", "Entity", "Entity", _));
    press({Qt::Key_Return});
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(grid().text(grid().rowOf(Name, "Openings"), Count), QString::number(doorsAndWindows().size()));

    // The row without a type is copied, and left out of the file.
    EXPECT_TRUE(stored().contains("Openings"));
    edit("Openings");
    rows().click(1, Hint);
    press({Qt::Key_Delete});
    EXPECT_THAT(rows().column(Rule), ElementsAre("Entity", "Entity", _));
    press({Qt::Key_Escape});
    EXPECT_FALSE(isOpen());
}

TEST_F(RuleEditor, ARealModelFillsTheListsAndGivesTheCounts)
{
    const QString model = test::modelPath("LargeBuilding.ifc");
    // The model is optional, so a checkout without it skips the test instead of failing.
    if (!QFile::exists(model))
        GTEST_SKIP() << "LargeBuilding.ifc is not there";
    ASSERT_TRUE(workspace.open(model));
    test::settle();

    add();
    pick(1, Operation, "equals");
    pick(1, Value, "IfcWindow");
    command("actionShowMatched");
    EXPECT_EQ(tab(), "Include (42)");

    pick(2, Rule, "AND");
    rows().click(1, Hint);
    // Moving down from just above an open group enters it, so the Entity becomes its first member.
    // The open place is then row 3, where Level goes.
    command("actionMoveDown");
    pick(3, Rule, "Level");
    pick(3, Value, "Level: Level 1");
    EXPECT_THAT(rows().column(Rule), ElementsAre("AND", "Entity", "Level", _));
    command("actionShowMatched");
    // Both members must hold now, which cuts the 42 windows to the 28 on that level.
    EXPECT_EQ(tab(), "Include (28)");

    // The colour goes on the group's own row, so it covers exactly what the whole group matches.
    rows().click(1, Hint);
    test::answerColorDialog(0xFF2040FF);
    command("actionAssignColor");
    command("actionUpdateColors");
    EXPECT_EQ(colored(), visible());

    pages().setCurrentIndex(1);
    pick(1, Rule, "Name");
    pick(1, Value, "M_Fixed:0915 x 1830mm:353953");
    click("buttonOk");
    // The exclude rule names one of the 28 windows, leaving 27.
    EXPECT_EQ(grid().text(grid().rowOf(Name, "New group"), Count), "27");
}

TEST_F(RuleEditor, VisitsAndEscapeChangeNothing)
{
    // Taken before the first visit, so that the text can be compared byte for byte at the end.
    const QByteArray before = stored();
    edit("Doors and windows");
    for (const int column : {Rule, Operation, Value}) {
        open(1, column);
        // Confirming the entry that is already chosen must not count as a change.
        press({Qt::Key_Return});
        open(2, column);
        // Escape has to drop the browsed entry and close the list only, not the editor behind it.
        press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape});
        ASSERT_TRUE(isOpen());
        EXPECT_EQ(rows().currentRow(), 2);
    }
    // This is the row that adds a rule. Return without a choice must add nothing.
    open(3, Rule);
    press({Qt::Key_Return});
    // Sent directly because rows().click uses the left button. A right click on the Active box
    // must not toggle it.
    QTest::mouseClick(test::child<QAbstractScrollArea>(page(), "grid").viewport(), Qt::RightButton, {},
                      rows().cellRect(1, Active).center());
    click("buttonOk");
    EXPECT_FALSE(host.project.isModified());
    EXPECT_EQ(stored(), before);
}

TEST_F(RuleEditor, TheClickThatOpensAListLeavesItOpen)
{
    add();
    // Through the window, so that Qt hands the release to the open list.
    const QWidget &cells = *test::child<QAbstractScrollArea>(page(), "grid").viewport();
    // The window takes coordinates of its own, so the cell's centre is mapped from the viewport.
    // The press opens the list under the pointer, and the release that follows must neither pick
    // an entry nor close it.
    const QPoint point = cells.mapTo(&editor(), rows().cellRect(1, Rule).center());
    QTest::mouseClick(editor().windowHandle(), Qt::LeftButton, {}, point);
    test::settle();
    EXPECT_TRUE(combo(Rule).view()->isVisible());
}

TEST_F(RuleEditor, BothWithChildrenFlagsFollowTheBox)
{
    // An empty project makes sure that the flags found below come from this group.
    run("actionNewFile");
    add();
    rows().click(1, WithChildren);
    pick(1, Rule, "Name");
    rows().click(1, WithChildren);
    click("buttonOk");
    // The one box is stored in two attributes that differ in case, one on the rule and one on its
    // colour.
    EXPECT_THAT(stored().toStdString(),
                AllOf(HasSubstr(R"(<Name withChildren="true")"), HasSubstr(R"(<Color WithChildren="true")")));
}

TEST_F(RuleEditor, TheExcludeKeepsItsColourAndWithChildrenColumnsInSight)
{
    edit("Concrete above ground");
    pages().setCurrentWidget(&test::child(editor(), "sheetExclude"));
    test::settle();
    for (const int column : {Swatch, WithChildren})
        EXPECT_GT(rows().cellRect(1, column).width(), 0) << column;

    // Collects the columns whose entry has no check box, which are those the user cannot hide. The
    // callback is set first because the action blocks until the dialog closes.
    QStringList locked;
    test::onNextDialog([&](QWidget &dialog) {
        const auto &list = test::child<QTreeWidget>(dialog, "list");
        for (int index = 0; index < list.topLevelItemCount(); ++index) {
            if (!(list.topLevelItem(index)->flags() & Qt::ItemIsUserCheckable))
                locked << list.topLevelItem(index)->text(1);
        }
        static_cast<QDialog &>(dialog).reject();
    });
    test::child<QAction>(rows().widget(), "itemChooseColumns").trigger();
    EXPECT_THAT(locked, IsSupersetOf({text("column.Color"), text("column.WithChildren")}));
}

TEST_F(RuleEditor, ResetAsksFirst)
{
    edit("Doors and windows");
    // Four rows are the heading, two rules and the row that adds one. No leaves them; Yes leaves a
    // single rule, so three, and clears the name.
    for (const auto &[answer, count] : {std::pair{QMessageBox::No, 4}, {QMessageBox::Yes, 3}}) {
        test::answerBox(answer);
        test::trigger(editor(), "actionReset");
        EXPECT_EQ(rows().rowCount(), count);
    }
    EXPECT_EQ(test::child<QLineEdit>(editor(), "editName").text(), "");
}

TEST_F(RuleEditor, OfTwoEditorsOneIsCancelledAndOneCommitted)
{
    edit("Doors and windows");
    QWidget &first = editor();
    run("actionEditGroups");
    // Editing a group that is already open brings back its window instead of making a second one.
    ASSERT_EQ(&editor(), &first);
    command("actionRemove");
    run("actionAddGroup");
    // With two editors open, editor() would throw, so the windows are told apart by address.
    const QList<QWidget *> both = test::forms("formEditGroup");
    ASSERT_THAT(both, SizeIs(2));

    test::trigger(*both.at(both.front() == &first ? 1 : 0), "actionClose");
    test::trigger(first, "actionOk");
    // The cancelled new group has left no entry, while the removal in the other editor was kept
    // and only the windows are counted.
    EXPECT_EQ(names(), sampleGroups);
    EXPECT_EQ(grid().text(2, Count), QString::number(windows().size()));
}

TEST_F(RuleEditor, AnAddedModelRenewsTheListsAndKeepsWhatWasTyped)
{
    add();
    typeText("Half");
    // Goes straight into the host's model, so the editor learns of the entity and its property
    // only when a model is added.
    const host::ObjectId gate = host.model.addObject({.entity = "IfcGate"});
    host.model.addProperties(gate, "Extra", {host::text("Zest", "much")});
    const QString added = test::sourcePath("samples/office.ifc");
    workspace.add(added);
    EXPECT_THAT(itemsOf(open(2, Rule)), Contains("Zest"));
    // Now the list of row 2 is still open, so this refresh meets a list in use.
    workspace.add(added);
    test::showActive(editor());
    EXPECT_THAT(itemsOf(open(1, Value)), Contains("IfcGate"));
    click("buttonOk");
    EXPECT_EQ(names().back(), "Half");
}

TEST_F(RuleEditor, AnEditorMayGoWhileItsListsAndDialogsAreOpen)
{
    for (const char *action : {"actionAssignColor", "actionSave", "actionLoad", "actionReset"}) {
        edit("Frame");
        test::onNextDialog([this](QWidget &dialog) {
            // The reported load closes the editor and may destroy the dialog with it, so it is
            // touched again only if it still exists.
            const QPointer<QWidget> alive = &dialog;
            workspace.reportModelLoad();
            test::settle();
            if (alive)
                static_cast<QDialog &>(dialog).accept();
        });
        // Some of these actions belong to the page and others to the window, so the page is asked
        // first.
        test::trigger(page().findChild<QAction *>(action) ? page() : editor(), action);
        EXPECT_FALSE(isOpen()) << action;
    }

    edit("Frame");
    open(1, Rule);
    pressKey(Qt::Key_Down);
    workspace.reportModelLoad();
    test::settle();
    EXPECT_FALSE(isOpen() || QApplication::activePopupWidget());

    edit("Doors and windows");
    open(1, Value);
    typeText("x");
    pressKey(Qt::Key_F4);
    // Reloads the plugin with a half-typed value and its list open. Neither may survive the module
    // that made them.
    restart();
    EXPECT_FALSE(isOpen() || QApplication::activePopupWidget());

    // Closed, but not yet destroyed.
    openMainWindow();
    add();
    editor().close();
    restart();
    EXPECT_THAT(hostWindow.findChildren<QDialog *>(), IsEmpty());
}

TEST_F(RuleEditor, ALongValueListIsFilledInOneGo)
{
    constexpr int count = 20'000;
    host::Model model;
    for (int index = 0; index < count; ++index)
        model.addObject({.entity = "IfcWall", .name = QString::number(index)});
    ASSERT_TRUE(workspace.open(std::move(model)));
    add();
    pick(1, Rule, "Name");

    int changes = 0;
    // The list outlives these local variables. The receiver is declared after the counter and so
    // goes first, which cuts the connections before the counter is gone.
    QObject receiver;
    QObject::connect(combo(Value).model(), &QAbstractItemModel::rowsInserted, &receiver, [&] { ++changes; });
    QObject::connect(combo(Value).model(), &QAbstractItemModel::modelReset, &receiver, [&] { ++changes; });
    EXPECT_EQ(open(1, Value).count(), count);
    // One reset or one insertion of the whole range is fine. Filling row by row would signal
    // 20,000 times.
    EXPECT_EQ(changes, 1);
}

} // namespace
