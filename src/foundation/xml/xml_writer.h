// Writes Windows-1250 texts as XML, straight to the one output that the process has open: a file, a compressed file
// or a buffer. Close one output before opening the next. Without an output nothing is written.
#pragma once

#include "foundation/files/qv_header.h"
#include "foundation/xml/xml_names.h"
#include "platform/core/format.h"

#include <initializer_list>
#include <string_view>

class QvBuff;

/// What becomes of CR LF in a text.
enum XML_NL_type : int { XML_NL_LF, XML_NL_BR };

// Each of these writes the prolog. Names come from the callback when there is one.

bool xml_open_file_for_save(const QString &path, Xml_Names names, Xml_Name_Callback callback = nullptr,
                            XML_NL_type nl = XML_NL_LF);
/// The last three arguments and the type go into the file's QV_HEADER; the texts may be null.
bool xml_open_file_for_qvzip_save(const QString &path, QVFL_type type, Xml_Names names, const char *name,
                                  const char *description, int version);
/// Empties the buffer, which stays the caller's.
void xml_set_buffer_for_save(QvBuff *buffer, Xml_Names names = {});
/// Starts a document in whatever output is open.
void xml_initialize(Xml_Names names, Xml_Name_Callback callback = nullptr, XML_NL_type nl = XML_NL_LF);

/// False when anything since opening could not be written or saved.
bool xml_close_file();
bool xml_free_buffer_for_save();

// Unescaped

void xml_write(std::string_view bytes);
void xml_put(char c);

template <class... Arguments>
void xml_print(const char *pattern, const Arguments &...arguments)
{
    xml_write(platform::format8(pattern, arguments...));
}

template <class... Arguments>
void xml_txt_raw(const char *pattern, const Arguments &...arguments)
{
    xml_print(pattern, arguments...);
}

// Escaped and encoded; null counts as empty

void xml_txt(const char *text);
/// In quotes.
void xml_txt_ap(const char *text);
/// With LF after it, unless it is empty.
void xml_txt_nl(const char *text);
/// In quotes, with LF after it.
void xml_txt_apnl(const char *text);

// Elements. Each starts on a line of its own, indented by its depth.

void elem_start(int id);
void elem_stop(int id);
/// The end tag on the same line.
void elem_stop_txt(int id);
void elem_start_stop_txt(int id, const char *text);
void elem_start_stop_txt(int id, const QString &text);

struct Xml_Argument {
    int id;
    const char *value;
};
using Xml_Arguments = std::initializer_list<Xml_Argument>;

/// Leaves the tag open for elem_arg(); elem_arg_end() or elem_arg_end_stop() ends it.
void elem_arg_start(int id, Xml_Arguments arguments = {});
void elem_arg(int id, const char *value);
void welem_arg(int id, const QString &value);
void elem_arg_end();
void elem_arg_end_stop();
/// A whole start tag, and a whole empty element.
void elem_start_end_arg(int id, Xml_Arguments arguments = {});
void elem_start_stop_arg(int id, Xml_Arguments arguments = {});

/// The text as it is; where it holds "]]>" a new section begins.
void elem_cdata(const char *text);
/// The bytes in base64.
void elem_mime_cdata(const void *data, std::size_t length);
