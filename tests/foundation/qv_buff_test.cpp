/*
 * Checks the byte layout that QvBuff writes, its reading back, and its refusal to read beyond the
 * data, then the pointer ring. Adding appends at the end while reading moves a separate position,
 * so one buffer can serve for both. Expected bytes are string_view literals, because zero bytes
 * inside them would end a plain C string.
 */
#include "foundation/files/mmsm.h"
#include "foundation/files/qv_buff.h"
#include "foundation/files/qv_circular_buffer.h"
#include "foundation/text/qv_str.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

using namespace std::string_view_literals;

namespace {

class View : public QvBuff {
public:
    explicit View(std::string_view bytes) { set_ext_buffer(bytes.data(), bytes.size()); }
};

} // namespace

TEST(QvBuff, StoresValuesLittleEndian)
{
    Qv_Short_Date date;
    date.set(45122); // 2023-07-15
    // The fields are chosen so that storing the low byte first yields the bytes 1 to 8 in order,
    // followed by the letters.
    const qv::Guid guid{0x04030201, 0x0605, 0x0807, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}};
    QvBuff buffer;
    buffer.add_bool(true);
    buffer.add_short(-2);
    buffer.add_int(1);
    buffer.add_float(1);
    buffer.add_double(2);
    buffer.add_qv_date(date);
    buffer.add_guid(guid);
    EXPECT_EQ(buffer.view(), "\1\xFE\xFF\1\0\0\0\0\0\x80\x3F\0\0\0\0\0\0\0\x40\xF7\x2E\1\2\3\4\5\6\7\10abcdefgh"sv);

    EXPECT_TRUE(buffer.get_bool());
    EXPECT_EQ(buffer.get_short(), -2);
    buffer.add_mem(100000, nullptr); // the block moves under the read position
    EXPECT_EQ(buffer.get_int(), 1);
    EXPECT_EQ(buffer.get_float(), 1);
    EXPECT_EQ(buffer.get_double(), 2);
    std::array<int, 3> parts{};
    buffer.set_qv_date(date).get(&parts[0], &parts[1], &parts[2]);
    EXPECT_EQ(parts, (std::array{2023, 7, 15}));
    EXPECT_EQ(buffer.get_guid({}), guid);
}

TEST(QvBuff, StoresTextsInEachLayout)
{
    QvStr text;
    QvBuff buffer;
    buffer.add_len_cstr("ab");
    buffer.add_len_wstr(u"abc");
    buffer.add_len_cstr(nullptr);
    buffer.add_cstr(nullptr);
    buffer.add_wide_str("ł");
    buffer.add_qv_str(text);
    text.reset(0);
    buffer.add_qv_str(text);
    // The terminator counts towards the 16-bit length, so 65535 characters need 65536, one too
    // many. Nothing may have been written by then, as the next check shows.
    EXPECT_THROW(buffer.add_len_cstr(std::string(65535, 'x').c_str()), QvReadException);
    // Lengths are in bytes and include the terminator: "ab" takes 3 and the wide "abc" takes 8,
    // octal 10. A null text has length 0 and an empty one length 1, which is how set_qv_str later
    // tells fallback from empty.
    EXPECT_EQ(buffer.view(), "\3\0ab\0\10\0a\0b\0c\0\0\0\0\0\0\x42\1\0\0\0\0\1\0\0"sv);

    char narrow[2];
    char16_t wide[3];
    buffer.set_len_cstr(narrow);
    buffer.set_len_wstr(wide);
    EXPECT_STREQ(narrow, "a");
    EXPECT_EQ(QString::fromUtf16(wide), "ab");
    EXPECT_EQ(buffer.dup_len_cstr(), nullptr);
    EXPECT_STREQ(buffer.get_cstr(), "");
    EXPECT_EQ(buffer.get_wide_str("fallback"), "ł");
    buffer.set_qv_str(text, "fallback");
    EXPECT_EQ(text.view(), "fallback");
    buffer.set_qv_str(text, "fallback");
    EXPECT_EQ(text.view(), "");
    EXPECT_EQ(buffer.get_wstr(), nullptr);
    EXPECT_EQ(buffer.get_len_wstr(), nullptr);
    EXPECT_THROW(buffer.get_len_cstr(), QvReadException);
}

TEST(QvBuff, NeverReadsPastTheEnd)
{
    // Three bytes are too few for an int, and none is a terminator. Read as a length, the first
    // two give 0x0105, 261 bytes, with one byte left. Failed reads must not move the position.
    View cut("\5\1a"sv);
    EXPECT_THROW(cut.get_int(), QvReadException);
    EXPECT_THROW(cut.get_cstr(), QvReadException);
    EXPECT_THROW(cut.get_wstr(), QvReadException);
    EXPECT_THROW(cut.get_len_cstr(), QvReadException);
    EXPECT_THROW(cut.get_mem(4), QvReadException);
    EXPECT_EQ(cut.get_int(7), 7);
    EXPECT_STREQ(cut.get_len_cstr("fallback"), "fallback");
    EXPECT_EQ(cut.position(), 0);

    // The two bytes are there, but the last one is not the terminator that the length promises.
    EXPECT_THROW(View("\2\0ab"sv).get_len_cstr(), QvReadException);
}

TEST(QvBuff, SubBuffersAreReadOnlyViews)
{
    QvBuff outer;
    outer.cpy("AB", 2);
    // Appends a 4-byte length and the content as it was before the call, so the buffer becomes 2 +
    // 4 + 2 = 8 bytes long.
    outer.add_qv_buff(outer);
    outer.add_uint32(5);
    outer.set_mem(nullptr, 2);

    QvBuff inner(16);
    ASSERT_TRUE(outer.set_sub_buff(inner));
    EXPECT_EQ(inner.view(), "AB");
    EXPECT_THROW(inner.add("", 0), QvReadException);
    EXPECT_THROW(inner.add_char('x'), QvReadException);
    // The next length says 5, but no data follows it; the position stays at 8, in front of that
    // length.
    EXPECT_THROW(outer.set_sub_buff(inner), QvReadException);
    EXPECT_EQ(outer.position(), 8);
}

TEST(QvBuff, BlocksInFilesAreCheckedAgainstTheFile)
{
    const QString path = test::scratchPath("blocks");
    const int handle = qvfl_open(path, QVFL_CREAT | QVFL_RDWR);
    EXPECT_EQ(View("abc").qvfl_write_len_buff(handle), 3);
    EXPECT_TRUE(QvBuff().std_write_len_buff(handle));
    // A length of 4294967295 with one byte behind it. The capacity check below shows that a reader
    // compares the length with the file before it makes room.
    qvfl_write(handle, "\xFF\xFF\xFF\xFFx", 5);
    qvfl_close(handle);
    EXPECT_EQ(View("abc").qvfl_write_len_buff(handle), -1);
    EXPECT_EQ(test::readFile(path).toStdString(), "\3\0\0\0abc\0\0\0\0\xFF\xFF\xFF\xFFx"sv);

    const struct {
        MMSM_FILE_type kind;
        bool (QvBuff::*read)(int);
        bool acceptsEmpty;
    } readers[] = {{MMSM_DIRECT, &QvBuff::qvfl_read_len_buff, true},
                   {MMSM_DIRECT, &QvBuff::std_read_len_buff, true},
                   {MMSM_MEMORY, &QvBuff::std_read_mem_len_buff, false}};
    for (const auto &[kind, read, acceptsEmpty] : readers) {
        const int file = mmsm_open(path, kind, QVFL_RDONLY);
        QvBuff buffer;
        EXPECT_TRUE((buffer.*read)(file));
        EXPECT_EQ(buffer.view(), "abc");
        EXPECT_EQ((buffer.*read)(file), acceptsEmpty);
        EXPECT_FALSE((buffer.*read)(file));
        EXPECT_LE(buffer.capacity(), 3);
        mmsm_close(file);
    }
}

TEST(QvBuff, WritesAndAppendsWholeFiles)
{
    const QString path = test::scratchPath("whole");
    test::writeFile(path, "a longer old content");
    // Despite its name, get_file_name writes the buffer to the file, and the longer old content
    // must not show behind the new.
    EXPECT_TRUE(View("new").get_file_name(path));

    QvBuff buffer;
    buffer.add_char('>');
    buffer.add_file_name(path);
    buffer.add_file_name(test::scratchPath("missing"));
    EXPECT_EQ(buffer.view(), ">new");
    EXPECT_FALSE(buffer.get_file_name("/dev/full"));
    EXPECT_FALSE(QvBuff().get_file_name(test::scratchPath("no/folder")));
}

TEST(CircularBuffer, KeepsOrderAcrossTheWrap)
{
    int values[3];
    Qv_Circular_Buffer ring(2, true);
    EXPECT_TRUE(ring.push_head(&values[0]) && ring.push_head(&values[1]));
    EXPECT_FALSE(ring.push_head(&values[2]));
    EXPECT_EQ(ring.pop_tail(), &values[0]);
    // Both slots have been used, so this value goes into the one that pop_tail freed, and the
    // order must hold across the wrap.
    EXPECT_TRUE(ring.push_head(&values[2]) && ring.is_full());
    EXPECT_EQ(ring.pop_tail(), &values[1]);
    EXPECT_EQ(ring.pop_tail(), &values[2]);
    EXPECT_EQ(ring.pop_tail(), nullptr);
}
