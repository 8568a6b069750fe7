/*
 * Fills, tests and describes the header at the start of a QV file. Its texts are fixed fields that
 * may lack a terminator, so they are read through textOf() and written through fill(). init()
 * copies the static defaults into a new header, which is why set_defaults() does not affect
 * existing ones. The description is converted both ways: packing wraps a text into lines,
 * unpacking joins them again. test_qv_header() only returns its result; setting qv_file_error is
 * left to its callers.
 */
#include "foundation/files/qv_header.h"

#include "foundation/text/number_text.h"
#include "foundation/text/text_lines.h"
#include "platform/core/windows1250.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>
#include <span>

std::uint16_t QV_HEADER::m_default_vers = 1;
std::uint16_t QV_HEADER::m_default_sub_vers = 1;
char QV_HEADER::m_default_name[] = "QV_FILE";

int qv_file_error = QVFL_OK;

namespace {

// 56 bytes. Packing uses at most 55 of them, so the lines it writes keep a terminator.
constexpr std::size_t LineSize = std::extent_v<QVFL_HDR_LINES, 1>;

/// Up to the terminator or the end of the field.
std::string_view textOf(std::span<const char> field)
{
    return {field.data(), strnlen(field.data(), field.size())};
}

/// Pads with zeros; a text as long as the field has no terminator.
void fill(std::span<char> field, std::string_view text)
{
    std::ranges::fill(field, 0);
    text.copy(field.data(), field.size());
}

} // namespace

QV_HEADER::QV_HEADER(QVFL_type file_type, int file_version, const char *file_name)
    : QV_HEADER()
{
    type = file_type;
    version = file_version;
    if (file_name)
        fill(name, file_name);
}

void QV_HEADER::init()
{
    // Clears the reserved bytes and the description too, so no stray memory reaches a file. The
    // static defaults lie outside the object and survive.
    std::memset(static_cast<void *>(this), 0, sizeof *this);
    fill(magic, "QV");
    version = m_default_vers;
    sub_version = m_default_sub_vers;
    fill(name, m_default_name);
    fill(copyright, "Copyright (c) Tavrosk 2026");
}

void QV_HEADER::set_defaults(int version, int sub_version, const char *name)
{
    m_default_vers = version;
    m_default_sub_vers = sub_version;
    // The array is one byte longer than the header's name field, and that last byte stays 0. A
    // name of 19 characters thus remains terminated for init(), which reads it as a C string.
    fill({m_default_name, sizeof m_default_name - 1}, name ? name : "");
}

int test_qv_header(const QV_HEADER *header, int test_flags, int version, QVFL_type type)
{
    if (!header->has_magic())
        return QVFL_ERR_NOT_QV;
    // A wrong type is reported before version and counter are looked at. Those two can be reported
    // together: with both tests on, a wrong version and a counter of 1 give -5, while the right
    // version gives -6.
    if ((test_flags & QVFL_TEST_TYPE) && header->type != type)
        return QVFL_ERR_TYPE;
    const bool isOpen = (test_flags & QVFL_TEST_NOT_OPEN) && header->open_counter != 0;
    if ((test_flags & QVFL_TEST_VERSION) && header->version != version)
        return isOpen ? QVFL_ERR_VERSION_AND_OPEN : QVFL_ERR_VERSION;
    return isOpen ? QVFL_ERR_OPEN : QVFL_OK;
}

int get_header_version(const QV_HEADER *header)
{
    const std::string_view name = textOf(header->name);
    const std::size_t digit = name.find_first_of("0123456789");
    const double version = digit == std::string_view::npos ? 0 : scan_double(name.substr(digit)).value_or(0);
    // Adding 0.5 rounds to the nearest hundredth, since 2.05 * 100 may come out just below 205.
    // The limit is applied before the cast, because converting a double too large for int is
    // undefined.
    return static_cast<int>(std::min<double>(version * 100 + 0.5, std::numeric_limits<int>::max()));
}

bool has_tavrosk_word(const QV_HEADER *header)
{
    // Searches the first 32 of the field's 33 bytes, ignoring case.
    const std::string_view line = textOf({header->copyright, sizeof header->copyright - 1});
    return QByteArray(line.data(), std::ssize(line)).toLower().contains("tavrosk");
}

void qvfl_pack_header_description(QVFL_HDR_LINES &lines, const char *text)
{
    LineArray<char> wrapped = cut_chr_string(text, LineSize - 1, " \n");
    // Brings the list to exactly four lines. Added empty ones clear what the header held before,
    // and surplus ones are dropped.
    wrapped.resize(std::size(lines));
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        // Lines are cut at LF, so text with CR LF endings leaves a CR behind.
        if (wrapped[i].ends_with('\r'))
            wrapped[i].pop_back();
        fill(lines[i], std::string_view(wrapped[i]).substr(0, LineSize - 1));
    }
}

void qvfl_pack_header_description(QVFL_HDR_LINES &lines, const QVFL_HDR_STRING *text)
{
    // The text may fill its field without a terminator; the string copy supplies one.
    qvfl_pack_header_description(lines, text ? std::string(textOf(text->text)).c_str() : nullptr);
}

void qvfl_unpack_header_description(QVFL_HDR_STRING *text, const QVFL_HDR_LINES &lines)
{
    std::string joined(textOf({reinterpret_cast<const char *>(&lines), sizeof lines}));
    // Read across all lines up to the first zero. A packed first line ends within its own 56
    // bytes, so a longer result is one continuous text and is kept as it is. Otherwise the other
    // lines follow, skipping empty ones: "Pump" and "Hall 3" become "Pump Hall 3".
    if (joined.size() <= LineSize) {
        for (const auto &line : std::span(lines).subspan(1)) {
            if (line[0])
                joined.append(" ").append(textOf(line));
        }
    }
    // Four packed lines of 55 and three spaces make 223 characters, which just fits with the
    // terminator.
    fill(text->text, std::string_view(joined).substr(0, sizeof text->text - 1));
}

std::string strdup_full_header_description(const QV_HEADER *header)
{
    std::string joined;
    for (const auto &line : header->description) {
        if (!line[0])
            break;
        joined.append(joined.empty() ? "" : "\n").append(textOf(line));
    }
    return joined;
}

void qvfl_put_filename_into_header_dsc(QV_HEADER *header, const QString &path)
{
    // Only the last extension goes: "a.b.qv" becomes "a.b". Windows-1250 has one byte per
    // character, so wrapping cannot split one.
    const std::string name = platform::toWindows1250(QFileInfo(path).completeBaseName());
    qvfl_pack_header_description(header->description, name.c_str());
}
