/*
 * Reads selectors from XML and compares what they write back with the expected text. One large
 * document goes through loading, copying by the factory and saving; shorter ones cover missing,
 * unknown and malformed input. Unknown names of modes, types and operations fall back to defaults,
 * while a Boolean, GUID or colour that cannot be read throws. The last test works one level lower,
 * on the typed access to child elements that carry numbers and ids.
 */
#include "engine/predicate/conversion.h"
#include "engine/predicate/factory.h"
#include "engine/rules.h"
#include "engine/xml/child_nodes.h"
#include "platform/core/error.h"
#include "support/test.h"

using namespace predicate;
using test::xmlOf;

namespace {

std::unique_ptr<Selector> parse(const QByteArray &document)
{
    auto selector = std::make_unique<Selector>();
    selector->read(xml::Element::parse(document));
    return selector;
}

/// Every kind and every operation, spelt as in a file.
const QByteArray everything = QByteArray(R"(
<Selector Negation="true" withChildren="false" Guid="{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}" Name="Ściany &amp; co" Mode="List">
<Include withChildren="false" Type="And">
<Entity Negation="true" Active="false" withChildren="true" Operation="Any"><Color Color="4281541137" WithChildren="true"/><Value/></Entity>
<Bool withChildren="false" Type="Or">
<Color WithChildren="true"/>
<Name withChildren="false" Operation="Equal"><Value> </Value></Name>
<Bool withChildren="false" Type="And">
<Description withChildren="false" Operation="NotEqual"><Value> a&lt;b </Value></Description>
</Bool>
</Bool>
<Material withChildren="false" Operation="Match"><Value>m</Value></Material>
<SimpleProperty withChildren="false" Operation="Greater" Name="Width"><Value>-1,5</Value></SimpleProperty>
<Property withChildren="false">
<Name withChildren="false" Operation="NotMatch"><Value>n</Value></Name>
<Value withChildren="false" Operation="GreaterEqual"><Value>2</Value></Value>
<Set Active="false" withChildren="false" Operation="StartsWith"><Value>s</Value></Set>
</Property>
</Include>
<Exclude withChildren="false" Type="Or">
<Style withChildren="false">
<StyleTypeName withChildren="false" Operation="EndsWith"><Value>t</Value></StyleTypeName>
<StyleTypeSet withChildren="false" Operation="SameAs"><Value>k</Value></StyleTypeSet>
</Style>
<StyleProperty withChildren="false">
<StyleName withChildren="false" Operation="NotSameAs"><Value>u</Value></StyleName>
<StyleValue withChildren="false" Operation="Lower"><Value>3</Value></StyleValue>
<StyleSet withChildren="false" Operation="LowerEqual"><Value>4</Value></StyleSet>
</StyleProperty>
<Classification withChildren="false">
<ClassificationName withChildren="false" Operation="RegularExpression"><Value>c.*</Value></ClassificationName>
<ClassificationReference withChildren="false" Operation="Equal"><Value>r</Value></ClassificationReference>
</Classification>
</Exclude>
<List withChildren="false"><Id>3</Id><Id Color="4281541137">18446744073709551615</Id></List>
</Selector>)")
                                  .replace("\n", "");

} // namespace

TEST(SelectorXml, EveryKindAndOperationSurvivesLoadCopyAndSave)
{
    const auto selector = parse(everything);
    // The comparison is byte for byte, so the order of attributes and the omission of defaults
    // count as part of the format.
    EXPECT_EQ(xmlOf(*selector), everything);
    // The copy is made by the factory from the finished object, so a field left out of copying
    // shows up as a difference in the text.
    EXPECT_EQ(xmlOf(*create(*selector)), everything);

    // The number 4281541137 in the document is 0xFF332211: the file keeps the first and third
    // colour bytes in the opposite order from memory.
    EXPECT_EQ(selector->include.getPredicate(0)->color.value, 0xFF112233);
    // The largest 64-bit id would be lost if ids passed through a signed or floating-point number.
    EXPECT_EQ(selector->list.getObjectColor(UINT64_MAX), 0xFF112233);
    // A round trip would also pass if two names were exchanged in both directions, so these are
    // checked against the enumeration itself.
    EXPECT_EQ(conversion::stringToOperation(u"Lower"), Operation::Lower);
    EXPECT_EQ(conversion::stringToOperation(u"NotSameAs"), Operation::NotSameAs);
}

TEST(SelectorXml, TheFactoriesKnowEveryType)
{
    // The type numbers run from 0 to 25 without a gap. Both factories are tried: one makes an
    // empty predicate from a number, the other copies an existing one.
    for (std::uint32_t number = 0; number <= 25; ++number) {
        const auto made = create(Type{number});
        EXPECT_EQ(made->getType(), Type{number});
        EXPECT_EQ(create(*made)->getType(), Type{number});
    }
    // The first number past the range gives null instead of throwing, so a caller with a number
    // from outside has to check the result.
    EXPECT_EQ(create(Type{26}), nullptr);
}

TEST(SelectorXml, WhatIsMissingOrUnknownGivesTheDefaults)
{
    const auto selector = parse(R"(<Selector Mode="visible" Negation="TRUE" Active="0" Unknown="x">
        <Exclude Type="and">
            <Name>Wall</Name>
            <Entity Operation="Resembles"/>
            <Value/><StyleName/><Unknown><Entity/></Unknown>
            <Property><Name>Width</Name></Property>
        </Exclude>
        <List><Id Color="255">5</Id><Id>5</Id><Id>five</Id><id>6</id></List>
    </Selector>)");

    // Mode names are matched with their case, so "visible" is unknown and the default stays.
    EXPECT_EQ(selector->mode, Mode::All);
    // Booleans are more lenient than names: "TRUE" in capitals and the digit 0 are both
    // understood.
    EXPECT_TRUE(selector->getNegation());
    EXPECT_FALSE(selector->isActive(true));
    EXPECT_EQ(xmlOf(selector->include), xmlOf(Include()));
    // A Name without a Value child takes its own text as the value. Its default operation depends
    // on the place: Match when it stands alone, Equal inside a Property. The Property also gains
    // the Value and Set it lacked, and elements that do not belong directly in Exclude are
    // dropped.
    EXPECT_EQ(
        xmlOf(selector->exclude),
        R"(<Exclude withChildren="false" Type="Or">)"
        R"(<Name withChildren="false" Operation="Match"><Value>Wall</Value></Name>)"
        R"(<Entity withChildren="false" Operation="Any"><Value/></Entity>)"
        R"(<Property withChildren="false"><Name withChildren="false" Operation="Equal"><Value>Width</Value></Name>)"
        R"(<Value withChildren="false" Operation="Any"><Value/></Value>)"
        R"(<Set withChildren="false" Operation="Any"><Value/></Set></Property></Exclude>)");
    // The second 5 is merged with the first and leaves its colour alone, "five" becomes 0 and is
    // written ahead of 5, and the lower-case id element is ignored.
    EXPECT_EQ(xmlOf(selector->list), R"(<List withChildren="false"><Id>0</Id><Id Color="255">5</Id></List>)");
}

TEST(SelectorXml, AnAttributeOfTheWrongFormIsAnError)
{
    // The GUID has the right digits but lacks its braces, and 4294967296 is 2^32, one more than a
    // 32-bit colour can hold.
    for (const char *document :
         {R"(<S Active="yes"/>)", R"(<S Active="nan"/>)", R"(<S Guid="0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9"/>)",
          R"(<S><Color Color="red"/></S>)", R"(<S><List><Id Color="4294967296">1</Id></List></S>)"})
        EXPECT_THROW(parse(document), platform::Error) << document;
}

TEST(ChildNodes, SetsAndGetsTypedTextsOfChildren)
{
    xml::Element element("a");
    xml::ChildNodes nodes(&element);
    nodes.setInt(u"n", 1);
    // Setting a name again replaces the child's text, whereas addId below appends another child of
    // the same name.
    nodes.setInt(u"n", -2);
    nodes.setBool(u"b", true);
    nodes.addId(u"id", UINT64_MAX);
    nodes.addId(u"id", 4);
    // An empty name creates no child, so the text goes nowhere.
    nodes.setText({}, "lost");
    EXPECT_THAT(element.toDocument().toStdString(),
                testing::HasSubstr("<a><n>-2</n><b>true</b><id>18446744073709551615</id><id>4</id></a>"));

    // A failed read must leave the variable alone, so callers can preset a default; 9 survives
    // both a missing child and a ChildNodes without an element.
    std::int32_t number = 9;
    EXPECT_FALSE(nodes.tryGetInt(u"missing", number));
    EXPECT_FALSE(xml::ChildNodes().tryGetInt(u"n", number));
    EXPECT_EQ(number, 9);
    EXPECT_TRUE(nodes.tryGetInt(u"n", number));
    EXPECT_EQ(number, -2);
    std::uint64_t id = 0;
    EXPECT_TRUE(nodes.tryGetId(u"id", id));
    // Of two children with the same name, the first one is read.
    EXPECT_EQ(id, UINT64_MAX);
    // A child that exists but holds no unsigned number throws; false is kept for a missing child.
    EXPECT_THROW(nodes.tryGetId(u"n", id), platform::Error);
}
