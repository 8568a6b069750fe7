// Typed values out of an Xml_Tree. An attribute is given by name or by id. Numbers are read from the start of the text,
// always with a point.
#pragma once

#include "foundation/text/text_copy.h"
#include "foundation/xml/xml_tree.h"
#include "platform/core/date_time.h"

class QvBuff;
class QvStr;

/// 0 when there is no text or no number.
int get_int(const char *text);
int get_int(const Xml_Tree_Node *node);
double get_double(const char *text);
double get_double(const Xml_Tree_Node *node);

/// The fallback when the attribute is missing or no number.
int get_int(const Xml_Tree_Node *node, const char *name, int fallback);
int get_int(const Xml_Tree_Node *node, int id, int fallback);
double get_double(const Xml_Tree_Node *node, const char *name, double fallback);
double get_double(const Xml_Tree_Node *node, int id, double fallback);

std::uint64_t get_int64_from_hex(const Xml_Tree_Node *node, const char *name);
std::uint64_t get_int64_from_hex(const Xml_Tree_Node *node, int id);
/// Only "true" is.
bool get_bool(const char *text);
/// The node's value decoded from base64.
std::unique_ptr<QvBuff> get_mime_cdata(const Xml_Tree_Node *node);
/// In the user's short format or as year-month-day, with or without a time. Today when there is no such text.
void read_date_time(platform::DateTime &time, const Xml_Tree_Node *node, int id);

// Texts; a missing one gives null. "utf" converts from UTF-8, in place unless the text is const.

char *str_utf(Xml_Tree_Node *node, const char *name);
char *str_utf(Xml_Tree_Node *node, int id);
HeapText strdup_utf_atn(Xml_Tree_Node *node, const char *name);
HeapText strdup_utf(Xml_Tree_Node *node, int id);
HeapText str_dup_utf(char *text);
HeapText str_dup_xml(const Xml_Tree_Node *node, int id);
/// Every line break becomes CR LF, here and in the rest of this group.
HeapText str_dup_0D(const char *text);
HeapText str_dup_utf_0D(const char *text);
void utf_to_qvstr(QvStr &target, const char *text);
/// A missing or empty attribute leaves the target alone.
void utf_to_qvstr(QvStr &target, const Xml_Tree_Node *node, int id);

/// '0' or '1' for each flag from first to last inclusive, at most 100, in a slot of get_format_buffer().
const char *bools_to_str(const bool *first, const bool *last);
/// Sets as many flags as the attribute has characters; all but '0' are true.
void str_to_bools(const Xml_Tree_Node *node, int id, bool *first, const bool *last);
