// The library window on its own, over a library in the scratch folder.
#include "controls/grids/qv_tree_grid.h"
#include "engine/objects/info.h"
#include "engine/predicate/selector.h"
#include "support/files.h"
#include "support/gui/menus.h"
#include "support/plugin.h"
#include "ui/end_to_end.h"
#include "ui/library/form_library.h"
#include "ui/settings.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QMenu>

using namespace testing;
using predicate::Selector;
using test::pressKey;
using test::scratchPath;

namespace {

/// Built in: Slabs. The user's: Doors {Door, Wall type A}, Wall {Parapet}, and "beam" in no group.
class LibraryWindow : public Test {
protected:
    // Unscoped, so that the names serve directly as the grid's column numbers.
    enum Column { Check, Name, Date };

    // Only writes files; nothing is read until open(), so a test can add selectors or replace the
    // groups first.
    LibraryWindow()
    {
        QDir().mkpath(scratchPath("user"));
        slabs = store("system", "Slabs");
        door = store("user", "Door");
        store("user", "beam");
        writeGroups({{"Doors", {door, store("user", "Wall type A")}}, {"Wall", {store("user", "Parapet")}}});
        toSave.name = "Mine";
    }

    // The file is named after the guid and the name is kept inside it. The guid is returned
    // because groups refer to their members by it.
    static QString store(const QString &folder, const QString &name)
    {
        Selector item;
        item.name = name;
        QDir().mkpath(scratchPath(folder));
        EXPECT_TRUE(item.saveToFile(scratchPath(folder + '/' + item.getGuidString() + ".selector")));
        return item.getGuidString();
    }

    // Replaces the whole groups file. Names go into the XML as they are, so they must need no
    // escaping, and a group given no guids would still get one empty Guid element.
    static void writeGroups(const std::map<QString, QStringList> &groups)
    {
        QString xml;
        for (const auto &[name, guids] : groups)
            xml += "<Group Name='" + name + "'><Guids><Guid>" + guids.join("</Guid><Guid>") + "</Guid></Guids></Group>";
        test::writeFile(scratchPath("user/groups.xml"), ("<Groups>" + xml + "</Groups>").toUtf8());
    }

    /// Each time from the files, so that what a test sees next is what was stored.
    void open(Selector *itemToSave = nullptr)
    {
        // The window holds a reference to the library, so it has to go before emplace() destroys
        // the old one.
        window.reset();
        selectors.emplace(objectsInfo).load(scratchPath("system"), scratchPath("user"), "selector");
        window.emplace(nullptr, *selectors, settings);
        // With an item to save, the built-in section is left out and the rows start at "My
        // library".
        if (itemToSave)
            window->setItemToSave(*itemToSave);
        test::showActive(*window);
    }

    QV_tree_grid &treeGrid() { return test::child<QV_tree_grid>(*window, "grid"); }
    test::GridView grid() { return test::GridView(treeGrid()); }
    QAbstractButton &button(const QString &name) { return test::child<QAbstractButton>(*window, "button" + name); }
    QLineEdit &edit(const QString &name) { return test::child<QLineEdit>(*window, "edit" + name); }
    QString rows() { return grid().column(Name).join(u'|'); }
    QString current() { return grid().text(grid().currentRow(), Name); }
    // Clicking in the Date column makes the row current without touching its check.
    void choose(const QString &name) { grid().click(grid().rowOf(Name, name), Date); }
    void check(int row) { grid().click(row, Check, Qt::ControlModifier); }
    void check(const QString &name) { check(grid().rowOf(Name, name)); }
    // The groups file has another extension and is not counted; the fixture starts with 4.
    static qsizetype userFiles() { return QDir(scratchPath("user")).entryList({"*.selector"}).size(); }

    void click(const QString &name)
    {
        EXPECT_TRUE(button(name).isEnabled()) << name.toStdString();
        button(name).click();
        test::settle();
    }

    // The names come in the order of this list, whatever the layout of the window, so expected
    // strings have to keep to it.
    QString enabledButtons()
    {
        QStringList names{"Ok", "Group", "MoveToGroup", "Ungroup", "Delete", "Export"};
        names.removeIf([&](const QString &name) { return !button(name).isEnabled(); });
        return names.join(u' ');
    }

    const QString allRows = "Library|Slabs|My library|beam|Doors|Door|Wall type A|Wall|Parapet";
    // Members are destroyed from the bottom up: first the window, then the library it shows, then
    // the settings, and the plug-in last.
    test::LoadedPlugin plugin;
    Settings settings{scratchPath("settings.xml")};
    QString slabs;
    QString door;
    Selector toSave;
    std::optional<library::Library<Selector>> selectors;
    std::optional<library::TformLibrary<Selector>> window;
};

TEST_F(LibraryWindow, TypingInTheGridFiltersAndEnterChooses)
{
    open();
    EXPECT_EQ(rows(), allRows);
    EXPECT_THAT(test::rawKeysIn(*window), IsEmpty());

    pressKey(Qt::Key_Backspace);
    // Neither the Backspace on an empty filter nor the leading space counts: after the x is
    // removed, the rows are those for "wall".
    test::typeText(" wallx");
    EXPECT_EQ(rows(), "No data");
    EXPECT_EQ(enabledButtons(), "");
    pressKey(Qt::Key_Backspace);
    // A group whose name matches brings all its members, hence Parapet under Wall. Doors is there
    // only to hold Wall type A, so Door is missing.
    EXPECT_EQ(rows(), "My library|Doors|Wall type A|Wall|Parapet");
    // Row 3 is Wall type A, after the header, "My library" and "Doors". The match is marked up
    // within the cell text.
    EXPECT_THAT(treeGrid().GetCellText(Name, 3).toStdString(), EndsWith("<sl>Wall</sl> type A"));
    edit("Filter").setText("type");
    EXPECT_THAT(treeGrid().GetCellText(Name, 3).toStdString(), EndsWith("Wall <sl>type</sl> A"));
    edit("Filter").setText("wall");
    click("Highlight");
    EXPECT_EQ(treeGrid().GetCellText(Name, 3), "Wall type A");
    click("CaseSensitive");
    EXPECT_EQ(rows(), "No data");
    EXPECT_TRUE(settings.filterCaseSensitive);

    // In the filter's edit, Delete would act on its text; in the grid it clears the filter.
    window->setActiveControl(&treeGrid());
    pressKey(Qt::Key_Delete);
    EXPECT_EQ(rows(), allRows);
    click("WholeWords");
    test::typeText("Do?r");
    // The question mark stands for one character. Doors is no whole-word match and only holds
    // Door; had it matched itself, Wall type A would be listed too.
    EXPECT_EQ(rows(), "My library|Doors|Door");

    // Enter on a heading chooses nothing and leaves the window open.
    choose("My library");
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    choose("Door");
    pressKey(Qt::Key_Return);
    EXPECT_EQ(window->ModalResult(), mrOk);
    EXPECT_EQ(window->currentItem()->getGuidString(), door);
}

TEST_F(LibraryWindow, AFilterThatTheExpressionEngineGivesUpOnMatchesNothing)
{
    const QString name(60, u'a');
    const QString filter = "*a*a*a*a*a*a*a*a*b";
    // Makes sure that the premise holds: on a name of 60 a's without a b, the search throws
    // instead of returning no match.
    ASSERT_ANY_THROW(utils::createRegex(filter, false, false, false, {})->search(name));
    store("user", name);
    // Has the a's and the closing b that the filter asks for, so it shows that the other items are
    // still matched after the failed one.
    store("user", "zaaaaaaaab");
    open();
    edit("Filter").setText(filter);
    EXPECT_EQ(rows(), "My library|zaaaaaaaab");
}

TEST_F(LibraryWindow, ButtonsFollowTheRowsActedOn)
{
    open();
    // A built-in item can only be chosen, headings offer at most an export, and a user's group can
    // be dissolved, deleted or exported but not chosen.
    for (const auto &[row, enabled] : {std::pair{"Slabs", "Ok"},
                                       {"Library", ""},
                                       {"My library", "Export"},
                                       {"Doors", "Ungroup Delete Export"},
                                       {"Door", "Ok Group MoveToGroup Delete Export"}}) {
        choose(row);
        EXPECT_EQ(enabledButtons(), enabled) << row;
    }
    check("Slabs");
    EXPECT_EQ(enabledButtons(), "Ok");
    check("Wall");
    check("beam");
    // With several rows checked, a button is enabled when one of them would allow it alone:
    // Ungroup comes from Wall, Group from beam.
    EXPECT_EQ(enabledButtons(), "Ok Group MoveToGroup Ungroup Delete Export");
}

TEST_F(LibraryWindow, ChecksGoWhenTheRowsMove)
{
    open();
    check("beam");
    ASSERT_TRUE(treeGrid().IsChecked());
    // The name beam contains an a and stays listed, yet it loses its check because the filter
    // rebuilt the rows.
    edit("Filter").setText("a");
    EXPECT_FALSE(treeGrid().IsChecked());

    check("Parapet");
    treeGrid().setRow(1);
    // Collapsing the top heading moves the rows below it, which drops the check on Parapet as
    // well.
    pressKey(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_FALSE(treeGrid().IsChecked());
}

TEST_F(LibraryWindow, GroupsAreMadeFilledDissolvedAndCollapsedForGood)
{
    open();
    choose("beam");
    test::onNextDialog([](QWidget &dialog) {
        // An ampersand marks a shortcut letter in menus and is special in XML, so the name has to
        // survive both: it is read from the submenu below and from the files after reopening.
        test::child<QLineEdit>(dialog, "inputValue").setText("R&D");
        test::child<QAbstractButton>(dialog, "buttonOk").click();
    });
    pressKey(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(current(), "R&D");

    test::showActive(*window);
    choose("Door");
    test::child<QMenu>(*window, "popupGrid").popup({});
    test::openSubMenu("Move to group");
    EXPECT_THAT(test::menuEntries(), ElementsAre("Doors", "R&D", "Wall"));
    test::chooseMenuEntry("R&D");
    EXPECT_EQ(current(), "R&D");

    test::showActive(*window);
    choose("Wall");
    click("Ungroup");
    choose("Doors");
    pressKey(Qt::Key_Left, Qt::ShiftModifier);
    // Cancel only means that no item was chosen; the changes to the groups have been stored
    // already.
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(window->ModalResult(), mrCancel);

    open();
    // Parapet stands alone since Wall was dissolved, and Wall type A is hidden because Doors is
    // still collapsed.
    EXPECT_EQ(rows(), "Library|Slabs|My library|Doors|Parapet|R&D|beam|Door");
}

TEST_F(LibraryWindow, RenamingKeepsEnterAndEscapeToItself)
{
    open(&toSave);
    const auto rename = [&](const QString &text, Qt::Key key) {
        choose("Doors");
        // The click in choose() left the Date column current, so Left goes back to the name before
        // F2 edits it.
        pressKey(Qt::Key_Left);
        pressKey(Qt::Key_F2);
        ASSERT_TRUE(edit("GroupName").isVisible());
        EXPECT_EQ(edit("GroupName").text(), "Doors");
        edit("GroupName").setText(text);
        pressKey(key);
    };
    // Neither Escape nor a blank name renames: the next call still finds "Doors", both as a row
    // and in the editor.
    rename("Gates", Qt::Key_Escape);
    rename(" ", Qt::Key_Return);
    // The editor gets the name without the filter's highlights.
    edit("Filter").setText("r");
    rename("Wall", Qt::Key_Return);
    EXPECT_TRUE(window->isVisible());
    // Wall is taken by another group, so a number is added.
    EXPECT_EQ(current(), "Wall (1)");
    // The names beam and Wall type A have no r, so the filter is no longer applied after the
    // rename.
    EXPECT_EQ(rows(), "My library|beam|Wall|Parapet|Wall (1)|Door|Wall type A");
}

TEST_F(LibraryWindow, InsertAndReplaceStoreACopyUnderANewGuid)
{
    const qv::Guid first = toSave.guid;
    open(&toSave);
    EXPECT_EQ(edit("SaveName").text(), "Mine");
    // The typed text replaces "Mine" without a click, so the name must have the focus and be
    // selected when the window opens.
    test::typeText("Hatch");
    choose("Door");
    // Enter inserts beside the current item rather than replacing it: Hatch ends up in Doors next
    // to Door.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(window->ModalResult(), mrOk);
    EXPECT_EQ(toSave.name, "Hatch");
    EXPECT_NE(toSave.guid, first);

    open(&toSave);
    edit("SaveName").setText("  ");
    choose("Parapet");
    click("Replace");
    EXPECT_EQ(window->ModalResult(), mrOk);
    // With a blank name, the copy takes the name of the item it replaces.
    EXPECT_EQ(toSave.name, "Parapet");

    open(&toSave);
    EXPECT_EQ(rows(), "My library|beam|Doors|Door|Hatch|Wall type A|Wall|Parapet");
    // The copy has a new guid, so the group has to be updated to keep it as a member in Parapet's
    // place.
    EXPECT_TRUE(selectors->findGroup("Wall")->members().contains(toSave.guid));
    // Hatch makes 4 into 5; the replacement adds one file and removes one.
    EXPECT_EQ(userFiles(), 5);
}

TEST_F(LibraryWindow, AnItemInTwoGroupsIsDeletedOnceAndLosesBothRows)
{
    writeGroups({{"A", {door}}, {"B", {door}}});
    open(&toSave);
    ASSERT_EQ(rows(), "My library|A|Door|B|Door|beam|Parapet|Wall type A");
    // Row 3 is Door under A, while row 6, made current next, is beam. The question names Door, so
    // the check decides and not the current row.
    grid().click(3, Check);
    treeGrid().setRow(6);
    const auto one = test::answerBox(QMessageBox::No);
    click("Delete");
    EXPECT_EQ(one->caption, "Question");
    EXPECT_EQ(one->text, "Delete \"Door\" from the library?");
    EXPECT_EQ(userFiles(), 4);

    // Rows 2 and 5 are group A and the Door under B. B stays although it is now empty, and Door's
    // single file goes: 4 - 1 = 3.
    check(2);
    check(5);
    const auto all = test::answerBox(QMessageBox::Yes);
    click("Delete");
    EXPECT_EQ(all->text, "Delete all that is checked from the library?");
    EXPECT_EQ(rows(), "My library|B|beam|Parapet|Wall type A");
    EXPECT_EQ(userFiles(), 3);
}

TEST_F(LibraryWindow, ABuiltInItemInAGroupIsNeitherReplacedNorExportedNorDestroyed)
{
    // A user's group may list a built-in item. As the built-in section is hidden when saving,
    // choose() finds the row under A.
    writeGroups({{"A", {slabs}}});
    open(&toSave);
    choose("Slabs");
    EXPECT_FALSE(button("Replace").isEnabled());

    std::shared_ptr<const test::SeenBox> warning;
    test::onNextDialog([&](QWidget &dialog) {
        // Set up inside the handler because the file dialog comes first and the warning only after
        // it is accepted.
        warning = test::answerBox(QMessageBox::Ok);
        test::child<QLineEdit>(dialog, "fileNameEdit").setText(scratchPath("none"));
        static_cast<QDialog &>(dialog).accept();
    });
    click("Export");
    EXPECT_EQ(warning->icon, QMessageBox::Warning);
    EXPECT_FALSE(QFile::exists(scratchPath("none.zip")));

    test::answerBox(QMessageBox::Yes);
    click("Delete");
    open();
    // Deleting has only taken Slabs out of A; the item itself is still in the built-in section.
    EXPECT_EQ(rows(), "Library|Slabs|My library|A|beam|Door|Parapet|Wall type A");
}

TEST_F(LibraryWindow, FailuresAreShownAndLoseNothing)
{
    open(&toSave);
    const QString before = rows();
    std::shared_ptr<const test::SeenBox> box;
    // Runs a command that asks for a file, accepts the given path and expects an error box; the
    // box is kept so that the caller can check its text.
    const auto failWithFile = [&](const QString &command, const QString &path) {
        test::onNextDialog([&](QWidget &dialog) {
            box = test::answerBox(QMessageBox::Ok);
            test::child<QLineEdit>(dialog, "fileNameEdit").setText(path);
            static_cast<QDialog &>(dialog).accept();
        });
        click(command);
        EXPECT_EQ(box->icon, QMessageBox::Critical) << command.toStdString();
    };
    // The file exists but is no archive, so the import fails on its content and not on a missing
    // path.
    failWithFile("Import", scratchPath("user/groups.xml"));
    EXPECT_THAT(box->text.toStdString(), HasSubstr("groups.xml"));
    {
        // Ten bytes are too few for an archive or a selector. The block ends the limit before the
        // library is read again.
        const test::FileSizeLimit fullDisk(10);
        choose("Door");
        failWithFile("Export", scratchPath("out.zip"));

        box = test::answerBox(QMessageBox::Ok);
        click("Replace");
        EXPECT_EQ(box->icon, QMessageBox::Critical);
        // A failed replacement keeps the window open, whereas the failed insertion below reports
        // and still closes it with mrOk.
        EXPECT_TRUE(window->isVisible());

        box = test::answerBox(QMessageBox::Ok);
        click("Insert");
        EXPECT_EQ(box->text, "The selector could not be saved in the library.");
        EXPECT_EQ(window->ModalResult(), mrOk);
    }
    open(&toSave);
    // Read afresh from the files, so nothing was lost on disk either.
    EXPECT_EQ(rows(), before);
}

} // namespace
