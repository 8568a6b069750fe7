// A file with a header and a compressed body, the records in it, and the same bytes as a bare zlib stream.
#include "foundation/archive/zlib_stream.h"
#include "foundation/files/mmsm_values.h"
#include "foundation/files/qv_buff.h"
#include "foundation/files/qv_file.h"
#include "foundation/files/std_io.h"
#include "foundation/text/qv_str.h"
#include "fuzz/fuzz.h"

#include <QBuffer>

namespace {

/// Each record starts with a byte that says how to read it.
void readRecords(int file)
{
    // Both arrays hold eight elements, so a stored length of nine already asks for more than fits.
    char narrow[8];
    char16_t wide[8];
    std::string string;
    QString text;
    HeapText heap;
    QvStr qvText;
    QvBuff block;
    QvBuff view;
    // The order fixes what an input means: byte 14 gives 14 % 12 = 2, the read into a QString. The
    // targets live as long as the loop, so a later record is read over what an earlier one left.
    const std::function<bool()> readers[] = {
        [&] { return mmsm_read_char_tbl(file, narrow); },
        [&] { return mmsm_read_wchar_tbl(file, wide); },
        [&] { return mmsm_read_string(file, &text); },
        [&] { return mmsm_read_char_str(file, &heap); },
        [&] { return mmsm_read_text(file, &string); },
        [&] { return std_read_len_str(file, narrow, std::size(narrow)); },
        [&] { return std_read_len_wstr(file, wide, std::size(wide)); },
        [&] { return std_read_qvstr(file, &qvText); },
        [&] { return std_read_string(file, &string); },
        [&] { return std_read_wstring(file, text); },
        [&] { return block.std_read_len_buff(file); },
        [&] { return view.std_read_mem_len_buff(file); },
    };
    // Ends only when no further byte can be read. A reader's result is ignored, so after a failed
    // record the next byte is taken from wherever the file then stands.
    for (std::uint8_t kind = 0; mmsm_read_byte(file, &kind);)
        readers[kind % std::size(readers)]();
}

} // namespace

void fuzz::run(std::string_view input)
{
    QV_HEADER header;
    // A negative number means that the file was refused; the zlib part below still runs.
    const int file = mmsm_open_qv_file(fileWith(input), MMSM_ZIP, QVFL_MODE_READ, &header, 0, 0, QVFL_NONE);
    if (file >= 0) {
        get_header_version(&header);
        has_tavrosk_word(&header);
        strdup_full_header_description(&header);
        QVFL_HDR_STRING description;
        qvfl_unpack_header_description(&description, header.description);
        qvfl_pack_header_description(header.description, &description);
        readRecords(file);
        close_qv_file(file);
    }

    // The unpacked result is not compared with anything, since damaged data has no right answer;
    // the call only has to return.
    QByteArray bytes(input.data(), std::ssize(input));
    QBuffer packed(&bytes);
    QBuffer unpacked;
    packed.open(QBuffer::ReadOnly);
    unpacked.open(QBuffer::WriteOnly);
    unzip(packed, unpacked);
}
