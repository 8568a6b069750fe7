/*
 * Drives the module's entry points against a simulated host and checks what reaches a recording
 * plugin. The fixture loads the module, which registers its callbacks with the host; the tests
 * then fire those callbacks and look at the operation noted last. The plugin comes from
 * frame::createPlugin() at the end, and the fixture detaches the module after each test. The last
 * two tests do without the fixture and check folder names and the wrappers around host functions.
 */
#include "frame/module.h"
#include "frame/viewer/entry_points.h"
#include "platform/core/event.h"
#include "platform/core/os.h"
#include "platform/core/text.h"
#include "support/host.h"
#include "support/test.h"

#include <QScopeGuard>

namespace {

using host::Callbacks;
using testing::ElementsAre;

/// Notes the operations that reach it.
struct RecordingPlugin : cpp::PluginBase {
    using PluginBase::PluginBase;

    void on_plugin_load(viewer::PluginId pid, bool flag, QWidget *window) override
    {
        PluginBase::on_plugin_load(pid, flag, window);
        // Puts a mark among the registered callbacks, so that the order shows which ones came
        // before the plugin's own load and which after.
        host::Host::find(pid)->callbacks.order.emplace_back("(load)");
        // Two buttons share one callback, so the click on button 2 below must be told apart by its
        // id.
        viewer::create_button(pid, 0, buttonClickCallback());
        viewer::create_button(pid, 0, buttonClickCallback());
    }

    void on_measure_change() override { last = "measure"; }
    void on_model_clear() override { last = "clear"; }
    void on_main_form_close() override { last = "close"; }
    void on_selection_change() override { last = "selection"; }
    void on_hover() override { last = "hover"; }
    void on_draw() override { last = "draw"; }
    void on_draw_object_click(std::uint32_t id) override { last = "overlay " + std::to_string(id); }
    void on_context_menu() override { last = "menu"; }
    void on_gallery_item_context_menu(int id) override { last = "gallery " + std::to_string(id); }
    void on_tab_change() override { last = "tab"; }
    void on_property_change() override { last = "property"; }
    void on_object_list_changed() override { last = "list"; }
    void on_button_click(int id) override { last = "button " + std::to_string(id); }
    void on_save_kxf() override { last = "save"; }

    bool on_model_load_v2(bool) override { throw std::runtime_error("load"); }
    // Throws an int, which a handler for std::exception would let through.
    void on_plugin_message(viewer::WideText, viewer::PluginMessage *) override { throw 1; }

    // Holds the newest operation; the next one overwrites it.
    std::string last;
};

class EntryPoints : public testing::Test {
protected:
    // The host is a member and so exists before this body runs; likewise the destructor detaches
    // the module while the host is still alive.
    EntryPoints() { on_plugin_load(host.pluginId(), false, nullptr); }
    ~EntryPoints() override { frame::detachModule(); }

    // The cast holds because createPlugin() makes no other type.
    static const std::string &last() { return static_cast<RecordingPlugin *>(plugin)->last; }

    test::Host host;
};

TEST_F(EntryPoints, RegisterModelLoadAndSaveOnlyAfterThePluginsOwnLoad)
{
    // The exact order counts: sixteen callbacks, the mark, then model load and save.
    EXPECT_THAT(host.callbacks.order,
                ElementsAre("on_measure_change", "can_clear_model", "on_model_clear", "on_main_form_close",
                            "on_selection_change", "on_hover", "on_draw", "on_draw_object_click", "on_context_menu",
                            "on_gallery_item_context_menu", "on_tab_change", "on_tab_sheet_placement",
                            "on_tab_sheet_change", "on_plugin_message", "on_property_change", "on_object_list_changed",
                            "(load)", "on_model_load", "on_save_kxf"));
}

TEST_F(EntryPoints, RouteEachCallbackToItsOperation)
{
    // The callback carries no argument, so the id has to be fetched from the host and shows up as
    // "overlay 7".
    host.drawObjectId = 7;
    const std::pair<viewer::Callback Callbacks::*, std::string> cases[] = {
        {&Callbacks::on_measure_change, "measure"},
        {&Callbacks::on_model_clear, "clear"},
        {&Callbacks::on_main_form_close, "close"},
        {&Callbacks::on_selection_change, "selection"},
        {&Callbacks::on_hover, "hover"},
        {&Callbacks::on_draw, "draw"},
        {&Callbacks::on_draw_object_click, "overlay 7"},
        {&Callbacks::on_context_menu, "menu"},
        {&Callbacks::on_gallery_item_context_menu, "gallery 0"},
        {&Callbacks::on_tab_change, "tab"},
        {&Callbacks::on_property_change, "property"},
        {&Callbacks::on_object_list_changed, "list"},
        {&Callbacks::on_save_kxf, "save"}};
    for (const auto &[callback, expected] : cases) {
        (host.callbacks.*callback)();
        EXPECT_EQ(last(), expected);
    }

    host.buttons.click(2);
    EXPECT_EQ(last(), "button 2");
    EXPECT_TRUE(host.callbacks.can_clear_model());
    // Loading a model must leave the plugin with the host's ids for all objects and for the
    // selection.
    host.callbacks.on_model_load();
    EXPECT_EQ(plugin->allObjectsId(), host::allObjectsId);
    EXPECT_EQ(plugin->selectedId(), host::selectedObjectsId);
}

TEST_F(EntryPoints, ReportExceptionsInsteadOfPassingThemToTheHost)
{
    // Static, so that a lambda without captures can count in it; reset because it outlives a
    // repeated run of the test.
    static int reports;
    reports = 0;
    platform::setExceptionReporter([](const std::exception_ptr &) { ++reports; });
    // The answer after an exception differs by entry point: false for the load, true for the
    // message.
    EXPECT_FALSE(on_model_load_v2(true));
    EXPECT_TRUE(host.callbacks.on_plugin_message(u"sender", nullptr));
    EXPECT_EQ(reports, 2);
    // Without this the counting reporter would stay installed for later tests.
    platform::setExceptionReporter(nullptr);
}

TEST_F(EntryPoints, FallBackToEnglishWhenTheHostsLanguageHasNoFile)
{
    static QStringList asked;
    asked.clear();
    // The function pointer is global, so it is put back however the test ends.
    const auto restore = qScopeGuard([original = viewer::p_load_texts] { viewer::p_load_texts = original; });
    viewer::p_load_texts = [](viewer::PluginId, viewer::WideText path) {
        // Keeps the last two parts of the path, the data folder and the file name.
        asked += platform::fromWide(path).section(u'/', -2);
        // Reports success for Polish alone: "pl" takes one request, while "de" fails and leads to
        // a second one for English.
        return asked.last().endsWith(".pl");
    };
    for (const char *language : {"pl", "de"}) {
        host.texts.language = language;
        plugin->set_language();
    }
    EXPECT_THAT(asked, ElementsAre("frame_tests_data/lang.pl", "frame_tests_data/lang.de", "frame_tests_data/lang.en"));
}

TEST(PluginFolders, FollowTheModulesPath)
{
    // In the second row the subfolder "old" is skipped and plugins_x64 becomes plugins, while the
    // _x64 further up stays. In the third the suffix belongs to the file name, which plays no part
    // in the data path.
    const std::pair<QString, QString> cases[] = {{"/a/plugins/p.so", "/a/plugins/D/"},
                                                 {"/a_x64/plugins_x64/old/p.so", "/a_x64/plugins/D/"},
                                                 {"/a/p_x64.so", "/a/D/"}};
    for (const auto &[module, data] : cases)
        EXPECT_EQ(cpp::PluginFolders::of(module, "D").data, data);

    // A dot in a folder name starts no extension, and of several in the file name just the last
    // does: p.1.so gives p.1.
    EXPECT_EQ(cpp::moduleNameOf("/a.b/plain"), "plain");
    EXPECT_EQ(cpp::PluginFolders::of("/a/p.1.so", "D").user,
              platform::dataFolder(platform::DataFolder::Local) + "/Korveth/plugins/p.1/");
}

TEST(HostWrappers, AnswerNeutrallyWithoutTheHostsFunction)
{
    test::Host host;
    // What counts as neutral depends on the value: a factor of 1.0 changes nothing when
    // multiplied, a volume is 0.0, and the path is null, which callers have to expect.
    EXPECT_EQ(viewer::get_unit_factor(host.pluginId()), 1.0);
    EXPECT_EQ(viewer::draw_image(host.pluginId()), 1);
    EXPECT_EQ(viewer::get_volume(host.pluginId()), 0.0);
    EXPECT_EQ(viewer::get_project_path(host.pluginId()), nullptr);
    EXPECT_FALSE(viewer::save_file(host.pluginId()));
}

} // namespace

// Stands outside the unnamed namespace, because a member of namespace frame cannot be defined from
// within it.
std::unique_ptr<cpp::PluginBase> frame::createPlugin(cpp::ModuleHandle module)
{
    return std::make_unique<RecordingPlugin>(module, "recording");
}
