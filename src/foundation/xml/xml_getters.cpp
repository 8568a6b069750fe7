#include "foundation/xml/xml_getters.h"

#include "foundation/files/qv_buff.h"
#include "foundation/text/base64.h"
#include "foundation/text/code_pages.h"
#include "foundation/text/format_pool.h"
#include "foundation/text/number_text.h"
#include "foundation/text/qv_str.h"

#include <QLocale>

#include <algorithm>

namespace {

const char *orEmpty(const char *text)
{
    return text ? text : "";
}

} // namespace

int get_int(const char *text)
{
    return scan_int(orEmpty(text)).value_or(0);
}

int get_int(const Xml_Tree_Node *node)
{
    return get_int(node->get_value());
}

double get_double(const char *text)
{
    return scan_double(orEmpty(text)).value_or(0);
}

double get_double(const Xml_Tree_Node *node)
{
    return get_double(node->get_value());
}

int get_int(const Xml_Tree_Node *node, const char *name, int fallback)
{
    return scan_int(orEmpty(node->get_attrib_value(name))).value_or(fallback);
}

int get_int(const Xml_Tree_Node *node, int id, int fallback)
{
    return scan_int(orEmpty(node->get_attrib_value(id))).value_or(fallback);
}

double get_double(const Xml_Tree_Node *node, const char *name, double fallback)
{
    return scan_double(orEmpty(node->get_attrib_value(name))).value_or(fallback);
}

double get_double(const Xml_Tree_Node *node, int id, double fallback)
{
    return scan_double(orEmpty(node->get_attrib_value(id))).value_or(fallback);
}

std::uint64_t get_int64_from_hex(const Xml_Tree_Node *node, const char *name)
{
    return hex_str_to_int64(orEmpty(node->get_attrib_value(name)));
}

std::uint64_t get_int64_from_hex(const Xml_Tree_Node *node, int id)
{
    return hex_str_to_int64(orEmpty(node->get_attrib_value(id)));
}

bool get_bool(const char *text)
{
    return qstrcmp(text, "true") == 0;
}

std::unique_ptr<QvBuff> get_mime_cdata(const Xml_Tree_Node *node)
{
    return base64_decode(orEmpty(node->get_value()));
}

void read_date_time(platform::DateTime &time, const Xml_Tree_Node *node, int id)
{
    const QLocale locale = QLocale::system();
    const QDateTime moment = platform::readDateTime(platform::fromWindows1250(node->get_attrib_value(id)),
                                                    locale.dateFormat(QLocale::ShortFormat), locale);
    time = moment.isValid() ? platform::toDateTime(moment) : platform::today();
}

char *str_utf(Xml_Tree_Node *node, const char *name)
{
    return utf8_w1250_str(node->get_attrib_value(name));
}

char *str_utf(Xml_Tree_Node *node, int id)
{
    return utf8_w1250_str(node->get_attrib_value(id));
}

HeapText strdup_utf_atn(Xml_Tree_Node *node, const char *name)
{
    return str_dup(str_utf(node, name));
}

HeapText strdup_utf(Xml_Tree_Node *node, int id)
{
    return str_dup(str_utf(node, id));
}

HeapText str_dup_utf(char *text)
{
    return str_dup(utf8_w1250_str(text));
}

HeapText str_dup_xml(const Xml_Tree_Node *node, int id)
{
    return str_dup(node->get_attrib_value(id));
}

HeapText str_dup_0D(const char *text)
{
    return text ? str_dup(QByteArray(text).replace('\r', "").replace('\n', "\r\n").constData()) : nullptr;
}

HeapText str_dup_utf_0D(const char *text)
{
    HeapText copy = str_dup_0D(text);
    utf8_w1250_str(copy.get());
    return copy;
}

void utf_to_qvstr(QvStr &target, const char *text)
{
    target.set(str_dup_utf_0D(text).get());
}

void utf_to_qvstr(QvStr &target, const Xml_Tree_Node *node, int id)
{
    if (const char *text = orEmpty(node->get_attrib_value(id)); *text)
        utf_to_qvstr(target, text);
}

const char *bools_to_str(const bool *first, const bool *last)
{
    const auto count = std::clamp<std::ptrdiff_t>(last - first + 1, 0, FORMAT_BUFFER_SIZE - 1);
    char *slot = get_format_buffer();
    *std::transform(first, first + count, slot, [](bool flag) { return flag ? '1' : '0'; }) = 0;
    return slot;
}

void str_to_bools(const Xml_Tree_Node *node, int id, bool *first, const bool *last)
{
    for (const char *text = orEmpty(node->get_attrib_value(id)); *text && first <= last; ++text)
        *first++ = *text != '0';
}
