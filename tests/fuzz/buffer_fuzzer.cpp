// A buffer in which each value follows a byte that says how to read it. Every text is read to its end.
#include "foundation/files/qv_buff.h"
#include "foundation/text/qv_str.h"
#include "fuzz/fuzz.h"

#include <functional>

void fuzz::run(std::string_view input)
{
    QvBuff buffer;
    buffer.set_ext_buffer(input.data(), input.size());
    char narrow[8];
    char16_t wide[8];
    QString text;
    QvStr qvText;
    QvBuff part;
    Qv_Short_Date date;
    const std::function<void()> readers[] = {
        [&] { buffer.get_double(); },
        [&] { buffer.get_guid({}); },
        [&] { buffer.set_qv_date(date); },
        [&] { buffer.dup_cstr(); },
        [&] { buffer.dup_len_cstr(); },
        [&] { buffer.dup_len_wstr(); },
        [&] { str_dup(buffer.get_len_cstr("")); },
        [&] { buffer.set_wide_str(text); },
        [&] { buffer.get_wide_str({}); },
        [&] { buffer.set_len_cstr(narrow); },
        [&] { buffer.set_len_wstr(wide); },
        [&] { buffer.set_qv_str(qvText); },
        [&] { buffer.set_qv_str(qvText, "none"); },
        [&] { buffer.set_sub_buff(part) && part.dup_cstr(); },
    };
    while (buffer.position() < buffer.length()) {
        try {
            readers[buffer.get_uchar() % std::size(readers)]();
        } catch (const QvReadException &) { // NOLINT(bugprone-empty-catch): reading goes on with the next byte
        }
        require(buffer.position() <= buffer.length(), "the position stays in the buffer");
    }
}
