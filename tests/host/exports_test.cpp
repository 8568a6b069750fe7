/*
 * Calls the viewer functions against a small host model and checks what they hand back: object
 * lists, property rows, classification records, texts and project entries. The fixture builds a
 * storey with a wall and a door under it, and passes the plugin id that the host gives out. Data
 * goes both ways: some tests prepare the host's model or project and read it through a viewer
 * function, others call such a function and then look at the host's view. Several calls build on
 * the one before, so their order within a test matters.
 */
#include "platform/core/text.h"
#include "support/files.h"
#include "support/host.h"
#include "support/paths.h"
#include "support/test.h"

#include <dlfcn.h>

namespace {

using namespace host;
using platform::fromWide;
using testing::ElementsAre;

class HostFunctions : public testing::Test {
protected:
    // Puts pid in front of the query's own arguments. Record has to be named wherever the query
    // fills something other than object ids.
    template <class Record = ObjectId>
    std::vector<Record> list(const auto &query, auto... arguments)
    {
        std::vector<Record> records;
        viewer::queryList(records, query, pid, arguments...);
        return records;
    }

    // Members are initialized in this order, so the host must stay ahead of the id, the model
    // reference and the objects made through it.
    test::Host host;
    viewer::PluginId pid = host.pluginId();
    Model &model = host.model;
    ObjectId storey = model.addObject({.entity = "IfcBuildingStorey", .name = "Ground"});
    ObjectId wall = model.addObject({.entity = "IfcWall", .name = "North", .guid = "g", .parent = storey, .id = 900});
    // The wall already holds 900, so the door gets 901 instead; the storey, which asks for no id,
    // gets 1.
    ObjectId door = model.addObject({.entity = "IfcDoor", .parent = storey, .id = 900});
};

TEST_F(HostFunctions, ListObjectsAndTheirHierarchy)
{
    EXPECT_THAT(list(viewer::get_all_objects), ElementsAre(1, 900, 901));
    EXPECT_THAT(list(viewer::get_childs, viewer::get_all_objects_id(pid)), ElementsAre(storey));
    EXPECT_THAT(list(viewer::get_childs, storey), ElementsAre(wall, door));

    // The call below overwrites the first two slots with 1 and 900 and leaves the 2, which no
    // object has. Hence records[1] is the wall and records[2] has no entity.
    ObjectId ids[] = {0, 0, 2};
    EXPECT_EQ(viewer::get_all_objects(pid, ids, 2), 2);
    EXPECT_EQ(viewer::get_all_objects(nullptr, nullptr, 0), 0);

    viewer::ObjectInfo records[3];
    viewer::get_object_info(pid, ids, records, 3);
    EXPECT_EQ(fromWide(records[1].name), "North");
    EXPECT_STREQ(records[1].entity, "IfcWall");
    EXPECT_EQ(records[2].entity, nullptr);
}

TEST_F(HostFunctions, FlattenPropertiesIntoRowsAndStopAtTheCapacity)
{
    model.addProperties(wall, "A", {real("Width", 0.3, "m"), complex("Layer", {text("Name", "Brick")})});
    model.addProperties(wall, "B", {boolean("Width", true)});

    const auto rows = list<viewer::PropertySetData2>(viewer::get_object_properties2, wall, 2);
    // Each row becomes kind:level:name. A set is kind 1 on level 1, a single value kind 0, and the
    // complex property kind 2 with its member one level deeper.
    QString seen;
    for (const auto &row : rows)
        seen += QString("%1:%2:%3 ").arg(int(row.data.kind)).arg(row.level).arg(fromWide(row.data.name));
    ASSERT_EQ(seen, "1:1:A 0:2:Width 2:2:Layer 0:3:Name 1:1:B 0:2:Width ");
    EXPECT_EQ(rows[1].data.number, 0.3);
    EXPECT_STREQ(rows[1].data.unit, "m");
    EXPECT_EQ(fromWide(rows[3].data.text), "Brick");
    EXPECT_EQ(rows[5].data.valueType, viewer::ValueType::Boolean);
    EXPECT_EQ(rows[1].data.name, rows[5].data.name) << "equal names share an address";

    // The wall has six rows and the buffer takes five, so the result is the number of rows
    // written, not the number there are.
    std::vector<viewer::PropertySetData2> few(5);
    EXPECT_EQ(viewer::get_object_properties2(pid, wall, 2, few.data(), 5), 5);
}

TEST_F(HostFunctions, LeadFromAReferenceUpToItsClassification)
{
    const ClassId walls = model.addReference(model.addClassification("Works", "2024"), "2", "Walls");
    model.classify(wall, model.addReference(walls, "2.1", "Outer"));
    model.addReference(model.addClassification("Other"), "x", "y");

    const auto references = list<viewer::ClassificationReference>(viewer::get_object_classification_references, wall);
    ASSERT_EQ(references.size(), 1);
    viewer::ClassificationReference parent;
    viewer::Classification top;
    EXPECT_FALSE(viewer::get_classification_data(pid, references[0].parent, &top));
    ASSERT_TRUE(viewer::get_classification_reference_data(pid, references[0].parent, &parent));
    // The failed call must leave the record as it was, because the next line still reads
    // parent.parent from it.
    EXPECT_FALSE(viewer::get_classification_reference_data(pid, parent.parent, &parent));
    ASSERT_TRUE(viewer::get_classification_data(pid, parent.parent, &top));
    EXPECT_EQ(fromWide(top.additionalText), "2024");
    EXPECT_EQ(list<viewer::ClassificationReference>(viewer::get_classification_references, u"Works").size(), 2);
}

TEST_F(HostFunctions, ChangeTheView)
{
    viewer::select(pid, allObjectsId, true);
    // The wall is listed twice and 77 is no object; neither may disturb the deselection, which
    // leaves the storey and the door.
    const ObjectId ids[] = {wall, wall, 77};
    viewer::select_many(pid, ids, 3, 0);
    EXPECT_THAT(list(viewer::get_selected), ElementsAre(storey, door));
    viewer::set_object_visible(pid, viewer::get_selected_id(pid), false, false);
    EXPECT_THAT(host.view.visibleObjects(), ElementsAre(wall));

    viewer::assign_color(pid, allObjectsId, 0xFF302010, 0, FillColor, 0);
    viewer::deactivate_color(pid, door, FillColor | EdgeColor, 0);
    EXPECT_EQ(host.view.state(wall).fill, 0xFF302010);
    EXPECT_FALSE(host.view.state(wall).edge || host.view.state(door).fill);
}

TEST_F(HostFunctions, LeaveSelectToTheCLibraryForEveryoneElse)
{
    // RTLD_NOLOAD gives a handle only to a library that is already loaded. It still counts as a
    // reference, which dlclose gives back.
    void *libc = dlopen("libc.so.6", RTLD_LAZY | RTLD_NOLOAD);
    EXPECT_EQ(dlvsym(RTLD_DEFAULT, "select", "GLIBC_2.2.5"), dlsym(libc, "select"));
    EXPECT_NE(reinterpret_cast<void *>(viewer::p_select), dlsym(libc, "select"));
    dlclose(libc);
}

TEST_F(HostFunctions, AnswerTextsOfTheLanguageFileOrTheKey)
{
    const QString path = test::scratchPath("lang.en");
    // The literal is split after the byte order mark, since the a that follows would otherwise be
    // read as another hex digit of the last escape.
    test::writeFile(path, "\xEF\xBB\xBF"
                          "a=1=2\r\n#b=comment\nc = Łódź\\n\\\\n \nnonsense\n");
    ASSERT_TRUE(viewer::load_texts(pid, platform::wide(path)));
    // A failed load keeps the texts loaded before, which the lines below still read.
    EXPECT_FALSE(viewer::load_texts(pid, u"/missing/lang.pl"));
    EXPECT_EQ(fromWide(viewer::get_text(pid, "a")), "1=2");
    EXPECT_EQ(fromWide(viewer::get_text(pid, "#b")), "#b");
    EXPECT_EQ(fromWide(viewer::get_text(pid, "c")), " Łódź\n\\n ");
}

TEST_F(HostFunctions, WriteAndReadProjectEntriesInPieces)
{
    EXPECT_FALSE(viewer::write_kxf_v2(pid, "x", 1));
    host.project.entries["entry"] = "old";
    ASSERT_TRUE(viewer::begin_write_kxf_v2(pid, u"entry"));
    EXPECT_TRUE(viewer::write_kxf_v2(pid, "abc", 3) && viewer::write_kxf_v2(pid, "de", 2));

    EXPECT_FALSE(viewer::begin_read_kxf_v2(pid, u"other"));
    ASSERT_TRUE(viewer::begin_read_kxf_v2(pid, u"entry"));
    EXPECT_EQ(viewer::get_kxf_size_v2(pid), 5);
    // Zero-filled, so that the five bytes read in two pieces of 4 and 1 end as a C string.
    char bytes[9]{};
    EXPECT_EQ(viewer::read_kxf_v2(pid, bytes, 4), 4);
    EXPECT_EQ(viewer::read_kxf_v2(pid, bytes + 4, 4), 1);
    EXPECT_STREQ(bytes, "abcde");
}

} // namespace
