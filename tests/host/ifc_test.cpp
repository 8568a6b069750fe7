/*
 * Feeds small IFC texts to the parser and importer and checks the model that results, or the
 * message for a text that is refused. Most tests go through modelOf, which wraps bare instances
 * into a whole file, parses it and imports it; rowsOf and treeOf then flatten the model into
 * strings that are easy to compare. The fault cases stop at the parser. The last test opens real
 * models through a workspace and compares the objects it counts.
 */
#include "host/ifc/import.h"
#include "host/workspace.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "support/paths.h"
#include "support/test.h"

#include <QFile>

#include <random>

namespace {

using namespace host;
using platform::fromWide;
using testing::ElementsAre;

std::string fileOf(const std::string &data)
{
    return "ISO-10303-21;\nHEADER;FILE_SCHEMA(('IFC4'));ENDSEC;\nDATA;\n" + data + "\nENDSEC;\nEND-ISO-10303-21;\n";
}

Model modelOf(const std::string &data)
{
    Model model;
    // The name given here begins each error message, which the test with random damage relies on.
    ifc::importModel(ifc::StepFile("test.ifc", fileOf(data)), model);
    return model;
}

QStringList rowsOf(const Model &model, ObjectId id)
{
    // The first call has no buffer and only returns the number of rows; the second fills a vector
    // of that size.
    std::vector<viewer::PropertySetData2> rows(model.propertyRows(id, nullptr, 0));
    model.propertyRows(id, rows.data(), int(rows.size()));
    QStringList texts;
    for (const auto &[data, level, unused] : rows) {
        // A row with a text shows it; otherwise the value type picks a letter that goes before the
        // number, so the integer -3 becomes "I-3" and a true boolean "B1".
        const QString value =
            data.text ? fromWide(data.text) : "tRIB"[int(data.valueType)] + QString::number(data.number);
        // Level 1 gets no mark and each deeper level one more, so a member of a complex property
        // starts with ">>".
        texts += QString(level - 1, u'>') + fromWide(data.name) + "=" + value + data.unit;
    }
    return texts;
}

// Writes a parent with its children in parentheses, as in "A(B C)", and a leaf as its bare entity.
// Starting from allObjectsId gives the roots.
QString treeOf(const Model &model, ObjectId parent = allObjectsId)
{
    QStringList texts;
    for (const ObjectId id : model.children(parent))
        texts += model.find(id)->entity + (model.children(id).empty() ? "" : "(" + treeOf(model, id) + ")");
    return texts.join(u' ');
}

// Two walls share the type #40, but only #10 has a property set and a material of its own. Some
// instances refer to themselves (#26, #53, #63), #53 and #54 refer to each other, and #99 and #404
// are not there. An import must come to an end on the circles and pass over the gaps. A change
// here also changes what the random damage test works on.
const std::string richFile = R"(
#1=IFCPROJECT('p',$,$,$,$,$,$,$,#2); #2=IFCUNITASSIGNMENT((#3,#4,#99));
#3=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.); #4=IFCCONVERSIONBASEDUNIT($,.AREAUNIT.,'square foot',$);
#5=IFCSIUNIT(*,.MASSUNIT.,.MEGA.,.GRAM.);
#10=IFCWALL('w',$,'Own',$,$,$,$,$); #11=IFCWALL('x',$,'Typed',$,$,$,$,$);
#20=IFCPROPERTYSET('s',$,'Set',$,(#21,#22,#23,#24,#25,#26,#404));
#21=IFCPROPERTYSINGLEVALUE('Width',$,IFCPOSITIVELENGTHMEASURE(+2.5E2),$);
#22=IFCPROPERTYSINGLEVALUE('Count',$,IFCINTEGER(-3),$); #23=IFCPROPERTYSINGLEVALUE('Flag',$,IFCBOOLEAN(.T.),$);
#24=IFCPROPERTYSINGLEVALUE('Code',$,IFCLABEL('007'),$);
#25=IFCPROPERTYENUMERATEDVALUE('Uses',$,(IFCLABEL('a'),IFCLABEL('b')),$); #26=IFCCOMPLEXPROPERTY('Loop',$,'',(#26,#22));
#27=IFCELEMENTQUANTITY('q',$,'Qto',$,$,(#28,#29)); #28=IFCQUANTITYAREA('Area',$,$,4.); #29=IFCQUANTITYWEIGHT('Mass',$,#5,2.);
#30=IFCRELDEFINESBYPROPERTIES('r',$,$,$,(#10),IFCPROPERTYSETDEFINITIONSET((#20,#27)));
#40=IFCWALLTYPE('t',$,'Type A',$,$,(#27),$,$,$,$); #41=IFCRELDEFINESBYTYPE('r',$,$,$,(#10,#11),#40);
#50=IFCMATERIAL('Brick'); #51=IFCMATERIAL('Steel'); #52=IFCMATERIALLAYER(#50,120.,$);
#53=IFCMATERIALLAYERSET((#52,#53,#54),$); #54=IFCMATERIALLAYERSETUSAGE(#53,$,$,0.);
#55=IFCMATERIALPROFILE($,$,#51,$); #56=IFCMATERIALPROFILESET($,$,(#55,#57)); #57=IFCMATERIALCONSTITUENT($,$,#50);
#58=IFCRELASSOCIATESMATERIAL('r',$,$,$,(#10),#54); #59=IFCRELASSOCIATESMATERIAL('r',$,$,$,(#40),#56);
#60=IFCCLASSIFICATIONREFERENCE($,'1.1','Low',#61); #61=IFCCLASSIFICATIONREFERENCE($,'1','High',#62);
#62=IFCCLASSIFICATION($,'2nd',$,'Works'); #63=IFCCLASSIFICATIONREFERENCE($,'o','Circle',#63);
#64=IFCRELASSOCIATESCLASSIFICATION('r',$,$,$,(#40,#11),#60); #65=IFCRELASSOCIATESCLASSIFICATION('r',$,$,$,(#10),#63);)";

TEST(Ifc, ReadsTypedValuesWithTheirUnits)
{
    const Model model = modelOf(richFile);
    // The length is written as +2.5E2 and takes the project's millimetres, while the mass names
    // its own unit, #5, and a megagram is a tonne. The label '007' stays a text. "Loop" lists
    // itself and the count, and only the count is left; the missing #404 gives no row.
    EXPECT_THAT(rowsOf(model, model.objects()[0].id),
                ElementsAre("Set=", ">Width=R250mm", ">Count=I-3", ">Flag=B1", ">Code=007", ">Uses=a, b",
                            ">Loop=", ">>Count=I-3", "Qto=", ">Area=R4ft2", ">Mass=R2t"));
}

TEST(Ifc, GivesObjectsTheirTypesMaterialsAndClassifications)
{
    const Model model = modelOf(richFile);
    const Model::Object &own = model.objects()[0];
    const Model::Object &typed = model.objects()[1];

    const viewer::TypeStyle type = model.typeOf(typed.id).value();
    EXPECT_STREQ(type.kindKey, "IfcWallType");
    // The three rows are the quantity set and its area and mass. The cast names the record type,
    // which a bare nullptr would leave open.
    EXPECT_EQ(model.typeRows(type.handle, static_cast<viewer::PropertySetData *>(nullptr), 0), 3);

    // A material of the object's own replaces those of its type: #10 gets the one layer of brick,
    // 120 thick, by way of #54 and #53. The other wall has none and takes steel and brick from the
    // type's profile set.
    ASSERT_EQ(own.materials.size(), 1);
    EXPECT_EQ(own.materials[0].thickness, 120);
    ASSERT_EQ(typed.materials.size(), 2);
    EXPECT_EQ(fromWide(typed.materials[0].name) + fromWide(typed.materials[1].name), "SteelBrick");

    // Classifications add up instead: #10 has "Circle" from #65 and "Low" from its type. The other
    // wall gets "Low" both directly and through the type, and holds it once.
    EXPECT_EQ(own.references.size(), 2);
    ASSERT_EQ(typed.references.size(), 1);
    const auto high = model.reference(model.reference(Model::handleOf(typed.references[0])).value().parent).value();
    EXPECT_EQ(fromWide(high.name), "High");
    EXPECT_EQ(fromWide(model.classification(high.parent).value().additionalText), "2nd");
    EXPECT_EQ(model.references(u"").size(), 1);
}

TEST(Ifc, KeepsEveryProductWhateverItsRelations)
{
    // Three products share the GUID 'a' and must all be kept. The unknown #4 counts as a product,
    // while the task #5, with the same 22-character GUID, does not, nor does the complex instance
    // #8.
    const Model model = modelOf(R"(
        #1=IFCWALLSTANDARDCASE('a',$,$,$,$,$,$); #2=IfcBuildingStorey('a',$,$,$,$,$,$); #3=IFCOPENINGELEMENT('a');
        #4=IFCFUTURETHING('0123456789012345678901',$,'n',$,$,#404,$,$); #5=IFCTASK('0123456789012345678901',$,$,$,$,$,$);
        #6=IFCBEAM('b'); #7=IFCCOLUMN('c'); #8=(A() B(1));
        #10=IFCRELCONTAINEDINSPATIALSTRUCTURE('r',$,$,$,(#1,#404),#2); #11=IFCRELVOIDSELEMENT('r',$,$,$,#1,#3);
        #12=IFCRELAGGREGATES('r',$,$,$,#6,(#7)); #13=IFCRELAGGREGATES('r',$,$,$,#7,(#6));
        #14=IFCRELAGGREGATES('r',$,$,$,#404,(#4)); #15=IFCRELNESTS('r',$,$,$,#2,(#2));)");
    // Known entities get their usual spelling and the unknown one keeps its own. #14 names a
    // missing parent, so its child stays a root. #12 and #13 would put the beam and the column
    // inside each other; just #13 holds in the result. The storey nested in itself by #15 stays a
    // root too.
    EXPECT_EQ(treeOf(model),
              "IfcBuildingStorey(IfcWallStandardCase(IfcOpeningElement)) IFCFUTURETHING IfcColumn(IfcBeam)");
}

TEST(Ifc, DecodesTexts)
{
    const std::pair<std::string, QString> cases[] = {
        {R"(it''s /* kept */ ;)", "it's /* kept */ ;"},
        {R"(\X\E9\X2\0141D83DDE00\X0\\X4\0001F600\X0\)", "éŁ😀😀"},
        {R"(\S\d\S\''\S\'x\PB\\S\#)", "ä§§xŁ"},
        {R"(a\\X\\b C:\dir\)", R"(a\X\b C:\dir\)"},
        {"wrap\r\nped \\X2\\00\nE9\\X0\\", "wrapped é"},
        {"Łódź", "Łódź"},
        {"caf\xE9", "café"},
        {R"(\X2\D83D0041DE00D83D\X0\\X4\0000DC00\X0\)", "\uFFFDA\uFFFD\uFFFD\uFFFD"}};
    for (const auto &[written, meant] : cases) {
        // The quote inside the comment must not open a text, and the line break inside the keyword
        // must not split it.
        const Model model = modelOf("#1 = /* it's */ IFCWA\nLL('g', $, '" + written + "');");
        EXPECT_EQ(fromWide(model.objects().at(0).name), meant);
    }
}

TEST(Ifc, NamesTheFileAndLineOfAFault)
{
    const std::string good = fileOf("#1=IFCWALL('g');\n#2=IFCWALL('h',$);");
    const std::pair<std::string, std::string> cases[] = {
        {"", "line 1: this is not an IFC file"},
        {"ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('AUTOMOTIVE_DESIGN'));", "line 3: this is not an IFC file"},
        {good.substr(0, good.find("$)")), "line 5: the file ends too early"},
        {good.substr(0, good.rfind("ENDSEC")), "line 5: the file ends too early"},
        {fileOf("#1=IFCWALL('g')\r\n#2=IFCWALL('h');"), "line 5: a semicolon is expected"},
        {fileOf("#1=IFCWALL('g');\n#1=IFCWALL('h');"), "line 5: the instance's number is used twice"},
        {fileOf("#1=IFCWALL" + std::string(100'000, '(')), "line 4: lists are nested too deeply"},
        {fileOf("#1=IFCWALL('g');\n#2=IFCPROPERTYSINGLEVALUE('W',$,IFCLENGTHMEASURE(1.E999),$);"),
         "line 5: a number is too large"},
        {fileOf("#1=IFCWALL('g',(IFCREAL(-1.E999)));"), "line 4: a number is too large"},
        {fileOf("#1=IFCWALL(1" + std::string(400, '0') + ".);"), "line 4: a number is too large"},
        {fileOf("#1=IFCWALL('g');\n#2=IFCWALL('g',(IFCREAL(-INF)));"), "line 5: a number is malformed"},
        {fileOf("#1=IFCWALL('g',+Infinity);"), "line 4: a number is malformed"},
        {fileOf("#1=IFCWALL('g',-NaN);"), "line 4: a number is malformed"},
        {fileOf("#1=IFCWALL('g',+NAN);"), "line 4: a number is malformed"},
        {fileOf("#1=IFCWALL('g',1.5.3);"), "line 4: a number is malformed"},
        {fileOf("#1=IFCWALL('g',1E5X);"), "line 4: a number is malformed"},
        {fileOf("#1=IFCWALL('g',1.E);"), "line 4: a number is malformed"},
        {fileOf("#1=IFCWALL('g',+-1);"), "line 4: a number is malformed"},
        {fileOf("#1=IFCWALL('g',-.);"), "line 4: a number is malformed"},
        {fileOf("#107X=IFCWALL('g');"), "line 4: an instance's number is malformed"},
        {fileOf("#1=IFCWALL('g');\n#107.5=IFCWALL('h');"), "line 5: an instance's number is malformed"},
        {fileOf("#+107=IFCWALL('g');"), "line 4: an instance's number is malformed"},
        {fileOf("#1O7=IFCWALL('g');"), "line 4: an instance's number is malformed"},
        {fileOf("#=IFCWALL('g');"), "line 4: an instance's number is malformed"},
        {fileOf("#1=IFCWALL('g');\n#18446744073709551616=IFCWALL('h');"), "line 5: an instance's number is too large"},
        {fileOf("#1=IFCWALL('g',#107X);"), "line 4: an instance's number is malformed"},
        {fileOf("#1=IFCWALL('g');\n#2=IFCWALL('h',(#1,#107-3));"), "line 5: an instance's number is malformed"},
        {fileOf("#1=IFCWALL('g');\n#2=IFCPROPERTYSINGLEVALUE('W',$,$,#1O7);"),
         "line 5: an instance's number is malformed"},
        {fileOf("#1=IFCWALL('g',#+1);"), "line 4: an instance's number is malformed"},
        {fileOf("#1=IFCWALL('g',(#));"), "line 4: an instance's number is malformed"},
        {fileOf("#1=IFCWALL('g',#99999999999999999999);"), "line 4: an instance's number is too large"},
        {good.substr(0, good.find("'h'")) + "#", "line 5: the file ends too early"},
        {fileOf("#1=IFCWALL('g');\n#2=IFCWALL('a\\X2\\0000\\X0\\b');"), "line 5: a text holds a null character"},
        {fileOf("#1=IFCWALL('a\\X4\\0001F60000000000\\X0\\');"), "line 4: a text holds a null character"},
        {fileOf("#1=IFCWALL('a\\X\\00');"), "line 4: a text holds a null character"},
        {fileOf(std::string("#1=IFCWALL('a\0');", 18)), "line 4: a text holds a null character"}};
    for (const auto &fault : cases) {
        // Building the StepFile must already throw, without an import. Only the start of the
        // message is compared, so more may follow it.
        EXPECT_THAT([&] { ifc::StepFile("bad.ifc", fault.first); },
                    testing::ThrowsMessage<platform::Error>(testing::StartsWith("bad.ifc, " + fault.second)));
    }
}

TEST(Ifc, ReadsNumbersTooSmallToHoldAsZero)
{
    // Unlike a number that is too large, one too close to zero is accepted and becomes 0, whether
    // its exponent or its 400 zeros make it so small. 5.E-324 rounds to the smallest positive
    // double and must survive.
    const Model model = modelOf(R"(#1=IFCWALL('w'); #2=IFCPROPERTYSET('s',$,'Set',$,(#3,#4));
        #3=IFCPROPERTYSINGLEVALUE('Tiny',$,IFCREAL(-1.E-999),$); #4=IFCPROPERTYSINGLEVALUE('Least',$,IFCREAL(5.E-324),$);
        #5=IFCRELDEFINESBYPROPERTIES('r',$,$,$,(#1),#2); #6=IFCPROPERTYSET('s',$,'Long',$,(#7));
        #7=IFCPROPERTYSINGLEVALUE('Tiny',$,IFCREAL(0.)" +
                                std::string(400, '0') + R"(1),$);
        #8=IFCRELDEFINESBYPROPERTIES('r',$,$,$,(#1),#6);)");
    EXPECT_THAT(rowsOf(model, model.objects()[0].id),
                ElementsAre("Set=", ">Tiny=R0", ">Least=R4.94066e-324", "Long=", ">Tiny=R0"));
}

TEST(Ifc, EitherRefusesOrReadsAFileWithRandomDamage)
{
    // The fixed seed and the plain remainder give the same damage in each run and with each
    // standard library, which the standard's distributions would not promise.
    std::mt19937 random(1);
    const std::string_view replacements = "#$'(),.;\\0123456";
    int read = 0;
    for (int round = 0; round < 500; ++round) {
        std::string data = richFile;
        // Each round changes one character of a fresh copy, so damage does not pile up. The right
        // side is evaluated first, which settles which random number picks the replacement.
        data[random() % data.size()] = replacements[random() % replacements.size()];
        try {
            // Counts a file only if it was read and still has objects. An exception of another
            // type is not caught and fails the test.
            read += !modelOf(data).objects().empty();
        } catch (const platform::Error &error) {
            EXPECT_THAT(error.what(), testing::StartsWith("test.ifc, line "));
        }
    }
    // Without this, a parser that refused everything would pass.
    EXPECT_GT(read, 100);
}

TEST(Ifc, AgreesWithAnIndependentReaderOnRealModels)
{
    using Counts = std::map<std::string, int>;
    const std::tuple<const char *, std::size_t, Counts> cases[] = {
        {"LargeBuilding.ifc", 187, {{"IfcWindow", 42}, {"IfcWallStandardCase", 18}, {"IfcOpeningElement", 60}}},
        {"Duplex_A_20110907.ifc", 295, {{"IfcWallStandardCase", 56}, {"IfcSpace", 21}, {"IfcSlab", 21}}},
        {"Duplex_Electrical_20121207.ifc", 109, {{"IfcFlowTerminal", 82}, {"IfcFlowController", 8}}},
        {"Road_Classified.ifc", 286, {{"IfcAlignmentSegment", 228}, {"IfcAlignment", 14}}}};
    for (const auto &[name, products, some] : cases) {
        // The skip leaves the whole test, so the files after a missing one are not looked at
        // either.
        if (!QFile::exists(test::modelPath(name)))
            GTEST_SKIP() << name << " is not there";
        Workspace workspace;
        workspace.open(test::modelPath(name));
        Counts counts;
        for (const Model::Object &object : workspace.host.model.objects())
            ++counts[object.entity];
        EXPECT_EQ(workspace.host.model.objects().size(), products) << name;
        // The total must match exactly, but the table names only some of the entities, so others
        // may occur in the counts.
        EXPECT_THAT(counts, testing::IsSupersetOf(some)) << name;
    }
}

} // namespace
