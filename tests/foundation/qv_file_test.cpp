/*
 * Checks files that begin with a fixed header: its layout, the tests made on opening, its
 * description and version, and the counter of writers. The helpers create and open one scratch
 * file with the same type and version, and the tests then read the raw bytes from disk to see what
 * opening and closing did to them. A failed open returns a negative handle and leaves the reason
 * in the global qv_file_error.
 */
#include "foundation/files/qv_file.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

#include <QFile>

#include <cstring>

using test::readFile;
using test::scratchPath;

namespace {

constexpr auto Plan = static_cast<QVFL_type>(7);

QString createFile()
{
    const QString path = scratchPath("file.qv");
    QV_HEADER header;
    close_qv_file(mmsm_create_qv_file(path, MMSM_DIRECT, &header, 0x0102, Plan));
    return path;
}

int openFile(const QString &path, int mode, int tests = 0, MMSM_FILE_type kind = MMSM_DIRECT)
{
    return mmsm_open_qv_file(path, kind, mode, nullptr, tests, 0x0102, Plan);
}

std::string unpacked(const QV_HEADER &header)
{
    QVFL_HDR_STRING text;
    qvfl_unpack_header_description(&text, header.description);
    return text.text;
}

} // namespace

TEST(QvHeader, HasAFixedLayout)
{
    // The explicit 9 keeps the zero bytes, and the version 0x0102 is stored low byte first. The
    // fields add up to 9 + 19 + 33 + 8 + 224 = 293 bytes, the offset at which an opened file
    // stands.
    const QByteArray expected = QByteArray("QV\7\2\1\1\0\0\0", 9) + QByteArray("QV_FILE").leftJustified(19, 0) +
                                QByteArray("Copyright (c) Tavrosk 2026").leftJustified(33 + 8 + 224, 0);
    EXPECT_EQ(readFile(createFile()), expected);
}

TEST(QvHeader, FirstFailingTestDecides)
{
    QV_HEADER header(Plan, 2, nullptr);
    header.open_counter = 3;
    EXPECT_EQ(test_qv_header(&header, 0, 9, QVFL_NONE), 0);
    // Type, version and open counter are all wrong here, and the type is what gets reported.
    // Further down, a matching type and version leave the counter as the reason, -6.
    EXPECT_EQ(test_qv_header(&header, 7, 9, QVFL_NONE), -3);
    EXPECT_EQ(test_qv_header(&header, 3, 9, Plan), -4);
    EXPECT_EQ(test_qv_header(&header, 7, 9, Plan), -5);
    EXPECT_EQ(test_qv_header(&header, 7, 2, Plan), -6);
    header.magic[1] = 'W';
    EXPECT_EQ(test_qv_header(&header, 7, 9, QVFL_NONE), -2);
}

TEST(QvHeader, ReadsTheVersionWithinTheNameField)
{
    // The version is the first number times 100. The third name has 20 characters but the field
    // 19, so just the 3 of 37 fits; the '1' put at the start of the next field would make it 31 if
    // reading ran on. 9e99 is held at INT_MAX.
    const std::pair<const char *, int> cases[] = {
        {"QV_FILE", 0}, {"PLAN 2.05 beta", 205}, {"nineteen letters  37", 300}, {"9e99", INT_MAX}};
    for (const auto &[name, version] : cases) {
        QV_HEADER header(Plan, 1, name);
        header.copyright[0] = '1';
        EXPECT_EQ(get_header_version(&header), version) << name;
        EXPECT_TRUE(has_tavrosk_word(&header));
    }
}

TEST(QvHeader, PacksTheDescriptionIntoFourLines)
{
    const std::string line(55, 'x');
    QV_HEADER header;
    qvfl_pack_header_description(header.description, std::string(120, 'x').c_str());
    EXPECT_EQ(unpacked(header), line + ' ' + line + " xxxxxxxxxx");

    // CR and LF together make one break, and the empty line uses up one of the four, so "five" is
    // dropped. Joining skips the empty line, but the full description ends at it.
    qvfl_pack_header_description(header.description, "one\r\ntwo words\n\nfour\nfive");
    EXPECT_EQ(unpacked(header), "one two words four");
    EXPECT_EQ(strdup_full_header_description(&header), "one\ntwo words");

    qvfl_put_filename_into_header_dsc(&header, "/a.b/żuraw.v2.qv");
    EXPECT_EQ(unpacked(header), "\xBFuraw.v2");

    // With no terminator anywhere in the 224 bytes, reading must stop at the field's end: 223
    // characters plus a terminator, or four lines of 56 with 3 breaks.
    std::memset(header.description, 'x', sizeof header.description);
    EXPECT_EQ(unpacked(header), std::string(223, 'x'));
    EXPECT_EQ(strdup_full_header_description(&header).size(), 4 * 56 + 3);
}

TEST(QvFile, CountsItsWriters)
{
    const QString path = createFile();
    const int writer = openFile(path, QVFL_MODE_SHARED, 7);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(mmsm_get_file_offset(writer), 293);
    EXPECT_EQ(openFile(path, QVFL_MODE_SHARED, QVFL_TEST_NOT_OPEN), -1);
    EXPECT_EQ(qv_file_error, -6);

    for (const int mode : {3, 8}) {
        const int other = openFile(path, mode);
        EXPECT_GE(other, 0);
        // These modes are not counted as writers, so the counter must still show the one from
        // above, also after they close.
        EXPECT_EQ(readFile(path).at(7), 1) << mode;
        close_qv_file(other);
    }
    EXPECT_EQ(openFile(path, QVFL_MODE_READ), -1) << "a reader that denies writing beside a writer";
    EXPECT_EQ(readFile(path).at(7), 1);
    close_qv_file(writer);
    EXPECT_EQ(qvfl_check_file(path, QVFL_TEST_TYPE | QVFL_TEST_NOT_OPEN, Plan), 0);

    // Opened read-only, the file cannot be counted in.
    const int reader = openFile(path, QVFL_MODE_READ);
    EXPECT_GE(reader, 0);
    EXPECT_EQ(readFile(path).at(7), 0);
    close_qv_file(reader);
    // This reader was not counted in, so closing it must not count it out: a one-byte counter
    // going below 0 would become 255.
    EXPECT_EQ(readFile(path).at(7), 0);
}

TEST(QvFile, AFullCounterStaysFull)
{
    const QString path = createFile();
    QByteArray bytes = readFile(path);
    // One more writer would wrap the byte to 0, and a file in use would look closed.
    bytes[offsetof(QV_HEADER, open_counter)] = char(255);
    test::writeFile(path, bytes);

    const int writer = openFile(path, QVFL_MODE_SHARED);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(std::uint8_t(readFile(path).at(offsetof(QV_HEADER, open_counter))), 255);
    EXPECT_EQ(qvfl_check_file(path, QVFL_TEST_NOT_OPEN, Plan), -6);
    close_qv_file(writer);
}

TEST(QvFile, SaysWhyItCannotBeOpened)
{
    const auto errorOf = [](int handle) { return handle < 0 ? qv_file_error : 0; };
    const QString path = scratchPath("file.qv");
    EXPECT_EQ(errorOf(openFile(path, QVFL_MODE_SHARED)), -1);
    EXPECT_EQ(errorOf(openFile(path, QVFL_MODE_PEEK)), -11);
    EXPECT_EQ(errorOf(openFile(path, QVFL_MODE_PEEK, 0, MMSM_MEMORY)), -10);

    test::writeFile(path, "QV");
    // Passed in already filled with a good header, so that a file of two bytes cannot be accepted
    // on what the caller's memory happened to hold.
    QV_HEADER valid;
    EXPECT_EQ(errorOf(mmsm_open_qv_file(path, MMSM_DIRECT, QVFL_MODE_SHARED, &valid, 0, 0, Plan)), -2);
    EXPECT_EQ(qvfl_get_qv_header_desc(path), nullptr);
    EXPECT_EQ(readFile(path), "QV");

    // Opened, but refused as an image: a memory kind knows no finer reason.
    QV_HEADER compressed(Plan, 0x0102, nullptr);
    compressed.flags |= QV_HEADER::Compressed;
    test::writeFile(path, QByteArray(reinterpret_cast<const char *>(&compressed), sizeof compressed));
    EXPECT_EQ(errorOf(openFile(path, QVFL_MODE_PEEK, 0, MMSM_MEMORY)), -10);
    EXPECT_EQ(qvfl_check_file(path, 0, Plan), 0);
}

TEST(QvFile, ChangesTheHeaderInPlace)
{
    const QString path = createFile();
    const QVFL_HDR_STRING closed{"while closed"};
    const QVFL_HDR_STRING open{"while open"};
    QVFL_HDR_STRING text;
    EXPECT_TRUE(qvfl_set_qv_header_desc(path, &closed) && qvfl_get_qv_header_desc(path, &text));
    EXPECT_STREQ(text.text, closed.text);

    const int handle = openFile(path, QVFL_MODE_EXCLUSIVE, QVFL_TEST_NOT_OPEN);
    EXPECT_TRUE(qvfl_set_qv_header_desc(path, &open));
    // Returns the value it replaces, here 2, the low byte of 0x0102. The position must stay behind
    // the header, or the next write of data would land inside it.
    EXPECT_EQ(set_qv_header_vers(handle, 9), 2);
    EXPECT_EQ(mmsm_get_file_offset(handle), 293);
    QV_HEADER header;
    EXPECT_EQ(get_qv_header(path, &header, 0, Plan), 0);
    EXPECT_EQ(unpacked(header), open.text);
    EXPECT_EQ(int{header.version}, 9);
    close_qv_file(handle);
}

TEST(QvFile, OneCreatedInMemoryIsTemporary)
{
    QV_HEADER header;
    const int handle = mmsm_create_qv_file(scratchPath("work"), MMSM_MEMORY, &header, 1, Plan);
    // The file exists on disk while it is open, and closing the handle removes it.
    EXPECT_TRUE(QFile::exists(scratchPath("work")));
    close_qv_file(handle);
    EXPECT_FALSE(QFile::exists(scratchPath("work")));
}
