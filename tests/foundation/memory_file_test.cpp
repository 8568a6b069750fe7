/*
 * Exercises files held in memory: growth, saving, compression, copying and the stored forms of
 * numbers and texts. A test writes a file to disk, opens it through the fixture, changes it and
 * compares either the memory image or the disk content. Changes reach the disk through a save, not
 * through closing, so reopening shows what was really stored. Records are read back in the order
 * they were written, since they carry no tags.
 */
#include "foundation/files/mmsm_values.h"
#include "foundation/files/qv_header.h"
#include "foundation/files/std_io.h"
#include "foundation/text/qv_str.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

#include <QRandomGenerator>

using namespace std::string_view_literals;
using test::readFile;
using test::writeFile;

namespace {

// Owns one handle and one scratch path. The handle is -1 until the first open and after a refused
// one, so mmsm_close has to accept that value.
class MemoryFile : public testing::Test {
protected:
    ~MemoryFile() override { mmsm_close(file); }

    // Closes first, which drops unsaved changes, then opens the same path again; false means that
    // the open was refused.
    bool reopen(MMSM_FILE_type kind)
    {
        mmsm_close(file);
        file = mmsm_open(path, kind, QVFL_CREAT | QVFL_RDWR);
        return file >= 0;
    }

    bool openWith(std::string_view content, MMSM_FILE_type kind = MMSM_MEMORY)
    {
        writeFile(path, QByteArray(content.data(), std::ssize(content)));
        return reopen(kind);
    }

    // Built from pointer and length, because the content may contain zero bytes.
    std::string image() const { return {mmsm_get_file_buffer(file, 0), std::size_t(mmsm_filelength(file))}; }

    /// A header, the three-byte extension "ext", and the body.
    static std::string qvImage(std::string_view body, std::uint8_t flags)
    {
        QV_HEADER header;
        header.extension_length = 3;
        header.flags = flags;
        return std::string(reinterpret_cast<const char *>(&header), sizeof header).append("ext").append(body);
    }

    const QString path = test::scratchPath("file");
    int file = -1;
};

/// "abc" at zlib's level 1, which starts 78 01 4B 4C, with its first word masked.
constexpr auto PackedAbc = "\x91\xC2\x5C\x16\x4A\x06\x00\x02\x4D\x01\x27"sv;

} // namespace

TEST_F(MemoryFile, GrowsInLargeStepsAndZeroesEveryGap)
{
    openWith("");
    mmsm_write(file, "0123456789", 10);
    // Ten bytes already reserve a full mebibyte.
    EXPECT_EQ(mmsm_record(file)->capacity(), 1048576);
    EXPECT_EQ(mmsm_lseek(file, -4, SEEK_END), 6);
    // From 6, going back 7 would land before the start; the move is refused and the position stays
    // at 6.
    EXPECT_EQ(mmsm_lseek(file, -7, SEEK_CUR), -1);
    // Four bytes remain after position 6, so a request for five gets null and does not move.
    EXPECT_EQ(mmsm_get_mem_buff(file, 5), nullptr);
    EXPECT_EQ(mmsm_get_file_offset(file), 6);

    mmsm_chsize(file, 2);
    EXPECT_EQ(qvfl_expand_file(file, 2), 2);
    // The gap lies where old digits stood before the file shrank, so it has to be zeroed and not
    // merely exposed.
    mmsm_lwrite(file, 6, "x", 1);
    EXPECT_EQ(image(), "01\0\0\0\0x"sv);

    // The write ends at 1048577, one byte past the first mebibyte, which takes a second step.
    mmsm_lwrite(file, 1048570, "1234567", 7);
    EXPECT_EQ(mmsm_record(file)->capacity(), 2097152);
    EXPECT_EQ(mmsm_filelength(file), 1048577);
}

TEST_F(MemoryFile, StaysDirtyUntilASaveSucceeds)
{
    openWith("old content");
    EXPECT_FALSE(mmsm_was_changed(file));
    mmsm_chsize(file, 100);
    {
        const test::FileSizeLimit fullDisk(20);
        // A hundred bytes do not fit under the limit of 20. The file must stay dirty, or the
        // changes would be taken for stored.
        EXPECT_FALSE(mmsm_save_file(file));
    }
    EXPECT_TRUE(mmsm_is_dirty(file));

    mmsm_chsize(file, 3);
    EXPECT_TRUE(mmsm_save_file(file));
    // Saving resets the dirty state, but mmsm_was_changed still remembers that there was a change.
    EXPECT_TRUE(mmsm_is_clean(file) && mmsm_was_changed(file));
    mmsm_write(file, "dropped", 7);
    reopen(MMSM_MEMORY);
    EXPECT_EQ(image(), "old");
}

TEST_F(MemoryFile, CompressesTheBodyAfterTheExtension)
{
    ASSERT_TRUE(openWith(qvImage("abc", 0), MMSM_ZIP));
    mmsm_set_dirty(file);
    EXPECT_TRUE(mmsm_save_file(file));
    // On disk the header and extension stay readable; the body is packed and flag 0x80 says so.
    EXPECT_EQ(readFile(path).toStdString(), qvImage(PackedAbc, 0x80));

    EXPECT_FALSE(reopen(MMSM_MEMORY));
    ASSERT_TRUE(reopen(MMSM_ZIP));
    // In memory the body is plain again while the flag stays set, so the flag tells how the file
    // is stored and not what the buffer holds.
    EXPECT_EQ(image(), qvImage("abc", 0x80));
    EXPECT_TRUE(mmsm_is_clean(file));
}

TEST_F(MemoryFile, InflatesBodiesOfManyChunks)
{
    // Zeros around a random middle give stretches that shrink greatly and one that hardly shrinks;
    // the fixed seed repeats the same bytes.
    std::string body(300000, 0);
    QRandomGenerator random(1);
    std::generate_n(body.begin() + 100000, 100000, [&] { return static_cast<char>(random.generate()); });
    openWith(qvImage(body, 0), MMSM_ZIP);
    ASSERT_TRUE(mmsm_zip(file, file));
    ASSERT_TRUE(reopen(MMSM_ZIP));
    // Compared inside EXPECT_TRUE so that a failure does not print 300000 bytes.
    EXPECT_TRUE(image() == qvImage(body, 0x80));
}

TEST_F(MemoryFile, RefusesDamagedStreams)
{
    // Tries each shorter beginning of the stream, up to the one lacking just its last byte, so an
    // incomplete checksum is refused as well.
    for (std::size_t size = 0; size < PackedAbc.size(); ++size)
        EXPECT_FALSE(openWith(qvImage(PackedAbc.substr(0, size), 0x80), MMSM_ZIP)) << size;
    // zlib answers a missing dictionary with Z_NEED_DICT, a positive code, so a test for negative
    // errors alone would miss it.
    const auto needsDictionary = "\x91\xE3\x17\x5A\0\1more"sv;
    EXPECT_FALSE(openWith(qvImage(needsDictionary, 0x80), MMSM_ZIP));
    // A refused load must also give up its handle.
    EXPECT_FALSE(qvfl_is_opened(path));
}

TEST_F(MemoryFile, LoadsOtherFilesUnchangedAndNeverCompressesThem)
{
    for (const std::string &content : {std::string("QV"), std::string(400, '\xFF'), qvImage("", 0).substr(0, 294)}) {
        EXPECT_TRUE(openWith(content, MMSM_MEMORY));
        ASSERT_TRUE(reopen(MMSM_ZIP));
        EXPECT_EQ(image(), content);
        EXPECT_FALSE(mmsm_zip(file, file));
        EXPECT_EQ(readFile(path).toStdString(), content);
    }
}

TEST_F(MemoryFile, CopiesWithProgressAndSumsBytes)
{
    openWith(std::string(70000, '\xFF'));
    const int copy = mmsm_open(test::scratchPath("copy"), MMSM_DIRECT, QVFL_CREAT | QVFL_WRONLY);
    // The callback stops the copy after the first block of 65536 bytes, which stay in the target.
    EXPECT_EQ(mmsm_copy_file_h_h(copy, file, [](std::size_t, void *) { return false; }), MMSM_COPY_STOPPED);
    EXPECT_EQ(mmsm_filelength(copy), 65536);
    // A new copy starts over at both ends: the length becomes 70000, not 65536 plus more.
    EXPECT_EQ(mmsm_copy_file_h_h(copy, file), MMSM_COPY_DONE);
    EXPECT_EQ(mmsm_filelength(copy), 70000);

    std::uint32_t sum = 1;
    EXPECT_TRUE(calc_file_checksum_uint32(file, 10000, &sum));
    // The sum is added to the caller's value, starts at offset 10000 and takes bytes as unsigned,
    // so FF counts as 255.
    EXPECT_EQ(sum, 1 + 60000 * 255);
    // The copy is open for writing only.
    EXPECT_FALSE(calc_file_checksum_uint32(copy, 0, &sum));
    EXPECT_EQ(mmsm_copy_file_h_h(file, copy), MMSM_COPY_FAILED);
    mmsm_close(copy);
}

TEST_F(MemoryFile, StoresTableAndHeapTexts)
{
    openWith("");
    mmsm_write_char_tbl(file, "");
    mmsm_write_wchar_tbl(file, u"ab");
    mmsm_write_char_str(file, nullptr);
    mmsm_write_char_str(file, "cd");
    // 32768 units of two bytes make 65536, one more than a 16-bit length can hold; the image shows
    // that nothing of it was written.
    EXPECT_FALSE(mmsm_write_string(file, QString(32768, u'x')));
    // Lengths here are in bytes without the terminator: 4 for the wide ab, 2 for cd.
    EXPECT_EQ(image(), "\0\0\0\4\0a\0b\0\0\0\0\2\0cd\0"sv);

    char narrow[1];
    char16_t wide[3];
    HeapText heap = str_dup("old");
    mmsm_lseek(file, 0, SEEK_SET);
    EXPECT_TRUE(mmsm_read_char_tbl(file, narrow) && mmsm_read_wchar_tbl(file, wide) && mmsm_read_char_str(file, &heap));
    EXPECT_EQ(QString::fromUtf16(wide), "ab");
    // A null text comes back as null and replaces the old heap text.
    EXPECT_EQ(heap, nullptr);
    EXPECT_FALSE(mmsm_read_char_tbl(file, narrow));
    EXPECT_STREQ(narrow, "");
}

TEST_F(MemoryFile, StoresTypedRecords)
{
    const std::string longText(65536, 'x');
    const std::string empty;
    const QvStr letters("ab");
    bool ok = true;
    openWith("");
    std_write_short(file, -2);
    std_write_long(file, 3);
    std_write_len_str(file, "abc", &ok);
    std_write_len_wstr(file, u"a", &ok);
    std_write_qvstr(file, &letters);
    std_write_string(file, &empty);
    std_write_wstring(file, u"ab");
    std_write_wstring(file, u"");
    // The first text has 65535 characters and its terminator makes 65536, so both are one too long
    // for a 16-bit length.
    EXPECT_FALSE(std_write_len_str(file, longText.c_str() + 1) || std_write_string(file, &longText));
    // The len_str forms count the terminator, giving 4 for abc and 4 bytes for the wide a.
    // std_write_wstring stores a 32-bit count of characters instead and no terminator.
    EXPECT_EQ(image(), "\xFE\xFF\3\0\0\0\4\0abc\0\4\0a\0\0\0\2\0ab\0\0\0\2\0\0\0a\0b\0\0\0\0\0"sv);

    char narrow[5];
    char16_t wide[3];
    QvStr text;
    std::string string = "old";
    QString wideString;
    mmsm_lseek(file, 0, SEEK_SET);
    // Looks at the next byte without passing it, so the short below starts at the same place.
    EXPECT_EQ(std_check_uchar(file, &ok), 0xFE);
    EXPECT_EQ(std_read_short(file, &ok), -2);
    EXPECT_EQ(std_read_int(file, &ok), 3);
    // The buffer must be larger than the stored length of 4. The refusal has consumed the two
    // length bytes, and stepping back over them allows another try.
    EXPECT_FALSE(std_read_len_str(file, narrow, 4));
    EXPECT_EQ(std_seek_back(file, 2), 6);
    EXPECT_TRUE(std_read_len_str(file, narrow, 5, &ok) && std_read_len_wstr(file, wide, 3, &ok));
    EXPECT_TRUE(std_read_qvstr(file, &text) && std_read_string(file, &string) && std_read_wstring(file, wideString));
    EXPECT_STREQ(narrow, "abc");
    EXPECT_EQ(QString::fromUtf16(wide), "a");
    EXPECT_EQ(text.view(), "ab");
    EXPECT_EQ(string, "");
    EXPECT_EQ(wideString, "ab");
    EXPECT_TRUE(std_read_wstring(file, wideString) && wideString.isEmpty() && ok);
    // Nothing is left here, so the 0 is no stored value; ok tells the difference.
    EXPECT_EQ(std_read_uint64(file, &ok), 0);
    EXPECT_FALSE(ok);
}

TEST_F(MemoryFile, TrustsNoStoredLengthOrTerminator)
{
    char narrow[8] = "???????";
    QString wide;
    // The first text lacks its terminator, so its last byte gives way to one and "a" remains. In
    // the second, e stands where the terminator belongs and is skipped. The last claims 4294967295
    // characters; the capacity of 0 shows that no memory was reserved for them.
    openWith("\2\0ab\2\0cde\xFF\xFF\xFF\xFFx"sv);
    EXPECT_TRUE(std_read_len_str(file, narrow, sizeof narrow));
    EXPECT_STREQ(narrow, "a");
    EXPECT_TRUE(mmsm_read_char_tbl(file, narrow));
    EXPECT_STREQ(narrow, "cd");
    EXPECT_FALSE(std_read_wstring(file, wide));
    EXPECT_EQ(wide.capacity(), 0);
}
