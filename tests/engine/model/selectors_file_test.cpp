/*
 * Checks loading, saving and locking of SelectorsFile, a document of groups kept as XML. The
 * fixture writes a small valid file, and the tests open it, change its groups and save it, often
 * with a second document on the same path. An open document holds its file, which makes other
 * documents on that path read-only until it moves elsewhere or is destroyed. The failure tests
 * check that an error leaves both the groups in memory and the files on disk as they were.
 */
#include "engine/model/selectors_file.h"

#include "engine/engine_test.h"
#include "engine/text/text_source.h"
#include "support/files.h"
#include "support/paths.h"

#include <QDir>

using test::readFile;
using test::scratchPath;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

QByteArray documentOf(const QByteArray &selectors)
{
    return R"(<SelectorsFile Version="1"><Selectors>)" + selectors + "</Selectors></SelectorsFile>";
}

QStringList namesOf(const SelectorsFile &file)
{
    QStringList names;
    for (const auto &group : file.groups.getGroups())
        names += group->getName();
    return names;
}

void addGroup(SelectorsFile &file, const QString &name)
{
    file.groups.addGroup(std::make_unique<model::Group>(predicate::Mode::Custom, name));
}

class SelectorsFileTest : public test::EngineTest {
protected:
    // path and original are initialised before this body runs, so each test starts with the file
    // in place.
    SelectorsFileTest() { test::writeFile(path, original); }

    const QString path = scratchPath("a.selectors");
    const QByteArray original = documentOf(R"(<Selector Name="A"/>)");
};

} // namespace

TEST_F(SelectorsFileTest, AnEmptyDocumentNamesItsWriter)
{
    engine::setTextSource({.getVersion = [] { return QString("1.2"); }});
    // Saving must replace what the array held; leftover text would break the comparison.
    QByteArray stream = "older and longer content";
    SelectorsFile().save(stream);
    EXPECT_EQ(stream.trimmed(), R"(<?xml version="1.0" encoding="UTF-8"?><SelectorsFile Version="1"><Info><CreatedIn>)"
                                "<Name>pentrova.dll</Name><Version>1.2</Version></CreatedIn></Info><Selectors/>"
                                "</SelectorsFile>");
}

TEST_F(SelectorsFileTest, LoadingComputesGroupsAndSettlesEqualNames)
{
    const auto wall = model.addObject({.entity = "IfcWall"});
    model.addObject({.entity = "IfcDoor"});
    reload();
    // The root's name does not matter, but the place of a selector does: the Note, the selector
    // under Info and the second Selectors element are all passed over, which leaves a single B.
    const QByteArray document = R"(<Other Version="1">
        <Selectors><Selector Name="B"><Include><Entity>IfcWall</Entity></Include></Selector><Note/></Selectors>
        <Info><Selector Name="C"/></Info>
        <Selectors><Selector Name="B"/></Selectors></Other>)";

    SelectorsFile file(path);
    // Without append, the A read from the file by the constructor is replaced.
    file.load(document, false);
    ASSERT_THAT(namesOf(file), ElementsAre("B"));
    EXPECT_THAT(file.groups.getGroup("B")->getObjectIds(), ElementsAre(wall));

    file.load(document, true);
    file.load(file, true);
    file.load(file, true);
    EXPECT_THAT(namesOf(file), ElementsAre("B", "B (1)", "B (2)", "A", "A (1)"));
}

TEST_F(SelectorsFileTest, ADamagedDocumentChangesNothing)
{
    // With this text set, the message shows where the path is filled in.
    host.texts.set("message.FileDoesNotExist", "No %s");
    const std::pair<QByteArray, const char *> cases[] = {
        {"", "XML error"},
        {original.chopped(3), "XML error"},
        {"<SelectorsFile/>", "message.InvalidVersion"},
        {R"(<SelectorsFile Version="2"/>)", "message.InvalidVersion"},
        {R"(<SelectorsFile Version="one"/>)", "\"one\""},
        {documentOf(R"(<Selector Name="B"/><Selector Name="C" Active="maybe"/>)"), "\"maybe\""},
        {documentOf("<Selector><Include>" + QByteArray("<Bool>").repeated(100'000)), "too deeply"},
    };
    SelectorsFile file(path);
    for (const auto &damaged : cases) {
        // Both modes must fail before they touch the groups, so A is still there after every case.
        for (const bool append : {false, true}) {
            EXPECT_THAT([&] { file.load(damaged.first, append); },
                        ThrowsMessage<platform::Error>(HasSubstr(damaged.second)));
            EXPECT_THAT(namesOf(file), ElementsAre("A"));
        }
    }
    EXPECT_THAT([] { SelectorsFile missing("/missing"); }, ThrowsMessage<platform::Error>("No /missing"));
}

TEST_F(SelectorsFileTest, AHeldFileIsReadOnlyForOthersAlsoAfterSaving)
{
    SelectorsFile first(path);
    // The first document still holds the file, so the temporary one can only read it.
    EXPECT_TRUE(SelectorsFile(path).isReadOnly());
    addGroup(first, "B");
    EXPECT_TRUE(first.save());
    // Another spelling of the same path. The document must recognise its own file and not be
    // refused by its own hold.
    EXPECT_TRUE(first.saveAs(scratchPath("./a.selectors")));
    EXPECT_TRUE(first.canWrite());

    SelectorsFile second(path);
    EXPECT_THAT(namesOf(second), ElementsAre("A", "B"));
    EXPECT_FALSE(second.save());
    EXPECT_FALSE(second.saveAs(path));
    // A document without a file is refused too, as the first one still holds the path.
    EXPECT_FALSE(SelectorsFile().saveAs(path));

    const QString other = scratchPath("b.selectors");
    // Saving under a new name moves the hold: b.selectors is now taken and a.selectors is free,
    // which the last check relies on.
    EXPECT_TRUE(first.saveAs(other));
    EXPECT_EQ(first.getFilePath(), other);
    EXPECT_TRUE(SelectorsFile(other).isReadOnly());
    EXPECT_TRUE(second.saveAs(path)) << "the first document has let go of it";
}

TEST_F(SelectorsFileTest, AWriteProtectedFileIsNeverReplaced)
{
    // On POSIX systems the folder's permissions decide whether a file can be replaced by renaming,
    // so the file's own protection has to be respected separately.
    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_FALSE(SelectorsFile().saveAs(path));
    SelectorsFile file(path);
    EXPECT_TRUE(file.isReadOnly());
    EXPECT_FALSE(file.save());
    EXPECT_EQ(readFile(path), original);
}

TEST_F(SelectorsFileTest, AFullDiskIsNamed)
{
    const test::FullDisk disk(8192);
    // An empty folder name means that the small file system could not be set up.
    if (disk.folder().isEmpty())
        GTEST_SKIP() << "no file system of the test's own can be mounted here";
    const QString held = disk.folder() + "/a.selectors";
    test::writeFile(held, original);
    SelectorsFile file(held);
    // The names alone take 10 × 50 + 90 × 100 = 9,500 characters, more than the 8,192 bytes of the
    // disk.
    for (int group = 0; group < 100; ++group)
        addGroup(file, QString::number(group).repeated(50));
    // The closing quote and colon tie the system's text for a full disk to the end of the quoted
    // path.
    const std::string reason = "\": " + qt_error_string(ENOSPC).toStdString();
    EXPECT_THAT([&] { file.save(); }, ThrowsMessage<model::CantWriteFileError>(HasSubstr(reason)));
    EXPECT_THAT([&] { file.saveAs(disk.folder() + "/b.selectors"); },
                ThrowsMessage<model::CantWriteFileError>(HasSubstr(reason)));
    EXPECT_EQ(readFile(held), original);
}

TEST_F(SelectorsFileTest, AFailedSaveLeavesEveryFileAndTheDocumentAsTheyWere)
{
    const QString existing = scratchPath("b.selectors");
    test::writeFile(existing, "precious");
    SelectorsFile file(path);
    {
        // The XML declaration, the root tag and the writer's name already exceed 100 bytes, so
        // every save in this scope fails.
        const test::FileSizeLimit fullDisk(100);
        EXPECT_THROW(file.save(), model::CantWriteFileError);
        // An existing file, a new one, one in a missing folder, and a folder itself.
        for (const QString &target : {existing, scratchPath("new"), scratchPath("missing/new"), scratchPath()})
            EXPECT_THROW(file.saveAs(target), model::CantWriteFileError);
    }
    // XML 1.0 does not allow the character U+0001, so this save fails without any limit on size.
    addGroup(file, QChar(1));
    EXPECT_THROW(file.save(), platform::Error);

    EXPECT_EQ(readFile(path), original);
    EXPECT_EQ(readFile(existing), "precious");
    // Neither the file "new" nor a temporary one may be left behind.
    EXPECT_THAT(QDir(scratchPath()).entryList(QDir::Files), ElementsAre("a.selectors", "b.selectors"));
    EXPECT_EQ(file.getFilePath(), path);
    EXPECT_TRUE(file.canWrite());
}
