/*
 * Formats XML piece by piece and passes it through xml_write() to the output recorded in one
 * static Writer. An opening function sets the output and then lets xml_initialize() record how
 * names are found and write the prolog. The element functions keep the depth that sets the
 * indentation, and texts are escaped before they are encoded. Write errors do not interrupt
 * anything: they are remembered until xml_close_file(). Since the state is shared, two documents
 * cannot be written in turns.
 */
#include "foundation/xml/xml_writer.h"

#include "foundation/files/mmsm.h"
#include "foundation/files/qv_buff.h"
#include "foundation/text/base64.h"
#include "foundation/text/code_pages.h"

#include <algorithm>
#include <utility>

namespace {

struct Output {
    QvBuff *buffer = nullptr;
    /// A direct or a compressed file.
    int handle = -1;
    // Set by a short write to the handle and kept until closing, so callers need not check each
    // write.
    bool failed = false;
};

struct Writer {
    Output output;
    std::vector<XML_NAME_ID> names;
    Xml_Name_Callback nameCallback = nullptr;
    XML_NL_type newLines = XML_NL_LF;
    // The number of elements still open. elem_arg_start() raises it, and elem_stop(),
    // elem_stop_txt() and elem_arg_end_stop() lower it, so each start needs exactly one of these
    // ends.
    int depth = 0;
};

// Built first and so destroyed last: settings are saved by the destructors of other static objects.
[[gnu::init_priority(101)]] Writer writer;

struct Entity {
    char character;
    const char *text;
};

constexpr Entity xml_char_convert[] = {
    {'"', "&quot;"}, {'&', "&amp;"}, {'\'', "&apos;"}, {'<', "&lt;"}, {'>', "&gt;"},
};

const char *nameOf(int id)
{
    // The callback takes precedence over the table. An unknown id gives an empty name, so callers
    // can always format the result as a string.
    const char *name = writer.nameCallback ? writer.nameCallback(id) : xml_name_of(id, writer.names);
    return name ? name : "";
}

void startLine()
{
    // The line break comes before the line, not after it: at depth 2 this writes LF and four
    // spaces. The lower bound of 0 keeps a surplus end from turning into a huge count of spaces.
    xml_write('\n' + std::string(2 * std::max(writer.depth, 0), ' '));
}

std::string escaped(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Each input character is looked at once, so the ampersand of an inserted entity is not
        // escaped again: "a<b" becomes "a&lt;b".
        if (const auto *entity = std::ranges::find(xml_char_convert, text[i], &Entity::character);
            entity != std::end(xml_char_convert)) {
            result += entity->text;
        } else if (writer.newLines == XML_NL_BR && text.substr(i).starts_with("\r\n")) {
            result += "<br/>";
            // Steps over the LF, as the loop itself steps over only the CR.
            ++i;
        } else if (text[i] != '\r') {
            // CR never gets here, so "a\r\nb" is written as "a\nb" unless the branch above has
            // taken the pair. A lone LF stays in both modes.
            result += text[i];
        }
    }
    return result;
}

std::string encoded(std::string text)
{
    // Texts arrive in Windows-1250, so only UTF-8 and ISO 8859-2 need work; for any other setting
    // the bytes go out unchanged.
    if (get_encoding_type() == ENCD_UTF_8)
        return platform::fromWindows1250(text).toStdString();
    if (get_encoding_type() == ENCD_ISO_8859_2)
        w1250_iso2(text.data());
    return text;
}

} // namespace

bool xml_open_file_for_save(const QString &path, Xml_Names names, Xml_Name_Callback callback, XML_NL_type nl)
{
    const int handle = mmsm_open(path, MMSM_DIRECT, QVFL_TEXT | QVFL_CREAT | QVFL_TRUNC | QVFL_WRONLY);
    if (handle < 0)
        return false;
    // Replaced only after a successful open, so a failure leaves the current output alone, and
    // before xml_initialize(), which writes to it at once.
    writer.output = {.handle = handle};
    xml_initialize(names, callback, nl);
    return true;
}

bool xml_open_file_for_qvzip_save(const QString &path, QVFL_type type, Xml_Names names, const char *name,
                                  const char *description, int version)
{
    QV_HEADER header(type, version, name);
    qvfl_pack_header_description(header.description, description);
    const int handle = mmsm_open(path, MMSM_ZIP, QVFL_BINARY | QVFL_CREAT | QVFL_TRUNC | QVFL_RDWR);
    if (handle < 0)
        return false;
    // The header goes ahead of the prolog because xml_read_tree_from_qvzip() takes it off before
    // it parses the text.
    mmsm_write(handle, &header, sizeof header);
    writer.output = {.handle = handle};
    xml_initialize(names);
    return true;
}

void xml_set_buffer_for_save(QvBuff *buffer, Xml_Names names)
{
    buffer->clear();
    writer.output = {.buffer = buffer};
    xml_initialize(names);
}

void xml_initialize(Xml_Names names, Xml_Name_Callback callback, XML_NL_type nl)
{
    // With a callback the table stays empty, since nameOf() does not consult it then.
    writer.names = prepare_names_tbl(callback ? Xml_Names() : names);
    writer.nameCallback = callback;
    writer.newLines = nl;
    // The prolog names the encoding in force now, while encoded() asks for it again at each text.
    // The encoding must therefore be chosen before opening and left alone until the document ends.
    xml_print("<?xml version=\"1.0\"  encoding=\"%s\"?>\n", encd_name[get_encoding_type()]);
}

bool xml_close_file()
{
    writer.names.clear();
    writer.nameCallback = nullptr;
    // Detached first, so later writes go nowhere and a second close simply returns true. A buffer
    // has no handle and takes the same early return.
    const Output output = std::exchange(writer.output, {});
    if (output.handle < 0)
        return true;
    const bool saved = mmsm_save_file(output.handle);
    // mmsm_close() stands first in the condition so that the file is closed even when saving or an
    // earlier write has failed.
    return mmsm_close(output.handle) && saved && !output.failed;
}

bool xml_free_buffer_for_save()
{
    return xml_close_file();
}

void xml_write(std::string_view bytes)
{
    Output &output = writer.output;
    if (output.buffer)
        output.buffer->add(bytes.data(), std::ssize(bytes));
    else if (output.handle >= 0 && mmsm_write(output.handle, bytes.data(), bytes.size()) != std::ssize(bytes))
        output.failed = true;
}

void xml_put(char c)
{
    xml_write({&c, 1});
}

void xml_txt(const char *text)
{
    if (text)
        xml_write(encoded(escaped(text)));
}

void xml_txt_ap(const char *text)
{
    // Null still yields a pair of quotes, so an attribute without a value stays well formed.
    xml_put('"');
    xml_txt(text);
    xml_put('"');
}

void xml_txt_nl(const char *text)
{
    if (!text || !*text)
        return;
    xml_txt(text);
    xml_put('\n');
}

void xml_txt_apnl(const char *text)
{
    xml_txt_ap(text);
    xml_put('\n');
}

void elem_start(int id)
{
    elem_start_end_arg(id);
}

void elem_stop(int id)
{
    // Lowered before the line starts, so that the end tag lines up with its start tag: an element
    // begun at depth 1 raises it to 2 and is closed at 1 again.
    --writer.depth;
    startLine();
    xml_print("</%s>", nameOf(id));
}

void elem_stop_txt(int id)
{
    // No new line is started, because the break and the indentation would become part of the
    // element's text.
    xml_print("</%s>", nameOf(id));
    --writer.depth;
}

void elem_start_stop_txt(int id, const char *text)
{
    elem_start(id);
    xml_txt(text);
    elem_stop_txt(id);
}

void elem_start_stop_txt(int id, const QString &text)
{
    elem_start_stop_txt(id, platform::toWindows1250(text).c_str());
}

void elem_arg_start(int id, Xml_Arguments arguments)
{
    startLine();
    xml_print("<%s", nameOf(id));
    for (const Xml_Argument &argument : arguments)
        elem_arg(argument.id, argument.value);
    // Raised after the tag's own line, so children are indented two spaces further. Empty elements
    // pass through here too, and elem_arg_end_stop() takes the step back.
    ++writer.depth;
}

void elem_arg(int id, const char *value)
{
    xml_print(" %s=", nameOf(id));
    xml_txt_ap(value);
}

void welem_arg(int id, const QString &value)
{
    elem_arg(id, platform::toWindows1250(value).c_str());
}

void elem_arg_end()
{
    xml_put('>');
}

void elem_arg_end_stop()
{
    xml_write("/>");
    --writer.depth;
}

void elem_start_end_arg(int id, Xml_Arguments arguments)
{
    elem_arg_start(id, arguments);
    elem_arg_end();
}

void elem_start_stop_arg(int id, Xml_Arguments arguments)
{
    elem_arg_start(id, arguments);
    elem_arg_end_stop();
}

void elem_cdata(const char *text)
{
    startLine();
    // The end mark is split over two sections, so "a]]>b" is written as
    // <![CDATA[a]]]]><![CDATA[>b]]> and a parser joins the parts again.
    xml_print("<![CDATA[%s]]>", QByteArray(text).replace("]]>", "]]]]><![CDATA[>").constData());
}

void elem_mime_cdata(const void *data, std::size_t length)
{
    // The copy supplies the terminating null that elem_cdata() needs, and it lives until that call
    // returns. Base64 has no brackets, so no section is split here.
    elem_cdata(std::string(base64_encode({static_cast<const char *>(data), length})->view()).c_str());
}
