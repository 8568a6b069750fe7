// The 293 bytes that start each of the library's binary files. An extension block may follow, then the body.
#pragma once

#include <QString>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

/// Each program numbers its own kinds of file.
enum QVFL_type : std::uint8_t { QVFL_NONE = 0 };

/// The description as one zero-terminated text, and as the header holds it.
struct QVFL_HDR_STRING {
    char text[224] = {};
};
using QVFL_HDR_LINES = char[4][56];

#pragma pack(push, 1)
/// The text fields of a header from a file need not be terminated.
struct QV_HEADER {
    static constexpr std::uint8_t Compressed = 0x80;

    QV_HEADER() { init(); }
    /// A null name keeps the default one.
    QV_HEADER(QVFL_type file_type, int file_version, const char *file_name);

    void init();
    /// For every header made from now on.
    static void set_defaults(int version, int sub_version, const char *name);

    /// Where the body starts.
    int size_of_ex() const { return static_cast<int>(sizeof(QV_HEADER)) + extension_length; }
    bool has_magic() const { return magic[0] == 'Q' && magic[1] == 'V'; }
    bool is_compressed() const { return has_magic() && (flags & Compressed); }

    char magic[2];
    QVFL_type type;
    std::uint16_t version;
    std::uint16_t sub_version;
    /// How many writers have the file open.
    std::uint8_t open_counter;
    std::uint8_t flags;
    char name[19];
    char copyright[33];
    std::uint8_t reserved[6];
    std::uint16_t extension_length;
    QVFL_HDR_LINES description;

    static std::uint16_t m_default_vers;
    static std::uint16_t m_default_sub_vers;
    static char m_default_name[sizeof name + 1];
};
#pragma pack(pop)

static_assert(std::endian::native == std::endian::little, "binary files hold values as they lie in memory");
static_assert(sizeof(QV_HEADER) == 293);
static_assert(offsetof(QV_HEADER, version) == 3 && offsetof(QV_HEADER, open_counter) == 7);
static_assert(offsetof(QV_HEADER, name) == 9 && offsetof(QV_HEADER, copyright) == 28);
static_assert(offsetof(QV_HEADER, extension_length) == 67 && offsetof(QV_HEADER, description) == 69);

/// What test_qv_header() checks besides the magic.
enum : int { QVFL_TEST_TYPE = 1, QVFL_TEST_VERSION = 2, QVFL_TEST_NOT_OPEN = 4 };

/// The results of header tests and of opening a QV file.
enum : int {
    QVFL_OK = 0,
    QVFL_ERR_OTHER = -1,
    QVFL_ERR_NOT_QV = -2,
    QVFL_ERR_TYPE = -3,
    QVFL_ERR_VERSION = -4,
    QVFL_ERR_VERSION_AND_OPEN = -5,
    QVFL_ERR_OPEN = -6,
    QVFL_ERR_ACCESS = -7,
    QVFL_ERR_READ_ONLY = -9,
    QVFL_ERR_TOO_MANY_FILES = -10, ///< also every failure to open a file in memory
    QVFL_ERR_NOT_FOUND = -11,
};

/// The result of the last open of a QV file, or of the last test of a file's header.
extern int qv_file_error;

int test_qv_header(const QV_HEADER *header, int test_flags, int version, QVFL_type type);
/// The first number in the name, in hundredths: 205 for "PLAN 2.05". 0 when there is none.
int get_header_version(const QV_HEADER *header);
/// Whether the copyright line is ours.
bool has_tavrosk_word(const QV_HEADER *header);

/// Wraps the text to the four lines; what does not fit is dropped.
void qvfl_pack_header_description(QVFL_HDR_LINES &lines, const char *text);
void qvfl_pack_header_description(QVFL_HDR_LINES &lines, const QVFL_HDR_STRING *text);
/// Joins the lines with spaces. Also reads the one long text that older files hold instead.
void qvfl_unpack_header_description(QVFL_HDR_STRING *text, const QVFL_HDR_LINES &lines);
/// The lines before the first empty one, joined by LF.
std::string strdup_full_header_description(const QV_HEADER *header);
/// The description becomes the file's name without folder and extension.
void qvfl_put_filename_into_header_dsc(QV_HEADER *header, const QString &path);
