#include "platform/core/xml_element.h"

#include "platform/core/error.h"
#include "support/test.h"

using platform::XmlElement;

namespace {

QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

} // namespace

TEST(XmlElement, WritesUtf8InOrderWithoutIndentation)
{
    XmlElement root("Root");
    root.setAttribute("z", "1");
    root.setAttribute("a", "2");
    // Setting a name again replaces the value but keeps its place, so z still precedes a.
    root.setAttribute("z", "3");
    root.addChild("B").setText("ś");
    root.addChild("A");
    EXPECT_EQ(root.toDocument(), R"(<?xml version="1.0" encoding="UTF-8"?><Root z="3" a="2"><B>ś</B><A/></Root>)"
                                 "\n");
}

TEST(XmlElement, TextsAndAttributesComeBackUnchanged)
{
    // XML parsers normalise raw line ends everywhere, and tabs and line breaks in attributes, to
    // other characters. These texts survive only if the writer escapes them.
    for (const QString text : {"", " ", "\t\n", " a\r\nb\r", "<&>\"']]>", "Zażółć 😀"}) {
        XmlElement root("Root");
        root.setAttribute("a", text);
        root.setText(text);
        const XmlElement read = XmlElement::parse(root.toDocument());
        EXPECT_EQ(*read.attribute(u"a"), text);
        EXPECT_EQ(read.text(), text);
    }
}

TEST(XmlElement, JoinsTextPiecesAndDropsTextBesideChildren)
{
    // The text of the first child comes in three pieces, around a comment and from a CDATA
    // section. The root has children, so its blanks and its tail are dropped.
    const XmlElement root = XmlElement::parse("<r>\n <a>x<!-- c -->&amp;<![CDATA[<]]></a>\n <a/> tail</r>");
    EXPECT_EQ(root.text(), "");
    EXPECT_EQ(root.children().size(), 2);
    EXPECT_EQ(root.findChild(u"a")->text(), "x&<");
    // Names are matched with case.
    EXPECT_EQ(root.findChild(u"A"), nullptr);
}

TEST(XmlElement, RefusesDamagedDeepAndExplosiveDocuments)
{
    // Each of the eleven further levels repeats the one below ten times, so e11 would expand to 2
    // times 10 to the 11th characters from a tiny document.
    QByteArray entities = R"(<!ENTITY e0 "ha">)";
    for (int level = 1; level < 12; ++level) {
        entities += "<!ENTITY e" + QByteArray::number(level) + " \"" +
                    ("&e" + QByteArray::number(level - 1) + ";").repeated(10) + "\">";
    }
    // The entity bomb is tried in the text and in an attribute default, which applies without
    // being mentioned in the body. The last document has no nesting, but 1000 uses of 4000
    // characters make four million.
    const QByteArray documents[] = {
        "",
        "<a>",
        "<a></b>",
        "<a/><b/>",
        "<a>&unknown;</a>",
        nested(XmlElement::maxDepth + 1),
        nested(200'000),
        "<!DOCTYPE a [" + entities + "]><a>&e11;</a>",
        "<!DOCTYPE a [" + entities + "<!ATTLIST a b CDATA \"&e11;\">]><a/>",
        "<!DOCTYPE a [<!ENTITY e \"" + QByteArray(4000, 'x') + "\">]><a>" + QByteArray("&e;").repeated(1000) + "</a>",
    };
    for (const QByteArray &document : documents)
        EXPECT_THROW(XmlElement::parse(document), platform::Error) << document.left(40).constData();
}

TEST(XmlElement, WritesNothingThatItCouldNotReadBack)
{
    // Exactly maxDepth levels may be written; one more element around them is too many, since
    // parse would refuse the result.
    XmlElement deepest = XmlElement::parse(nested(XmlElement::maxDepth));
    EXPECT_NO_THROW(deepest.toDocument());
    XmlElement tooDeep("b");
    tooDeep.addChild("a") = std::move(deepest);
    EXPECT_THROW(tooDeep.toDocument(), platform::Error);

    // A control character, half of a surrogate pair and a noncharacter: XML 1.0 allows none of
    // them, not even escaped, so writing has to fail.
    for (const char16_t unit : {char16_t(1), char16_t(0xD800), char16_t(0xFFFF)}) {
        XmlElement inText("a");
        inText.setText(QChar(unit));
        EXPECT_THROW(inText.toDocument(), platform::Error);
        XmlElement inAttribute("a");
        inAttribute.setAttribute("b", QChar(unit));
        EXPECT_THROW(inAttribute.toDocument(), platform::Error);
    }
}
