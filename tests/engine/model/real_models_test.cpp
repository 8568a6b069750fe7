// Selectors over real IFC models. The expected numbers were counted in the files' text, without the engine or the host.
#include "engine/engine_test.h"
#include "engine/library/library.h"
#include "engine/model/group.h"
#include "host/ifc/import.h"
#include "platform/core/xml_element.h"
#include "support/files.h"
#include "support/paths.h"

#include <QDir>

using predicate::Selector;

namespace {

/// How many objects of each entity.
using Census = std::map<QString, int>;

// Each test opens a model file and compares the objects that a selector finds, counted by entity,
// with fixed numbers.
class RealModels : public test::EngineTest {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running. The presence of this one file stands
        // for all the samples.
        if (!QFile::exists(test::modelPath("Duplex_A_20110907.ifc")))
            GTEST_SKIP() << "the sample models are absent";
    }

    void open(const QString &name)
    {
        const QByteArray content = test::readFile(test::modelPath(name));
        host::ifc::importModel(host::ifc::StepFile(name, content.toStdString()), model);
        // The engine has to reload after the import, or its object data would not include the new
        // model.
        reload();
    }

    static Census censusOf(const Selector &selector)
    {
        Census census;
        // An entity gets an entry only with its first object, so comparing whole maps also catches
        // entities that should not be there.
        for (const viewer::ObjectId id : model::Group(selector).getObjectIds())
            ++census[objectsInfo.getEntity(id)];
        return census;
    }

    static Census run(const QByteArray &include, const QByteArray &exclude = {})
    {
        Selector selector;
        // The And makes an object meet every include rule at once; whatever matches the exclude
        // part is then taken away.
        selector.read(xml::Element::parse("<Selector><Include Type='And'>" + include + "</Include><Exclude>" + exclude +
                                          "</Exclude></Selector>"));
        return censusOf(selector);
    }
};

} // namespace

TEST_F(RealModels, TheBuiltInSelectorsFindWhatTheirNamesSay)
{
    open("Duplex_A_20110907.ifc");
    const QDir folder(test::sourcePath("data/SelectorLibrary"));
    library::Library<Selector> shelf(objectsInfo);
    shelf.load(folder.path(), test::scratchPath(), "selector");
    // A selector file that fails to load shows up here as a difference in count.
    EXPECT_EQ(shelf.systemItems().size(), folder.entryList(QDir::Files).size());

    // Keyed by name, because the guids say nothing to a reader of the expected values.
    std::map<QString, Census> found;
    for (const auto &[guid, selector] : shelf.systemItems())
        found[selector->name] = censusOf(*selector);
    const std::map<QString, Census> expected{
        {"Walls", {{"IfcWall", 1}, {"IfcWallStandardCase", 56}}},
        {"Doors and windows", {{"IfcDoor", 14}, {"IfcWindow", 24}}},
        {"External elements", {{"IfcDoor", 4}, {"IfcWall", 1}, {"IfcWallStandardCase", 22}, {"IfcWindow", 22}}},
        {"Load-bearing elements", {{"IfcBeam", 8}, {"IfcSlab", 20}, {"IfcWallStandardCase", 7}}},
    };
    EXPECT_EQ(found, expected);
}

TEST_F(RealModels, PropertiesMaterialsAndTypes)
{
    open("Duplex_A_20110907.ifc");
    // The asterisk in the set's name is a wildcard for SameAs, so one rule covers the dimension
    // sets of different element types.
    const QByteArray longerThanFive = "<Property><Name>Length</Name><Value Operation='Greater'>5</Value>"
                                      "<Set Operation='SameAs'>PSet_*_Dimensions</Set></Property>";
    EXPECT_EQ(run(longerThanFive, "<Entity Operation='StartsWith'>IfcWall</Entity>"),
              (Census{{"IfcBeam", 4}, {"IfcFooting", 4}, {"IfcRailing", 2}}));
    EXPECT_EQ(run("<SimpleProperty Name='Base Offset' Operation='Lower'>0</SimpleProperty>"),
              (Census{{"IfcWallStandardCase", 4}}));
    // NotEqual compares the whole name, so IfcWallStandardCase stays; StartsWith above removes
    // both kinds of wall.
    EXPECT_EQ(run("<Material>plasterboard</Material><Entity Operation='NotEqual'>IfcWall</Entity>"),
              (Census{{"IfcCovering", 13}, {"IfcWallStandardCase", 49}}));
    // Half of the model's 24 windows are of this type.
    EXPECT_EQ(run("<Style><StyleTypeName>819mm x 759mm</StyleTypeName></Style>"), (Census{{"IfcWindow", 12}}));
}

TEST_F(RealModels, NestedClassifications)
{
    open("Road_Classified.ifc");
    // Any accepts whichever classification the reference belongs to, so the reference's name alone
    // decides.
    EXPECT_EQ(run("<Classification><ClassificationName Operation='Any'/>"
                  "<ClassificationReference Operation='Equal'>Point Styles</ClassificationReference></Classification>"),
              (Census{{"IfcAnnotation", 1}}));
}
