/*
 * Checks how paths are joined, split and tidied as text, and how folders, temporary names and file
 * searches behave on a real disk. The disk tests work mostly below a scratch folder, while the
 * application data test creates folders under XDG_DATA_HOME. Expected results spell out the
 * trailing slash that marks a folder.
 */
#include "foundation/files/find_file.h"
#include "foundation/files/folders.h"
#include "foundation/files/paths.h"
#include "foundation/files/temp_files.h"
#include "platform/core/error.h"
#include "platform/core/os.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

#include <QDateTime>
#include <QDir>
#include <QScopeGuard>

using test::scratchPath;

namespace {

// The constructor already stands on the first match, so Next() comes after the name is taken; a
// null name ends the walk. Joining the names checks their order too.
QString namesFound(const QString &mask, unsigned attributes)
{
    QStringList names;
    for (Find_File file(scratchPath(mask), attributes); file.get_name(); file.Next())
        names << QString::fromUtf16(file.get_name());
    return names.join(u' ');
}

} // namespace

TEST(Paths, Texts)
{
    QString removed;
    // A rooted second path replaces the first, and an extension is looked for in the file name
    // alone, so the dot in "/a.d" survives. For change_file_and_ext null keeps a part and an empty
    // text removes it. A ".." with no folder before it to cancel stays.
    const std::pair<QString, const char *> cases[] = {
        {combine_paths("/a", "b"), "/a/b/"},
        {combine_paths("/a/", "/b"), "/b/"},
        {combine_paths("", ""), ""},
        {combine_filename("/a.d", "b.old", "new"), "/a.d/b.new"},
        {combine_filename("/a.d", "b", ".new"), "/a.d/b.new"},
        {change_file_and_ext("/a/b.c", u"x", nullptr), "/a/x.c"},
        {change_file_and_ext("/a/b.c", nullptr, u""), "/a/b"},
        {extract_from_path("/x/y.z.txt", PATH_FOLDER | PATH_NAME), "/x/y.z"},
        {add_dir("/a/f.txt", "b/"), "/a/b/f.txt"},
        {del_dir("/a/b/f.txt", &removed), "/a/f.txt"},
        {del_dir("/f.txt"), "f.txt"},
        {del_dir("f.txt"), "f.txt"},
        {repaire_path("/a/b/../c/./d"), "/a/c/d"},
        {repaire_path("/../../a/"), "/../../a/"},
        {repaire_path("/a/.."), "/"},
        {strip_invalid_chars("a:b*c/\n"), "a_b*c__"},
        {GetFilePath(std::runtime_error("Cannot open \"ż.xml\". \"Why\"")), "ż.xml"},
        {GetFilePath(std::runtime_error("one \" only")), ""},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(text, expected);
    EXPECT_EQ(removed, "b");
    // This is a text of one null character, not an empty text, which is accepted above.
    EXPECT_THROW(combine_paths("/a", QString(QChar::Null)), platform::Error);
}

TEST(Paths, RelativeOnesStartAtTheCurrentDirectory)
{
    // The current directory belongs to the whole process, so it is put back even if an ASSERT
    // leaves the test early.
    const auto restore = qScopeGuard([before = get_current_dir()] { change_dir(before); });
    // The system reports the current directory with symbolic links resolved, so the expected path
    // must be resolved as well.
    const QString work = to_path(QDir(combine_and_create_paths(scratchPath(), "work")).canonicalPath());
    ASSERT_EQ(set_current_dir(work + "file"), 0);
    EXPECT_EQ(change_dir("missing"), -1);
    EXPECT_EQ(extract_file_dir("bare.txt"), work);
    EXPECT_EQ(extend_path_to_current("sub"), work + "sub/");
    EXPECT_EQ(extend_filename_to_current_path("../work/./a.txt"), work + "a.txt");
}

TEST(Folders, ApplicationData)
{
    EXPECT_EQ(get_app_data_path(0), qEnvironmentVariable("XDG_CONFIG_HOME"));
    EXPECT_EQ(get_app_data_path(5), get_app_data_path(0));
    EXPECT_NE(get_app_data_path(2), get_app_data_path(1));
    const QString created = create_app_data_path(1, {"a", "b"});
    EXPECT_EQ(created, qEnvironmentVariable("XDG_DATA_HOME") + "/a/b/");
    EXPECT_TRUE(QDir(created).exists());
}

TEST(Folders, Creation)
{
    EXPECT_EQ(make_dir(scratchPath("a/b")), -1);
    // With true the last part is taken as a file name: "a/b" is created, but "file" is left free
    // for the write below.
    EXPECT_TRUE(make_directories(scratchPath("a/b/file"), true));
    EXPECT_EQ(make_dir(scratchPath("a/b/")), 0);
    test::writeFile(scratchPath("a/b/file"), "");
    EXPECT_FALSE(make_directories(scratchPath("a/b/file/c"), false));

    EXPECT_EQ(make_backup_dir_file_name(scratchPath("a") + "/", "/x/doc.xml", u"bak"), scratchPath("a/backup/doc.bak"));
    EXPECT_TRUE(is_file(scratchPath("a/backup"), FA_DIRECTORY));
}

TEST(TempFiles, Names)
{
    EXPECT_THAT(get_temp_filename("/none", "dat", "").toStdString(),
                testing::MatchesRegex("/none/temp[0-9A-F]{8}.dat"));
    EXPECT_THAT(get_temp_filename("/none", "", "a.b").toStdString(), testing::MatchesRegex("/none/a.b[0-9A-F]{8}"));
    EXPECT_THAT(get_guid_filename("/none", "x").toStdString(), testing::MatchesRegex("/none/[-0-9a-f]{36}.x"));

    const QString created = get_temporary_filename();
    EXPECT_TRUE(created.startsWith(get_temp_path() + "tmp") && created.endsWith(".tmp")) << qPrintable(created);
    EXPECT_TRUE(QFile::remove(created));
}

TEST(FindFile, MatchesMasksAndAttributes)
{
    for (const char *name : {"b.XML", "a.xml", "[a].xml", ".hidden.xml", "plain", "sub.xml/inner"})
        test::writeFile(scratchPath(name), "");
    // Letter case is ignored, and brackets in a mask stand for themselves. Without attribute flags
    // the hidden file and the folder are left out.
    EXPECT_EQ(namesFound("*.xml", 0), "[a].xml a.xml b.XML");
    EXPECT_EQ(namesFound("[?].*", 0), "[a].xml");
    EXPECT_EQ(namesFound("*.*", FA_DIRECTORY | FA_HIDDEN), ".hidden.xml [a].xml a.xml b.XML plain sub.xml");
    EXPECT_EQ(namesFound("missing/*", 0), "");

    EXPECT_FALSE(is_file(scratchPath("sub.xml")));
    // In a search FA_DIRECTORY adds folders to the plain files, but here it demands one: the mask
    // has to get past a.xml to reach the folder sub.xml, and a.xml by itself fails.
    EXPECT_TRUE(is_file(scratchPath("*.xml"), FA_DIRECTORY));
    EXPECT_FALSE(is_file(scratchPath("a.xml"), FA_DIRECTORY));
    EXPECT_FALSE(is_file(""));
}

TEST(FindFile, SizeTimeAndLock)
{
    const QString path = scratchPath("data.bin");
    EXPECT_EQ(file_size_kb(path), -1);
    EXPECT_FALSE(file_enable_exclusive_open(path));
    test::writeFile(path, QByteArray(1023, 'x'));
    // Whole kilobytes, rounded down: 1023 bytes give 0, which differs from the -1 for a missing
    // file.
    EXPECT_EQ(file_size_kb(path), 0);
    EXPECT_TRUE(file_enable_exclusive_open(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(platform::tryLockFile(file.handle(), platform::LockMode::Shared));
    EXPECT_FALSE(file_enable_exclusive_open(path));

    // The record holds hundredths of a second, so 170 ms, stored as 17, comes back without loss.
    file.setFileTime(QDateTime({2023, 7, 15}, {13, 14, 16, 170}), QFile::FileModificationTime);
    Date_Record date;
    Time_Record time;
    EXPECT_EQ(file_size_date_time(path, 0, &date, &time), 1023);
    EXPECT_EQ(QDate(date.year, date.month, date.day), QDate(2023, 7, 15));
    EXPECT_EQ(QTime(time.hours, time.minutes, time.seconds, time.hundredths * 10), QTime(13, 14, 16, 170));
}
