/*
 * Runs the item library against real folders and archives on disk. The fixture lays out the files
 * but leaves loading to the tests, so that they can first add or damage some. Changes go through
 * shelf, and a second library made by reopened() reads the folders afresh to show what was truly
 * stored. Item changes reach the disk at once, whereas the tests call save() before they look
 * there for changed groups. Expected member lists are in GUID order.
 */
#include "engine/library/library.h"

#include "engine/rules.h"
#include "foundation/archive/zip_file.h"
#include "foundation/archive/zip_write_file.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

#include <QDir>

#include <random>

using predicate::Selector;
using test::readFile;
using test::scratchPath;
using test::writeFile;
using testing::ElementsAre;
using testing::IsEmpty;
using Library = library::Library<Selector>;

namespace {

QString guidText(int number)
{
    // Number 3 gives a first field of A0000003; its letter makes lower and upper case file names
    // really differ.
    return qv::Guid{0xA0000000u + number}.toString();
}

qv::Guid guid(int number)
{
    return *qv::Guid::fromString(guidText(number));
}

QString fileName(int number)
{
    return guidText(number) + ".selector";
}

/// Without a GUID of its own, so that it gets its file's.
QByteArray itemNamed(const QByteArray &name)
{
    return "<Selector Name=\"" + name + "\"/>";
}

QByteArray groupXml(const QByteArray &name, const QStringList &guids)
{
    QByteArray element = "<Group Name=\"" + name + "\" Expanded=\"true\"><Guids>";
    for (const QString &text : guids)
        element += "<Guid>" + text.toLatin1() + "</Guid>";
    return element + "</Guids></Group>";
}

template <class Items>
QStringList namesOf(const Items &items)
{
    QStringList names;
    for (const auto &[key, item] : items) {
        // A container key that drifts from its item's GUID fails here, in whichever test lists the
        // names.
        EXPECT_EQ(key, item->guid);
        names += item->name;
    }
    return names;
}

/// The built-in item 9; the user's items 1 and 2; the groups G {1, 2, 9} and H {1}.
class LibraryTest : public testing::Test {
protected:
    LibraryTest()
    {
        writeFile(builtIn.filePath(fileName(9)), itemNamed("nine"));
        // The odd letter case of these two file names, against the GUIDs as guidText writes them
        // in the groups file, shows that matching ignores case.
        writeFile(user.filePath(fileName(1).toLower()), itemNamed("one"));
        writeFile(user.filePath(fileName(2).toUpper()), itemNamed("two"));
        writeFile(groupsFile, "<Groups>" + groupXml("G", {guidText(1), guidText(2), guidText(9)}) +
                                  groupXml("H", {guidText(1)}) + "</Groups>");
    }

    void load() { shelf.load(builtIn.path(), user.path(), "selector"); }

    // Reads just what is on disk, so a change still held in shelf's memory does not show.
    std::unique_ptr<Library> reopened() const
    {
        auto other = std::make_unique<Library>(objectsInfo);
        other->load(builtIn.path(), user.path(), "selector");
        return other;
    }

    Selector &item(int number) const { return *shelf.userItems().at(guid(number)); }
    QStringList members(const QString &group) const { return namesOf(shelf.findGroup(group)->members()); }
    // Folders and hidden files count too, so a leftover temporary file would show up in
    // comparisons.
    QStringList userFiles() const { return user.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    static std::unique_ptr<Selector> selector(const QString &name, int number)
    {
        auto made = test::selectorOf(name, test::rule<predicate::Name>(predicate::Operation::Match, name));
        made->guid = guid(number);
        made->list.addObject(number);
        return made;
    }

    void writeArchive(std::initializer_list<std::pair<QString, QByteArray>> entries) const
    {
        Zip_Write_File zip(archive, true);
        for (const auto &[name, content] : entries) {
            zip.begin_write_file(name.toUtf8().constData());
            zip.write_file(content.data(), content.size());
        }
        zip.close();
    }

    const QDir builtIn{scratchPath("built-in")};
    // Two levels deep, so that ../ and ../../ from here still end inside the scratch folder.
    const QDir user{scratchPath("deep/user")};
    const QString groupsFile = user.filePath("groups.xml");
    // The inner dot checks that the imported group's name loses only the last suffix.
    const QString archive = scratchPath("Doors.v2.zip");
    Library shelf{objectsInfo};
};

} // namespace

TEST_F(LibraryTest, LoadsItemsByTheirFileNamesAndSkipsTheRest)
{
    writeFile(user.filePath("notes.selector"), itemNamed("notes"));
    writeFile(user.filePath(guidText(3) + ".xml"), itemNamed("three"));
    writeFile(user.filePath(fileName(4)), "<Selector");
    // Its own GUID 6 loses to the 5 in the file name, as item(5) below shows.
    writeFile(user.filePath(fileName(5)), "<Selector Name=\"five\" Guid=\"" + guidText(6).toLatin1() + "\"/>");
    writeFile(user.filePath(fileName(7)), "<html><body Name=\"seven\"/></html>");
    const QString directory = QDir::currentPath();
    load();

    EXPECT_THAT(namesOf(shelf.systemItems()), ElementsAre("nine"));
    EXPECT_THAT(namesOf(shelf.userItems()), ElementsAre("one", "two", "five"));
    EXPECT_THAT(members("G"), ElementsAre("one", "two", "nine"));
    EXPECT_FALSE(item(5).inGroup);
    EXPECT_EQ(QDir::currentPath(), directory);
}

TEST_F(LibraryTest, GroupsForgetOnlyItemsWhoseFilesAreGone)
{
    writeFile(user.filePath(fileName(3)), "damaged");
    writeFile(groupsFile, "<Groups UserExpanded=\"0\">" +
                              groupXml("G", {guidText(4), "junk", guidText(3), guidText(9), guidText(1).toLower()}) +
                              "</Groups>");
    const auto savedGroups = [&](const QStringList &guids) {
        return R"(<?xml version="1.0" encoding="UTF-8"?><Groups SystemExpanded="true" UserExpanded="false">)" +
               groupXml("G", guids) + "</Groups>";
    };
    // Without the built-in items, any GUID that no item has may be one of theirs.
    EXPECT_THAT([&] { shelf.load("/missing", user.path(), "selector"); },
                testing::ThrowsMessage<library::CantLoadFromPathException>(testing::StrEq("/missing")));
    // The load threw, yet the user's items and groups are in place.
    EXPECT_THAT(members("G"), ElementsAre("one"));
    shelf.save();
    // The text "junk" is no GUID and goes at once; the rest come out sorted and in guidText's
    // spelling.
    EXPECT_EQ(readFile(groupsFile).trimmed(), savedGroups({guidText(1), guidText(3), guidText(4), guidText(9)}));

    reopened()->save();
    // With both folders read, 4 has no file and is forgotten; 3 stays because its damaged file
    // still exists, and 9 is built in.
    EXPECT_EQ(readFile(groupsFile).trimmed(), savedGroups({guidText(1), guidText(3), guidText(9)}));
}

TEST_F(LibraryTest, AnUnreadableGroupsFileIsSetAsideBeforeItIsOverwritten)
{
    // Well-formed XML, but "perhaps" is no truth value, and that makes the whole file count as
    // unreadable.
    const QByteArray damaged = "<Groups>" + groupXml("G", {guidText(1)}) + "<Group Expanded=\"perhaps\"/></Groups>";
    writeFile(groupsFile, damaged);
    writeFile(groupsFile + ".unreadable", "from an earlier time");
    load();
    shelf.addGroup("New")->expanded = false;
    shelf.save();
    // The second save finds a file that the library wrote itself and sets nothing aside, hence no
    // .unreadable2.
    shelf.save();

    EXPECT_EQ(readFile(groupsFile + ".unreadable"), "from an earlier time");
    EXPECT_EQ(readFile(groupsFile + ".unreadable1"), damaged);
    EXPECT_FALSE(QFile::exists(groupsFile + ".unreadable2"));
    EXPECT_FALSE(reopened()->findGroup("New")->expanded);
}

TEST_F(LibraryTest, GroupsGetFreeNamesAndReleaseOnlyTheirOwnMembers)
{
    load();
    EXPECT_EQ(shelf.addGroup("G")->name(), "G (1)");
    // G and G (1) are taken by now, so the next free number is 2. H then no longer exists and
    // cannot be renamed again.
    EXPECT_EQ(shelf.changeGroupName("H", "G")->name(), "G (2)");
    EXPECT_EQ(shelf.changeGroupName("H", "I"), nullptr);
    EXPECT_THAT(members("G (2)"), ElementsAre("one"));

    shelf.removeGroup("G");
    // Item 1 still belongs to G (2), whereas G was the last group of item 2.
    EXPECT_TRUE(item(1).inGroup);
    EXPECT_FALSE(item(2).inGroup);
    shelf.moveObjectToGroup(item(1), *shelf.findGroup("G (1)"));
    shelf.save();
    EXPECT_THAT(reopened()->findGroup("G (2)")->members(), IsEmpty());
    EXPECT_THAT(namesOf(reopened()->findGroup("G (1)")->members()), ElementsAre("one"));
}

TEST_F(LibraryTest, AddedAndReplacedItemsAreOnDiskAtOnce)
{
    load();
    shelf.addItem(*selector("three", 3), "H");
    // A replacement under another GUID takes the old item's place in both G and H.
    shelf.replaceItem(item(1), *selector("four", 4));
    shelf.replaceItem(item(2), *selector("second", 2));
    // A built-in item is not overwritten: the replacement becomes a user item, G switches to it,
    // and item 9 stays.
    shelf.replaceItem(*shelf.systemItems().at(guid(9)), *selector("five", 5));
    EXPECT_THAT(members("G"), ElementsAre("second", "four", "five"));
    EXPECT_THAT(members("H"), ElementsAre("three", "four"));
    shelf.save();

    const auto other = reopened();
    EXPECT_THAT(namesOf(other->systemItems()), ElementsAre("nine"));
    EXPECT_THAT(namesOf(other->userItems()), ElementsAre("second", "three", "four", "five"));
    EXPECT_EQ(test::xmlOf(*other->userItems().at(guid(4))), test::xmlOf(*selector("four", 4)));
    EXPECT_EQ(test::xmlOf(*other), test::xmlOf(shelf));
}

TEST_F(LibraryTest, DeletingAGroupDeletesTheUsersFilesOnly)
{
    load();
    // Unlike removeGroup, this takes the items along: 1 and 2 vanish from disk and from H, while
    // built-in 9 keeps its file.
    shelf.deleteGroup("G");
    EXPECT_THAT(userFiles(), ElementsAre("groups.xml"));
    EXPECT_THAT(shelf.userItems(), IsEmpty());
    EXPECT_THAT(members("H"), IsEmpty());
    EXPECT_THAT(namesOf(shelf.systemItems()), ElementsAre("nine"));
    EXPECT_TRUE(builtIn.exists(fileName(9)));
}

TEST_F(LibraryTest, AFailedChangeIsReportedAndChangesNothing)
{
    load();
    writeFile(archive, "an older archive");
    const QByteArray groupsBefore = readFile(groupsFile);
    const QStringList filesBefore = userFiles();
    {
        const test::FileSizeLimit fullDisk(50);
        EXPECT_THROW(shelf.addItem(*selector("three", 3), "G"), platform::Error);
        EXPECT_THROW(shelf.replaceItem(item(1), *selector("four", 4)), platform::Error);
        EXPECT_THROW(shelf.save(), platform::Error);
        EXPECT_THROW(shelf.exportItems(archive, {&item(1)}), std::runtime_error);
    }
    EXPECT_THROW(shelf.addItem(*selector("twin", 2), {}), platform::Error);

    // Not even the superuser can unlink a folder.
    const QString stuck = user.filePath(fileName(2).toUpper());
    ASSERT_TRUE(QFile::remove(stuck) && user.mkdir(stuck));
    EXPECT_THROW(shelf.deleteItem(item(2)), platform::Error);
    // Storing the new item is not enough: the old file cannot go, so no file for item 4 may remain
    // either.
    EXPECT_THROW(shelf.replaceItem(item(2), *selector("four", 4)), platform::Error);

    EXPECT_THAT(namesOf(shelf.userItems()), ElementsAre("one", "two"));
    EXPECT_THAT(members("G"), ElementsAre("one", "two", "nine"));
    // The folder bears the removed file's name and userFiles() lists folders, so the lists match
    // unless something else was left behind.
    EXPECT_EQ(userFiles(), filesBefore);
    EXPECT_EQ(readFile(groupsFile), groupsBefore);
    EXPECT_EQ(readFile(archive), "an older archive");
}

TEST_F(LibraryTest, ImportBringsBackOnlyTheExportedItemsThatAreMissing)
{
    load();
    Selector *three = shelf.addItem(*selector("trzy ś", 3), {});
    shelf.exportItems(archive, {&item(1), three});
    // Both items exist, so there is nothing to add and no group is made.
    EXPECT_EQ(shelf.importItems(archive), nullptr);
    EXPECT_EQ(shelf.groups().size(), 2);

    shelf.deleteItem(*three);
    const auto *group = shelf.importItems(archive);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->name(), "Doors.v2");
    EXPECT_THAT(namesOf(group->members()), ElementsAre("trzy ś"));
    EXPECT_EQ(test::xmlOf(*reopened()->userItems().at(guid(3))), test::xmlOf(*selector("trzy ś", 3)));
}

TEST_F(LibraryTest, ImportOnlyAddsToGroups)
{
    load();
    writeArchive({{fileName(9), itemNamed("nine of mine")}, {fileName(1), itemNamed("one again")}});
    ASSERT_NE(shelf.importItems(archive), nullptr);
    EXPECT_THAT(members("Doors.v2"), ElementsAre("nine of mine"));
    // The user had no item 9, so the archive's one comes in and takes the place of the built-in
    // one in G; item 1 exists and keeps its name.
    EXPECT_THAT(members("G"), ElementsAre("one", "two", "nine of mine"));

    shelf.save();
    const auto other = reopened();
    EXPECT_THAT(namesOf(other->findGroup("G")->members()), ElementsAre("one", "two", "nine of mine"));
    EXPECT_THAT(namesOf(other->findGroup("Doors.v2")->members()), ElementsAre("nine of mine"));
}

TEST_F(LibraryTest, ImportWritesOnlySoundItemsAndOnlyIntoItsFolder)
{
    load();
    // Accepted entries are stored under their GUID and .selector, without the folders they came
    // with: 3 arrived as .xml, and 4 in lower case after backslashes. A damaged first copy of 5
    // does not stop the sound second one.
    QStringList expected = userFiles() << fileName(3) << fileName(4) << fileName(5);
    writeArchive({
        {"readme.txt", "hello"},
        {"../escaped.selector", itemNamed("escaped")},
        {"../../" + guidText(3) + ".xml", itemNamed("three")},
        {"c:\\folder\\" + fileName(4).toLower(), itemNamed("four")},
        {"a/" + fileName(5), "<damaged"},
        {"b/" + fileName(5), itemNamed("five")},
        {fileName(6), "<damaged"},
        {fileName(7), "<html><head/><body/></html>"},
        {fileName(1), itemNamed("intruder")},
    });
    ASSERT_NE(shelf.importItems(archive), nullptr);

    EXPECT_THAT(members("Doors.v2"), ElementsAre("three", "four", "five"));
    EXPECT_THAT(userFiles(), testing::UnorderedElementsAreArray(expected));
    // This folder and the next are the ones that ../../ and ../ would have reached.
    EXPECT_THAT(QDir(scratchPath()).entryList(QDir::Files), ElementsAre("Doors.v2.zip"));
    EXPECT_THAT(QDir(scratchPath("deep")).entryList(QDir::Files), IsEmpty());
}

TEST_F(LibraryTest, AnExportOnAFullDiskSaysSo)
{
    const test::FullDisk disk(4096);
    if (disk.folder().isEmpty())
        GTEST_SKIP() << "no file system of the test's own can be mounted here";
    load();
    // Random letters barely compress: 20,000 of 26 kinds hold about 4.7 bits each, nearly 12,000
    // bytes, well above the disk's 4096. The fixed seed repeats the same text on every run.
    std::mt19937 random(1);
    QString noise;
    for (int i = 0; i < 20'000; ++i)
        noise += QChar(u'a' + int(random() % 26));
    const auto large = selector(noise, 5);
    EXPECT_THAT([&] { shelf.exportItems(disk.folder() + "/out.zip", {large.get()}); },
                testing::ThrowsMessage<platform::Error>(testing::HasSubstr(qt_error_string(ENOSPC).toStdString())));
}

TEST_F(LibraryTest, ImportReportsWhatItCannotOpenOrStore)
{
    load();
    const QStringList filesBefore = userFiles();
    writeFile(archive, "no archive");
    EXPECT_THROW(shelf.importItems(archive), library::CantLoadFromPathException);
    writeArchive({});
    EXPECT_EQ(shelf.importItems(archive), nullptr);

    // Written before the limit starts, so the import alone meets it.
    writeArchive({{fileName(3), itemNamed("three")}});
    {
        const test::FileSizeLimit fullDisk(5);
        EXPECT_THROW(shelf.importItems(archive), platform::Error);
    }
    EXPECT_EQ(userFiles(), filesBefore);
    EXPECT_EQ(shelf.groups().size(), 2);
}
