// The module in a host that lacks a function, answers null texts, or reports more rows than fit.
#include "frame/viewer/functions.h"
#include "ui/end_to_end.h"
#include "ui/robustness/replaced_export.h"
#include "ui/robustness/walker.h"

#include <QScopeGuard>

#include <list>

using namespace testing;
using namespace viewer;

namespace {

/// Calls visit.operator()<pointer>(name) for each function that the stand-in host exports.
void forEachExport(auto visit)
{
    load_viewer_functions();
    load_viewer_plugin_qv_functions();
#define HOST_FUNCTION(name, ...)                                                                                       \
    if (p_##name)                                                                                                      \
        visit.template operator()<p_##name>(#name);
#define OPTIONAL_HOST_FUNCTION HOST_FUNCTION
#include "frame/viewer/functions.def"
#undef OPTIONAL_HOST_FUNCTION
#undef HOST_FUNCTION
}

template <class Record>
void clearTexts(Record &record)
{
#define CLEAR(field)                                                                                                   \
    if constexpr (requires { record.field = nullptr; })                                                                \
        record.field = nullptr;
    CLEAR(name) CLEAR(description) CLEAR(entity) CLEAR(guid) CLEAR(kindKey) CLEAR(additionalText);
    CLEAR(identification) CLEAR(text) CLEAR(unit) CLEAR(data.name) CLEAR(data.text) CLEAR(data.unit);
#undef CLEAR
}

/// Those of the arguments at the end that are a buffer and its capacity, or one record; otherwise nothing.
template <class... Arguments>
auto bufferOf(Arguments... arguments)
{
    const std::tuple all{nullptr, arguments...};
    const auto last = std::get<sizeof...(Arguments)>(all);
    const auto before = std::get<sizeof...(Arguments) - 1>(all);
    if constexpr (requires { *before = {}; } && std::is_same_v<decltype(last), const std::int32_t>)
        return std::span(before, before ? last : 0);
    else if constexpr (requires { *last = {}; })
        return std::span(last, last ? 1 : 0);
    else
        return std::span<int>();
}

template <auto &real, class Signature = std::remove_reference_t<decltype(*real)>>
struct Faulty;

template <auto &real, class Result, class... Arguments>
struct Faulty<real, Result(Arguments...)> {
    static Result withNullTexts([[maybe_unused]] Arguments... arguments)
    {
        if constexpr (std::is_same_v<Result, WideText>) {
            return nullptr;
        } else {
            const auto afterwards = qScopeGuard([&] {
                for (auto &record : bufferOf(arguments...))
                    clearTexts(record);
            });
            return real(arguments...);
        }
    }

    static Result withTooManyRows(Arguments... arguments)
    {
        if constexpr (std::is_same_v<Result, std::int32_t>) {
            const std::span buffer = bufferOf(arguments...);
            const std::int32_t written = real(arguments...);
            if (buffer.empty())
                return written;
            // Whoever reads a property that was never written crashes.
            if constexpr (requires { buffer.front().data; }) {
                if (written < std::ssize(buffer))
                    buffer[written].data = {.name = reinterpret_cast<WideText>(8)};
            }
            return static_cast<std::int32_t>(buffer.size()) + 1000;
        } else {
            return real(arguments...);
        }
    }
};

class FaultyHost : public test::EndToEnd {
protected:
    /// Starts the module anew and has it use every kind of host function. Answers the rows that it came to show.
    QStringList tour()
    {
        QStringList rows;
        const auto work = [&] {
            workspace.unloadPlugin();
            openSample();
            restart();
            workspace.select(objectsOf("IfcSlab"));
            if (host.buttons.click(host.buttons.mainButton()) && !test::forms("formPentrova").isEmpty())
                rows = workMainWindow(test::form("formPentrova"));
            workspace.openContextMenu();
            workspace.setTheme(host::Theme::Dark);
            workspace.saveProject(test::scratchPath("tour.kxf"));
            workspace.open(host::Model());
        };
        walker.agreeTo(work);
        return rows;
    }

    static QStringList workMainWindow(const QWidget &window)
    {
        for (const char *action :
             {"AddGroupFromSelection", "ExpandTreeOneLevel", "ExpandTreeOneLevel", "ShowMatchingObjects",
              "SelectNonMatchingObjects", "ColorMatchingObjects", "ResetObjects", "EditGroups"}) {
            test::child<QAction>(window, QString("action") + action).trigger();
            test::settle();
        }
        const test::GridView grid(test::child(window, "grid"));
        return grid.column(4) + grid.column(3);
    }

    test::Walker walker{hostWindow, 0, 0};
    std::list<test::ReplacedExport> replaced;
};

/// The functions are dealt out to several tests, which can run side by side.
class HostThatLacksAFunction : public FaultyHost, public WithParamInterface<int> {};
constexpr int shares = 4;

TEST_P(HostThatLacksAFunction, IsSurvived)
{
    std::vector<const char *> names;
    forEachExport([&]<auto &>(const char *name) { names.push_back(name); });
    ASSERT_THAT(names, Contains(StrEq("select")));

    for (std::size_t index = GetParam(); index < names.size(); index += shares) {
        const std::string_view name = names[index];
        const test::ReplacedExport lacking(name.data(), nullptr);
        walker.errors.clear();
        const QStringList rows = tour();

        const bool opensWindow = name != "create_button" && name != "clicked_button";
        EXPECT_EQ(rows.isEmpty(), !opensWindow) << name;
        const bool spoilsEntry = name.ends_with("write_kxf_v2") || name == "read_kxf_v2" || name == "get_kxf_size_v2";
        EXPECT_EQ(walker.errors.empty(), !spoilsEntry) << name << PrintToString(walker.errors);
    }
}

INSTANTIATE_TEST_SUITE_P(Share, HostThatLacksAFunction, Range(0, shares));

TEST_F(FaultyHost, NullTextsCountAsEmpty)
{
    forEachExport([this]<auto & real>(const char *name) {
        // Without the project's path there would be no groups to compute.
        if (std::string_view(name) != "get_loaded_ifc_path")
            replaced.emplace_back(name, reinterpret_cast<void *>(Faulty<real>::withNullTexts));
    });
    EXPECT_THAT(tour().join(u'|').toStdString(), AllOf(HasSubstr("External walls"), Not(HasSubstr("Slab"))));

    replaced.emplace_back("get_loaded_ifc_path",
                          reinterpret_cast<void *>(Faulty<p_get_loaded_ifc_path>::withNullTexts));
    EXPECT_THAT(tour(), AllOf(Not(IsEmpty()), Not(Contains("External walls"))));
    EXPECT_THAT(walker.errors, IsEmpty());
}

TEST_F(FaultyHost, RowsBeyondTheBufferChangeNoResult)
{
    const QStringList expected = tour();
    forEachExport([this]<auto & real>(const char *name) {
        replaced.emplace_back(name, reinterpret_cast<void *>(Faulty<real>::withTooManyRows));
    });
    EXPECT_EQ(tour(), expected);
    EXPECT_THAT(walker.errors, IsEmpty());
}

TEST_F(FaultyHost, WithoutThePluginsStatusTheVersionIsNaught)
{
    host.pluginStatus = {.version = {1, 2, 3, 4}, .beta = 1};
    const test::ReplacedExport lacking("get_plugin_status2", nullptr);
    restart();
    openSample();
    workspace.saveProject(test::scratchPath("version.kxf"));
    EXPECT_THAT(host.project.entries["selectors.selectors"].toStdString(), HasSubstr("<Version>0.0.0.0</Version>"));
}

} // namespace
