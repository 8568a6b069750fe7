/*
 * Checks the XML writer, the reader and the typed attribute getters. The writer is driven by free
 * functions that share one open document: a target is set, elements are written in order, and
 * closing reports whether the output succeeded. The reader builds an Xml_Tree, which outline turns
 * into one line for comparison. Encoding is shared state too, so tests that depend on it set it
 * before writing or reading.
 */
#include "foundation/files/mmsm.h"
#include "foundation/files/qv_buff.h"
#include "foundation/text/qv_str.h"
#include "foundation/xml/xml_getters.h"
#include "foundation/xml/xml_reader.h"
#include "foundation/xml/xml_writer.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

#include <QLocale>

namespace {

// The values index Names, so both must keep the same order. The capital in "B" matters to the
// lookups by name.
enum { C, A, B };
constexpr const char *Names[] = {"c", "a", "B"};

/// "tag[name=value]'text'(children)", with "#" for CDATA.
std::string outline(const Xml_Tree_Node *node)
{
    std::string text = node->get_tag_id() == Xml_Tree_Node::CdataId ? "#" : node->get_tag();
    for (std::size_t i = 0; i < node->get_attrib_count(); ++i)
        text += '[' + node->get_attrib(i).name + '=' + node->get_attrib(i).value + ']';
    // Null means no text at all, so an element without a value prints no quotes.
    if (node->get_value())
        text += std::string("'") + node->get_value() + "'";
    for (const Xml_Tree_Node *child = node->first_element(); child; child = child->next_element())
        text += '(' + outline(child) + ')';
    return text;
}

std::string outlineOrError(std::string_view document)
{
    Xml_Tree tree;
    Character_Reader reader(document);
    // The type stays set after the call, so it is fixed here for each document instead of relying
    // on an earlier test.
    set_encoding_type(ENCD_UTF_8);
    try {
        read_xml(&tree, nullptr, &reader);
        return outline(tree.top());
    } catch (const Xml_Exception &error) {
        return error.what();
    }
}

} // namespace

TEST(XmlWriter, LaysOutElements)
{
    QvBuff buffer;
    // Leftover content must vanish when the buffer becomes the target.
    buffer.add_cstr("stale");
    set_encoding_type(ENCD_NONE);
    xml_set_buffer_for_save(&buffer, Names);
    // Leaves the element open, to be closed by the matching elem_stop(A).
    elem_start_end_arg(A, {{B, "<\"&'>"}});
    // Carriage returns are dropped, and "%s" is plain text, not a format.
    elem_start_stop_txt(C, "x\r\ny\r%s");
    elem_start_stop_arg(B);
    elem_arg_start(C);
    welem_arg(A, "ł");
    elem_arg_end();
    // "]]>" would end the section early, so it is split between two sections after the brackets.
    elem_cdata("<a]]>b");
    elem_mime_cdata("ab", 2);
    elem_stop(C);
    elem_stop(A);
    EXPECT_TRUE(xml_close_file());
    // After closing there is no target, and the buffer compared below must not change.
    xml_txt("goes nowhere");

    EXPECT_EQ(buffer.view(), "<?xml version=\"1.0\"  encoding=\"none\"?>\n"
                             "\n<a B=\"&lt;&quot;&amp;&apos;&gt;\">"
                             "\n  <c>x\ny%s</c>"
                             "\n  <B/>"
                             "\n  <c a=\"\xB3\">"
                             "\n    <![CDATA[<a]]]]><![CDATA[>b]]>"
                             "\n    <![CDATA[YWI=]]>"
                             "\n  </c>"
                             "\n</a>");
}

TEST(XmlWriter, EncodesWhatTheReaderDecodes)
{
    // The same letter, 0xB9 in memory, is written as 0xB9, 0xB1 or two UTF-8 bytes, and reading
    // gives 0xB9 back each time.
    const std::pair<ENCD_type, QByteArray> cases[] = {{ENCD_NONE, "\"none\"?>\n\n<n>\xB9<br/></n>"},
                                                      {ENCD_ISO_8859_2, "\"iso-8859-2\"?>\n\n<n>\xB1<br/></n>"},
                                                      {ENCD_UTF_8, "\"utf-8\"?>\n\n<n>ą<br/></n>"}};
    const QString path = test::scratchPath("file.xml");
    for (const auto &[encoding, ending] : cases) {
        set_encoding_type(encoding);
        ASSERT_TRUE(xml_open_file_for_save(
            path, {}, [](int) { return "n"; }, XML_NL_BR));
        // XML_NL_BR turns the line break into a <br/> element, which the reader returns as a
        // child.
        elem_start_stop_txt(0, "\xB9\r\n");
        EXPECT_TRUE(xml_close_file());
        EXPECT_EQ(test::readFile(path), "<?xml version=\"1.0\"  encoding=" + ending);

        Xml_Tree tree;
        ASSERT_TRUE(read_xml_tree(&tree, path));
        EXPECT_EQ(outline(tree.top()), "n'\xB9'(br)");
    }
}

TEST(XmlWriter, ReportsALostFile)
{
    const QString path = test::scratchPath("file.xml");
    EXPECT_FALSE(xml_open_file_for_save(test::scratchPath("no/folder"), Names));
    {
        const test::FileSizeLimit fullDisk(10);
        ASSERT_TRUE(xml_open_file_for_qvzip_save(path, QVFL_NONE, Names, nullptr, nullptr, 1));
        // Opening succeeds despite the limit, so the failed write only shows when closing.
        EXPECT_FALSE(xml_close_file());
        ASSERT_TRUE(xml_open_file_for_save(path, Names));
    }
    elem_start_stop_arg(A);
    // The document was opened under the limit and its header is longer than ten bytes. That
    // failure must be kept and reported here, although the limit belonged to the closed block.
    EXPECT_FALSE(xml_close_file());
}

TEST(XmlFiles, CompressedDocumentStartsAfterTheExtension)
{
    const QString path = test::scratchPath("file.qv");
    ASSERT_TRUE(xml_open_file_for_qvzip_save(path, QVFL_NONE, Names, "NAME", "About", 3));
    elem_start_stop_txt(A, "text");
    ASSERT_TRUE(xml_close_file());
    const QByteArray packed = test::readFile(path);
    EXPECT_EQ(packed.mid(8, 5), "\x80NAME");
    EXPECT_EQ(packed.mid(69, 5), "About");

    const auto read = [&](const QByteArray &content) {
        test::writeFile(path, content);
        Xml_Tree tree;
        return xml_read_tree_from_qvzip(&tree, path) ? outline(tree.top()) : "failed";
    };
    QByteArray extended = packed;
    // Byte 67 announces four extension bytes, which are inserted at 293, ahead of the packed
    // document. The reader must skip them, or "<x/>" would be in its way.
    extended[67] = 4;
    extended.insert(293, "<x/>");
    EXPECT_EQ(read(packed), "a'text'");
    EXPECT_EQ(read(extended), "a'text'");
    // The extension would end at 297, so this cuts it in half.
    EXPECT_EQ(read(extended.first(295)), "failed");
    EXPECT_EQ(read("<x/>"), "failed");
    // Neither the successful nor the failed reads may leave the file open.
    EXPECT_FALSE(qvfl_is_opened(path));
}

TEST(XmlReader, ReadsItsSubset)
{
    // Reading ends with the root element, so what follows it is ignored. Closing tags match
    // regardless of case, text after a child element is lost, and leading but not trailing space
    // is trimmed. The ISO-8859-2 declaration does not override the UTF-8 set in outlineOrError.
    // Lines and columns in messages count from zero.
    const std::pair<const char *, const char *> cases[] = {
        {"\xEF\xBB\xBF<a/>anything <", "a"},
        {"<a>\r\n  x\ny </A>", "a'x\r\ny '"},
        {"<a>x<b>y</b>lost<c/></a>", "a'x'(b'y')(c)"},
        {"<a k = 'x>/\"' l=\"\t\n&AMP;\"/>", "a[k=x>/\"][l= \r\n&]"},
        {"<a>&#65;&#x42;&lt;ą</a>", "a'A<\xB9'"},
        {"<?xml encoding='ISO-8859-2'?><!DOCTYPE a><a>ą</a>", "a'\xB9'"},
        {"<a><![CDATA[ &lt;]>]]><b/></a>", "a(#' &lt;]>')(b)"},
        {"<!-- > --><a><!--1--><b><!--2-->x</b><!--3--></a>", "a(b'x')"},
        {"", "Missing end tag near line 0, column 0\n"},
        {"<a>\r\n</a >", "Mismatched close tag near line 1, column 5\n"},
        {"<a>&nbsp;", "Unknown entity: nbsp; near line 0, column 9\n"},
        {"<a/ >", "Expected > for tag <a/> near line 0, column 4\n"},
        {"<a k v>", "Error in attribute processing near line 0, column 6\n"},
        {"<a k=v>", "Error in attribute processing near line 0, column 6\n"},
    };
    for (const auto &[document, expected] : cases)
        EXPECT_EQ(outlineOrError(document), expected) << document;
}

TEST(XmlReader, StopsAtABareStartTag)
{
    Xml_Tree tree(Names);
    // Only a start tag without attributes stops the reading: the first b has one and is read
    // normally, the second ends it successfully although a is still open.
    const int stopIds[] = {B};
    ASSERT_TRUE(read_xml_tree_from_buffer(&tree, "<a><b k=''></b><b>never read", stopIds));
    EXPECT_EQ(outline(tree.top()), "a(B[k=])(B)");
    EXPECT_EQ(tree.count(), 3);
}

TEST(XmlReader, SurvivesAnyDepthAndAnyDamage)
{
    Xml_Tree deep;
    EXPECT_FALSE(read_xml_tree_from_buffer(&deep, QByteArray("<a>").repeated(200000).toStdString()));
    // The missing end tags make the reading fail, but the nodes built so far stay in the tree.
    EXPECT_EQ(deep.count(), 200000);

    const std::string whole = "<?x e='1'?><a k='&lt;'>t<!--c--><b/><![CDATA[d]]><!--c--></a>";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        Xml_Tree tree;
        // Each proper prefix lacks at least the final '>', so none may be accepted.
        EXPECT_FALSE(read_xml_tree_from_buffer(&tree, whole.substr(0, i)));
        // A replaced character can still leave a valid document, so only the absence of exceptions
        // is checked, not the result.
        for (const char c : {'<', '>', '/', '&', '?', '\0'})
            EXPECT_NO_THROW(read_xml_tree_from_buffer(&tree, std::string(whole).replace(i, 1, 1, c)));
    }
}

TEST(XmlTree, FindsAttributesByIdAndByTheTablesSpelling)
{
    Xml_Tree tree(Names);
    // Names from the table match in any case but are stored in the table's spelling: b is found by
    // its id or as "B", while "b" gives the default.
    ASSERT_TRUE(read_xml_tree_from_buffer(&tree, "<A b=' 12abc' c='10' real='-1.5e1' hex='fF' text='x'>YWI=</a>"));
    const Xml_Tree_Node *node = tree.top();
    EXPECT_EQ(node->get_tag_id(), A);
    EXPECT_EQ(get_int(node, B, 7), 12);
    EXPECT_EQ(get_int(node, "B", 7), 12);
    EXPECT_EQ(get_int(node, "b", 7), 7);
    EXPECT_EQ(get_double(node, "real", 7), -15);
    EXPECT_EQ(get_double(node, "text", 7), 7);
    EXPECT_EQ(get_int64_from_hex(node, "hex"), 255);
    EXPECT_EQ(get_mime_cdata(node)->view(), "ab");

    bool flags[200] = {false, true, true, false};
    // The end pointer is inclusive. "10" sets only the first two flags and the others keep their
    // values, giving 1010.
    str_to_bools(node, C, flags, flags + 3);
    EXPECT_STREQ(bools_to_str(flags, flags + 3), "1010");
    // 200 flags are cut to 100 characters.
    EXPECT_EQ(std::string(bools_to_str(flags, flags + 199)).size(), 100);
}

TEST(XmlTree, ConvertsTextsAndDates)
{
    Xml_Tree tree(Names);
    Xml_Tree_Node *node = static_cast<Xml_Tree_Node *>(tree.add_root(new Xml_Tree_Node));
    const QDate day(2023, 7, 15);
    set_encoding_type(ENCD_NONE);
    node->add_attrib("a", "ą\n\r\n");
    // The date is parsed in the system's short format, so the text has to be built with the same
    // locale.
    node->add_attrib("b", qPrintable(QLocale::system().toString(day, QLocale::ShortFormat) + " 18:00"));

    QvStr text;
    utf_to_qvstr(text, node, A);
    // The node has no such attribute, so the text from the line above must survive.
    utf_to_qvstr(text, node, C);
    // A lone line feed gains a carriage return, while an existing pair is not doubled.
    EXPECT_EQ(text.view(), "\xB9\r\n\r\n");
    EXPECT_EQ(strdup_utf(node, C), nullptr);

    platform::DateTime time = 0;
    read_date_time(time, node, B);
    // Days are counted from 30 December 1899, and 18:00 is three quarters of a day.
    EXPECT_EQ(time, 45122.75);
    read_date_time(time, node, A);
    // Text that is no date gives today instead of keeping the previous value.
    EXPECT_EQ(time, platform::today());
}
