/*
 * Checks that settings objects survive the trip to an XML document and back, with Sample offering
 * one property of each tested kind. documentOf() and load() go through a QvBuff, while the later
 * tests use real files through Persistent or save_config(). Loading is lenient about single values
 * but gives up a damaged document as a whole, and saving must not harm the old file when it fails.
 * The last tests cover print settings and the lists of recent values.
 */
#include "foundation/files/qv_buff.h"
#include "foundation/files/qvfl.h"
#include "foundation/settings/qv_config_list.h"
#include "foundation/settings/qv_print_config.h"
#include "foundation/settings/qv_windows_config.h"
#include "foundation/settings/stored_property.h"
#include "platform/core/format_settings.h"
#include "support/files.h"
#include "support/paths.h"
#include "support/test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Windows has no WRITE function: loading fills the collection behind the pointer in place. The
// nesting makes a collection inside the items of another.
class Layout : public platform::CollectionItem {
    Q_OBJECT
    Q_PROPERTY(platform::Collection *Windows READ windowsCollection)

public:
    platform::Collection *windowsCollection() { return &windows; }

    QV_windows_config windows;
};

class Sample : public QV_config {
    Q_OBJECT
    Q_PROPERTY(bool Flag MEMBER flag)
    Q_PROPERTY(int Count MEMBER count)
    Q_PROPERTY(uint Colour MEMBER colour)
    Q_PROPERTY(qint64 Big MEMBER big)
    Q_PROPERTY(double Real MEMBER real)
    Q_PROPERTY(QString Text MEMBER text)
    Q_PROPERTY(Mode Mode MEMBER mode)
    Q_PROPERTY(Sides Sides READ getSides WRITE setSides)
    Q_PROPERTY(QV_config_list *Recent READ recentList)
    Q_PROPERTY(platform::Collection *Layouts READ layoutCollection)
    Q_CLASSINFO("default:Flag", "true")
    Q_CLASSINFO("default:Count", "5")
    Q_CLASSINFO("default:Colour", "0xFF404040")
    Q_CLASSINFO("default:Mode", "Slow")
    Q_CLASSINFO("default:Sides", "Left")

public:
    enum Mode : std::uint8_t { Slow, Fast };
    Q_ENUM(Mode)
    enum Side { Left = 1, Right = 2, Top = 4 };
    Q_DECLARE_FLAGS(Sides, Side)
    Q_FLAG(Sides)

    using QV_config::QV_config;

    Sides getSides() const { return sides; }
    void setSides(Sides value) { sides = value; }
    QV_config_list *recentList() { return &recent; }
    platform::Collection *layoutCollection() { return &layouts; }

    // These values must agree with the "default:" texts above. A value equal to its default is
    // left out of the document, so after a load the object's own initial value has to stand for
    // it.
    bool flag = true;
    int count = 5;
    uint colour = 0xFF404040;
    qint64 big = 0;
    double real = 0;
    QString text;
    Mode mode = Slow;
    Sides sides = Left;
    // The limit applies when values are added one at a time; setStrings() and loading let three
    // entries through.
    QV_config_list recent{2};
    platform::CollectionOf<Layout> layouts;
    int loads = 0;

protected:
    void AfterLoadConfig() override { ++loads; }
};

class Assembly : public QV_config {
    Q_OBJECT
    Q_PROPERTY(QV_config *Current MEMBER current)

public:
    Assembly()
    {
        // The parent makes the part a child object, written inside its owner's element, and the
        // name is what a reference to it is saved as. As a member it is destroyed before the base
        // QObject and detaches itself, so it is not deleted twice.
        part.setParent(this);
        part.setName("part");
    }

    QV_config part;
    QV_config *current = nullptr;
};

std::string documentOf(QV_config &config)
{
    QvBuff buffer;
    config.save_config(&buffer);
    return std::string(buffer.view());
}

void load(QV_config &config, const std::string &document)
{
    QvBuff buffer;
    buffer.cpy(document.data(), document.size());
    config.load_config(&buffer);
}

std::string property(const std::string &name, int type, const std::string &text)
{
    // The type is taken as given, so a test can pair a value with a number that does not suit it.
    return "<Property Name=\"" + name + "\" Type=\"" + std::to_string(type) + "\">" + text + "</Property>";
}

// Compared character by character, blanks included. Whole numbers take the narrowest type that
// holds them: -128 and 127 have type 2, 128 has 3, 40000 has 4 and 5000000000 has 19. The colour
// 0xFF010203 is written as the signed 32-bit number -16711165. Texts beyond ASCII have type 18
// instead of 6.
constexpr const char *FullDocument = R"(<?xml version="1.0"  encoding="none"?>

<Object Name="options">
   <Property Name="Flag" Type="8">0</Property>
   <Property Name="Count" Type="3">128</Property>
   <Property Name="Colour" Type="4">-16711165</Property>
   <Property Name="Big" Type="19">5000000000</Property>
   <Property Name="Real" Type="5">1.5</Property>
   <Property Name="Text" Type="6">a &lt; b
c</Property>
   <Property Name="Mode" Type="7">Fast</Property>
   <Property Name="Sides" Type="11">Left, Top</Property>
   <Property Name="Recent.Strings" Type="1">
      <Property Type="18">żółw 日本</Property>
      <Property Type="6"></Property>
      <Property Type="6">third</Property>
   </Property>
   <Property Name="Layouts" Type="14">
      <Items>
         <Item>
            <Property Name="Windows" Type="14">
               <Items>
                  <Item>
                     <Property Name="Id" Type="18">główne</Property>
                     <Property Name="Left" Type="4">-2147483648</Property>
                     <Property Name="Top" Type="2">-128</Property>
                     <Property Name="Width" Type="2">127</Property>
                     <Property Name="Height" Type="4">40000</Property>
                  </Item>
               </Items>
            </Property>
         </Item>
      </Items>
   </Property>
</Object>)";

} // namespace

TEST(SettingsDocument, HoldsEveryKindOfValue)
{
    // The document must keep the point in 1.5 whatever the display separator is.
    platform::formatSettings().DecimalSeparator = u',';
    Sample sample;
    sample.setName("options");
    sample.flag = false;
    sample.count = 128;
    sample.colour = 0xFF010203;
    sample.big = 5'000'000'000;
    sample.real = 1.5;
    sample.text = "a < b\r\nc";
    sample.mode = Sample::Fast;
    sample.sides = {Sample::Left, Sample::Top};
    sample.recent.setStrings({"żółw 日本", "", "third"});
    QV_window_config *window = sample.layouts.add()->windows.add();
    // One byte per letter, in Windows-1250, whereas the document holds the same word in UTF-8.
    window->Id = "g\xB3\xF3wne";
    window->Top = -128;
    window->Width = 127;
    window->Height = 40000;
    EXPECT_EQ(documentOf(sample), FullDocument);

    Sample loaded;
    // A layout that is already there must be replaced, not joined, by the one in the document.
    loaded.layouts.add();
    load(loaded, FullDocument);
    EXPECT_EQ(documentOf(loaded), FullDocument);
    // The line break is a bare LF in the document, but CR LF has to come back.
    EXPECT_EQ(loaded.text, sample.text);

    Sample copy;
    // The name is set by hand, since it is not among the properties; the loaded object got its own
    // from the document.
    copy.setName("options");
    assign_properties(copy, sample);
    EXPECT_EQ(documentOf(copy), FullDocument);

    // A type of ours registered in Qt would dangle once the module is unloaded.
    for (const char *type : {"QV_config_list*", "platform::Collection*", "QV_window_config::TWindowState"})
        EXPECT_FALSE(QMetaType::fromName(type).isValid()) << type;
}

TEST(SettingsDocument, LeavesDefaultsOut)
{
    // Lists and collections are written even when empty; plain values equal to their defaults are
    // not.
    Sample sample;
    EXPECT_EQ(documentOf(sample), R"(<?xml version="1.0"  encoding="none"?>

<Object>
   <Property Name="Recent.Strings" Type="1">
   </Property>
   <Property Name="Layouts" Type="14">
      <Items>
      </Items>
   </Property>
</Object>)");
}

TEST(SettingsDocument, WritesRealsAndLongTexts)
{
    // Reals have up to 15 significant digits and a point. 0.0000125 is still written out, while
    // 0.000001 and 1e15 switch to an exponent.
    const std::pair<double, const char *> cases[] = {
        {-0.0000125, "-0.0000125"}, {0.000001, "1E-6"}, {1e15, "1E15"}, {1.0 / 3, "0.333333333333333"}, {42, "42"}};
    Sample sample;
    for (const auto &[value, text] : cases) {
        sample.real = value;
        EXPECT_THAT(documentOf(sample), HasSubstr(property("Real", 5, text)));
    }
    sample.text = QString(256, u'x');
    EXPECT_THAT(documentOf(sample), HasSubstr(property("Text", 12, std::string(256, 'x'))));
}

TEST(SettingsDocument, SkipsWhatDoesNotFitAndGoesOn)
{
    Sample sample;
    sample.layouts.add();
    // These entries name something unknown or carry a type or value that does not suit the
    // property: 5000000000 is too large for an int, and one unknown name, Bottom, spoils the whole
    // set. Big comes last to prove that loading went on past them.
    load(sample, "<Object>" + property("Gone", 2, "1") + property("Count", 6, "7") +
                     property("Count", 19, "5000000000") + property("Flag", 2, "0") + property("Mode", 7, "Warp") +
                     property("Sides", 11, "Top, Bottom") + property("Text", 2, "1") + property("Count.X", 2, "1") +
                     property("Recent", 13, "0") + property("Layouts", 14, "<Items></Items>") +
                     "<Property Name=\"Count\">9</Property>" + property("Big", 2, "1") + "</Object>");

    Sample expected;
    // An empty Items element leaves the existing layout in place, so the expected object needs one
    // too.
    expected.layouts.add();
    expected.big = 1;
    EXPECT_EQ(documentOf(sample), documentOf(expected));
}

TEST(SettingsDocument, ReadsHandEditedValues)
{
    Sample sample;
    // The number ends at the first character that is not a digit, so "12abc" gives 12, and the
    // later Count wins. 4278190335 is 0xFF0000FF, beyond a signed int but fine for a colour. Empty
    // entries in a set are passed over and its names match in any case.
    load(sample, "<!-- mine --><OBJECT>" + property("count", 2, "1") + property("Count", 2, "12abc") +
                     property("Flag", 7, "FALSE") + property("Colour", 19, "4278190335") + property("Real", 2, "3") +
                     property("Sides", 11, "Right ,, top") + "<!-- last --></OBJECT><!-- after -->");

    EXPECT_EQ(sample.count, 12);
    EXPECT_FALSE(sample.flag);
    EXPECT_EQ(sample.colour, 0xFF0000FF);
    EXPECT_EQ(sample.real, 3);
    EXPECT_EQ(sample.sides.toInt(), Sample::Right | Sample::Top);
}

TEST(SettingsDocument, HoldsChildObjectsAndReferences)
{
    Assembly saved;
    EXPECT_THAT(documentOf(saved), HasSubstr(property("Current", 13, "0")));
    saved.current = &saved.part;
    saved.part.Tag = 3;
    const std::string document = documentOf(saved);
    EXPECT_THAT(document, testing::EndsWith(R"(<Property Name="Current" Type="7">part</Property>

   <Object Name="part">
      <Property Name="Tag" Type="2">3</Property>
   </Object></Object>)"));

    Assembly loaded;
    load(loaded, document);
    // The document holds just the name, so the reference must lead to the loaded object's own
    // part, not to that of the saved one.
    EXPECT_EQ(loaded.current, &loaded.part);
    EXPECT_EQ(loaded.part.Tag, 3);
}

TEST(SettingsFile, LivesAsLongAsTheObject)
{
    const QString path = test::scratchPath("new/folder/settings.xml");
    {
        Persistent<Sample> first(path);
        // There was no file to load, so AfterLoadConfig was not called. The end of this scope
        // saves the object and creates the missing folders.
        EXPECT_EQ(first.loads, 0);
        first.count = 9;
    }
    const Persistent<Sample> second(path);
    EXPECT_EQ(second.loads, 1);
    EXPECT_EQ(second.count, 9);
}

TEST(SettingsFile, DamagedFileLeavesTheDefaults)
{
    const QString path = test::scratchPath("settings.xml");
    // The closing tag is missing. Count itself is intact, yet it must not be taken over from half
    // a document; AfterLoadConfig still runs.
    test::writeFile(path, QByteArray::fromStdString("<Object>" + property("Count", 2, "9")));
    const Persistent<Sample> sample(path);
    EXPECT_EQ(sample.count, 5);
    EXPECT_EQ(sample.loads, 1);
}

TEST(SettingsFile, IsReadWhileAnotherProgramHasItOpen)
{
    const QString path = test::scratchPath("settings.xml");
    test::writeFile(path, QByteArray::fromStdString("<Object>" + property("Count", 2, "9") + "</Object>"));
    const int inUse = qvfl_open(path, QVFL_RDONLY);
    const Persistent<Sample> sample(path);
    qvfl_close(inUse);
    EXPECT_EQ(sample.count, 9);
}

TEST(SettingsFile, FailedSaveKeepsTheOldFile)
{
    const QString path = test::scratchPath("settings.xml");
    test::writeFile(path, "old");
    Sample sample(path);
    {
        // Twenty bytes are fewer than the document needs, so the write fails part of the way. The
        // limit ends with the scope, before the later saves.
        const test::FileSizeLimit fullDisk(20);
        sample.save_config();
    }
    EXPECT_FALSE(sample.saved_ok);

    // A handle that merely reads is enough to refuse a save, though the test above shows that it
    // does not hinder loading.
    const int inUse = qvfl_open(path, QVFL_RDONLY);
    sample.save_config();
    qvfl_close(inUse);
    EXPECT_FALSE(sample.saved_ok);
    EXPECT_EQ(test::readFile(path), "old");

    sample.save_config();
    EXPECT_TRUE(sample.saved_ok);
    EXPECT_EQ(test::readFile(path).toStdString(), documentOf(sample));
}

TEST(PrintSettings, FlattensFontsAndPrintsWindowTextInBlack)
{
    QV_print_config config;
    config.MarginTop = 9;
    config.FontTitle()->Color = StoredFont::WindowTextColor;
    config.FontHeader()->Color = 0xFF;
    const std::string document = documentOf(config);
    // Font settings stand directly in the object under dotted names, not in nested elements.
    EXPECT_THAT(document, HasSubstr("<Object>\n   " + property("MarginTop", 2, "9") + "\n   " +
                                    property("FontTitle.Charset", 3, "238")));
    EXPECT_THAT(document, HasSubstr(property("FontTitle.Style", 11, "fsBold")));

    QV_print_config loaded;
    load(loaded, document);
    QV_print_config copy;
    loaded.AssignTo(copy);
    EXPECT_EQ(copy.MarginTop, 9);
    // The title was stored in the window text colour and arrives as black; the header's own colour
    // passes unchanged.
    EXPECT_EQ(copy.FontTitle()->Color, StoredFont::Black);
    EXPECT_EQ(copy.FontHeader()->Color, 0xFF);
}

TEST(RecentValues, NewestIsOnTopWithinTheLimit)
{
    QV_config_list list(3);
    list.setStrings({"a", "b", "c", "d", "e"});
    // A blank value is ignored completely: it does not even trigger the cut to three entries.
    list.AddValue("  ");
    EXPECT_EQ(list.count(), 5);
    // The value is trimmed and replaces "b", found regardless of case. It goes on top, giving B,
    // a, c, d, e, and the limit of 3 then cuts the end.
    list.AddValue(" B ");
    EXPECT_THAT(list.strings(), ElementsAre("B", "a", "c"));

    QV_config_list other;
    // Values are added from the top down and each new one goes on top, so the order is reversed to
    // c, a, B.
    other.AddValues(&list);
    other.DeleteValue("A");
    EXPECT_THAT(other.strings(), ElementsAre("c", "B"));
    other.setSorted(true);
    // In a sorted list a new value goes to its alphabetical place instead of the top.
    other.AddValue("bb");
    EXPECT_THAT(other.strings(), ElementsAre("B", "bb", "c"));
}

TEST(RecentValues, DropsMissingFilesFromTheTopOnly)
{
    const QString existing = test::scratchPath(".hidden");
    test::writeFile(existing, "");
    QV_config_list list;
    // The missing file goes, and so does the folder, which does not count as a file. The hidden
    // file does count and stops the search, so the missing one below it stays.
    list.setStrings({"/missing", test::scratchPath(), existing, "/missing too"});
    list.DeleteInvalidFiles();
    EXPECT_THAT(list.strings(), ElementsAre(existing, "/missing too"));
}

#include "settings_test.moc"
