/*
 * Exercises the zip writer and reader against each other, against the system's zip and unzip
 * programs, and against damaged bytes, a wrong password and a file size limit. The tests share one
 * archive path in the scratch folder, and what was written mostly comes back through entries(),
 * which extracts entry by entry and folds name and content into one string. A writer has to be
 * closed, by close() or by leaving its scope, before its archive is read. The writer reports
 * failure by throwing an error that names the step, the reader by false, zero or an empty current
 * entry.
 */
#include "foundation/archive/archive_progress.h"
#include "foundation/archive/zip_write_file.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

using test::scratchPath;
using testing::ElementsAre;

namespace {

QString archivePath()
{
    // Letters outside ASCII, so that the tests using this path also check how file names are
    // passed on.
    return scratchPath("żółć.zip");
}

/// Bytes that do not compress.
QByteArray noise(int size)
{
    // The fixed seed gives the same bytes on each call, so a test can compare with a second
    // noise(n) instead of keeping a copy.
    QRandomGenerator generator(1);
    QByteArray bytes(size, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(generator.generate());
    return bytes;
}

void addEntry(Zip_Write_File &writer, const char *name, const QByteArray &content)
{
    writer.begin_write_file(name);
    writer.write_file(content.constData(), content.size());
}

/// "name=content" for each entry, with "?" for a content that cannot be read.
std::vector<std::string> entries(const QString &path, const char *password = nullptr)
{
    std::vector<std::string> result;
    Zip_File reader(path, password);
    // A missing archive and an empty one both end the loop before its first pass and give an empty
    // list.
    for (bool found = reader.goto_first_file(); found; found = reader.goto_next_file()) {
        // One scratch file serves for all entries; it is read back only after a successful
        // extraction, so the content of the entry before cannot pass for this one's.
        const bool readable = reader.unzip_current_file(scratchPath("entry"));
        result.push_back(reader.current().name + '=' +
                         (readable ? test::readFile(scratchPath("entry")).toStdString() : "?"));
    }
    return result;
}

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // Lets the arguments and the unpacked files be named relative to the scratch folder.
    process.setWorkingDirectory(scratchPath());
    process.start(program, arguments);
    return process.waitForFinished() && process.exitCode() == 0;
}

// A matcher for a callable: it must throw std::runtime_error with exactly this text.
auto failsIn(const char *step)
{
    return testing::ThrowsMessage<std::runtime_error>(testing::StrEq(step));
}

} // namespace

TEST(Zip, CreatesAppendsAndReplaces)
{
    // With false the writer appends, which needs an existing archive; with true it creates one,
    // but not the folder for it.
    EXPECT_THAT([] { Zip_Write_File(archivePath(), false); }, failsIn("zipOpen"));
    EXPECT_THAT([] { Zip_Write_File(scratchPath("missing/a.zip"), true); }, failsIn("zipOpen"));
    EXPECT_THAT(entries(archivePath()), ElementsAre());
    // A file that is no archive does not hinder a writer that replaces it.
    test::writeFile(archivePath(), "no archive");
    {
        Zip_Write_File writer(archivePath(), true);
        EXPECT_THAT([&] { writer.write_file("x", 1); }, failsIn("write_file"));
        addEntry(writer, "ż", "one");
        // The entry "ż" is still open after addEntry(), so these bytes join it and its content
        // becomes "onetwo".
        writer.write_file("two", 3);
        EXPECT_THAT([&] { writer.begin_write_file("ż"); }, failsIn("begin_write_file"));
        // The refused duplicate above leaves the writer usable, and a null name is stored as "-".
        addEntry(writer, nullptr, "");
    }
    {
        Zip_Write_File writer(archivePath(), false);
        addEntry(writer, "more", "three");
    }
    EXPECT_THAT(entries(archivePath()), ElementsAre("ż=onetwo", "-=", "more=three"));

    Zip_Write_File(archivePath(), true).close();
    // An archive closed without entries is still a valid one that opens, unlike a missing file.
    EXPECT_TRUE(Zip_File(archivePath()).is_open());
    EXPECT_THAT(entries(archivePath()), ElementsAre());
}

TEST(Zip, ExchangesArchivesWithTheCommandLineTools)
{
    Zip_Write_File writer(archivePath(), true);
    addEntry(writer, "folder/a.bin", noise(100'000));
    writer.write_text_file("text", u"aż", true);
    writer.close();
    ASSERT_TRUE(run("unzip", {archivePath()}));
    EXPECT_EQ(test::readFile(scratchPath("folder/a.bin")), noise(100'000));
    // Little-endian UTF-16: the mark ff fe, then "a" as 61 00 and "ż" (U+017C) as 7c 01.
    EXPECT_EQ(test::readFile(scratchPath("text")), QByteArray::fromHex("fffe 6100 7c01"));
    EXPECT_TRUE(QFile::permissions(scratchPath("text")).testFlag(QFile::ReadOwner));

    ASSERT_TRUE(run("zip", {"theirs.zip", "folder/a.bin", "text"}));
    Zip_File reader(scratchPath("theirs.zip"));
    QString text;
    EXPECT_TRUE(reader.read_text_file("text", text));
    // Reading keeps the byte order mark as the first character of the text.
    EXPECT_EQ(text, QStringView(u"\uFEFFaż"));

    // The lookup ignores case and takes a backslash for a slash.
    ASSERT_TRUE(reader.goto_file("FOLDER\\a.BIN"));
    QByteArray content(110'000, '\0');
    EXPECT_EQ(reader.read_current_file(content.data(), 50'000), 50'000u);
    // Asks for 60,000 bytes when 50,000 are left, so the count comes back short; the buffer has
    // room for the full request.
    EXPECT_EQ(reader.read_current_file(content.data() + 50'000, 60'000), 50'000u);
    EXPECT_EQ(content.first(100'000), noise(100'000));
}

TEST(Zip, AFailedMoveLeavesNoCurrentEntry)
{
    {
        Zip_Write_File writer(archivePath(), true);
        addEntry(writer, "a", "first");
        addEntry(writer, "b", "second");
    }
    Zip_File reader(archivePath());
    char content[8] = {};
    const auto searchFails = [&](auto search) {
        // Standing on an entry first gives the failing search something to lose.
        ASSERT_TRUE(reader.goto_first_file());
        EXPECT_FALSE(search());
        EXPECT_EQ(reader.current().name, "");
        EXPECT_EQ(reader.current().size, 0u);
        EXPECT_FALSE(reader.get_current_file_info());
        EXPECT_FALSE(reader.begin_read_current_file());
        EXPECT_EQ(reader.read_current_file(content, sizeof content), 0u);
    };
    searchFails([&] { return reader.goto_file("missing"); });
    searchFails([&] { return reader.goto_file(nullptr); });
    // With two entries the first step reaches "b" and the second runs off the end.
    searchFails([&] { return reader.goto_next_file() && reader.goto_next_file(); });

    ASSERT_TRUE(reader.goto_file("B"));
    // Reading needs no begin_read_current_file() beforehand. The zeros behind the six bytes end
    // the string for the comparison below.
    EXPECT_EQ(reader.read_current_file(content, sizeof content), 6u);
    EXPECT_STREQ(content, "second");
}

TEST(Zip, PasswordsDatesAndAttributes)
{
    Zip_Write_File writer(archivePath(), true, "secret");
    const zip_fileinfo_l info{{31, 14, 13, 15, 6, 2023}, 0x21};
    writer.begin_write_file("locked", &info);
    writer.write_file("hidden", 6);
    // The null password leaves this entry unencrypted although the writer has one, so it stays
    // readable with "wrong" below.
    writer.begin_write_file("open", nullptr, nullptr);
    writer.close();
    EXPECT_THAT(entries(archivePath(), "secret"), ElementsAre("locked=hidden", "open="));
    EXPECT_THAT(entries(archivePath(), "wrong"), ElementsAre("locked=?", "open="));

    Zip_File reader(archivePath());
    ASSERT_TRUE(reader.goto_first_file());
    EXPECT_FALSE(reader.begin_read_current_file("secret"));
    // The upper half 0x56EF holds year 43 after 1980, month 7 and day 15; the lower half 0x69CF
    // holds 13 h, 14 min and 15 units of two seconds. Month 6 above counts from zero, and the odd
    // second 31 is rounded down to 30.
    EXPECT_EQ(reader.current().dos_date, 0x56EF69CFu);
    EXPECT_EQ(reader.current().external_attributes, 0x21u);
}

TEST(Zip, DamageIsNeverTakenForContent)
{
    test::writeFile(scratchPath("a"), "0123456789");
    // Storing without compression keeps the digits as plain bytes in the archive, where the
    // replacement below can find them. It has the same length, so offsets stay valid and the
    // checksum is what no longer fits.
    ASSERT_TRUE(run("zip", {"-0", archivePath(), "a"}));
    const QByteArray intact = test::readFile(archivePath());
    test::writeFile(archivePath(), QByteArray(intact).replace("345", "xxx"));

    Zip_File reader(archivePath());
    QString text = "old";
    EXPECT_FALSE(reader.read_text_file("a", text));
    // A failed read must empty the text, not leave the old value or the damaged part in it.
    EXPECT_EQ(text, "");
    char content[10];
    EXPECT_EQ(reader.read_current_file(content, sizeof content), 0u);
    Zip_Write_File copy(scratchPath("copy.zip"), true);
    EXPECT_FALSE(zip_copy_file_to_from(copy, reader, "a"));

    // Overwrites one byte at a time, headers included. Some bytes do not matter for reading, so
    // success is allowed, but then the text must be intact.
    for (qsizetype at = 0; at < intact.size(); ++at) {
        test::writeFile(archivePath(), QByteArray(intact).replace(at, 1, "\xFF", 1));
        if (Zip_File(archivePath()).read_text_file("a", text)) {
            // The ten digits read as five little-endian UTF-16 units: "0" and "1" are 30 31, hence
            // U+3130.
            EXPECT_EQ(text, QStringView(u"\u3130\u3332\u3534\u3736\u3938")) << at;
        }
    }

    test::writeFile(archivePath(), intact);
    Zip_File sound(archivePath());
    // The same name goes into the same writer whose first copy failed; the result must hold one
    // entry and no trace of the failure.
    EXPECT_TRUE(zip_copy_file_to_from(copy, sound, "a"));
    copy.close();
    EXPECT_THAT(entries(scratchPath("copy.zip")), ElementsAre("a=0123456789"));
}

TEST(Zip, AFullDiskIsReportedAndKeepsTheOldArchive)
{
    {
        Zip_Write_File writer(archivePath(), true);
        addEntry(writer, "old", noise(5000));
    }
    const QByteArray before = test::readFile(archivePath());
    Zip_Write_File failsOnClosing(archivePath(), true);
    addEntry(failsOnClosing, "new", noise(5000));

    // In force until the end of the test. The first writer was opened and filled before it, so its
    // failure shows on closing.
    const test::FileSizeLimit limit(1000);
    EXPECT_THAT([&] { failsOnClosing.close(); }, failsIn("zipClose"));
    Zip_Write_File failsOnWriting(archivePath(), true);
    EXPECT_THAT([&] { addEntry(failsOnWriting, "new", QByteArray(5000, 'x')); }, failsIn("write_file"));
    EXPECT_THAT([&] { failsOnWriting.close(); }, failsIn("zipClose"));
    // Both writers were opened to replace this archive, yet it must keep its bytes until a close
    // succeeds.
    EXPECT_EQ(test::readFile(archivePath()), before);

    // Still under the limit: the 5000 bytes of "old" do not fit into the extracted file.
    EXPECT_FALSE(Zip_File(archivePath()).unzip_current_file(scratchPath("entry")));
}

TEST(Zip, WholeFilesGoInPiecesWithProgress)
{
    // Adds up the reported steps; returning false lets the work go on.
    struct Steps : Archive_Progress {
        bool update(unsigned, bool) override { return false; }
        bool update_steps(long steps) override
        {
            total += steps;
            return false;
        }
        long total = 0;
    } progress;
    // One byte more than a piece, so the file takes two pieces; at 3 steps each the total is 6.
    test::writeFile(scratchPath("big"), QByteArray(ZIP_PIECE_SIZE + 1, 'x'));

    Zip_Write_File writer(archivePath(), true);
    writer.begin_write_file("big");
    // A missing source fails but leaves the begun entry open for the next call.
    EXPECT_THAT([&] { writer.write_whole_file(scratchPath("missing")); }, failsIn("write_whole_file"));
    writer.write_whole_file(scratchPath("big"), &progress, 3);
    writer.close();
    EXPECT_EQ(progress.total, 6);
    // A freshly opened reader already stands on the first entry.
    EXPECT_EQ(Zip_File(archivePath()).current().size, ZIP_PIECE_SIZE + 1);
}
