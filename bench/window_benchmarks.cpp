// The main window of the real module over a million objects, with one object-list group expanded.
#include "window_benchmarks.h"

#include "host/workspace.h"
#include "large_model.h"
#include "ratios.h"
#include "support/paths.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <malloc.h>

namespace bench {
namespace {

// Object counts of the two benchmark runs. Both use the same model of Many objects and differ in
// how many of them go into the expanded group.
constexpr int Many = 1'000'000;
constexpr int Few = 1'000;

// Kept static so that later calls find the model filled: the million objects are built once, not
// for each repetition.
host::Workspace &largeWorkspace()
{
    static host::Workspace workspace;
    if (workspace.host.model.objects().empty())
        fillLargeModel(workspace.host.model, Many);
    return workspace;
}

// The sum is needed because glibc counts large blocks, which it maps on their own, in hblkhd and
// not in uordblks. A big array would be missed without it.
std::size_t heapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

/// The window's refreshes are queued calls that queue a repaint.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

void trigger(const QWidget &window, const char *action)
{
    window.findChild<QAction *>(action)->trigger();
    settle();
}

QWidget &openMainWindow(host::Host &host)
{
    host.buttons.click(host.buttons.mainButton());
    settle();
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The first star takes the element from the iterator, the second the widget from its pointer.
    return **std::ranges::find(windows, "formPentrova", &QObject::objectName);
}

void stepThroughGroup(benchmark::State &state, int rowCount)
{
    host::Workspace &workspace = largeWorkspace();
    std::vector<host::ObjectId> ids(rowCount);
    std::ranges::transform(workspace.host.model.objects().begin(), workspace.host.model.objects().begin() + rowCount,
                           ids.begin(), [](const auto &object) { return object.id; });
    workspace.select(ids);

    // Read before the module is loaded, so the figure covers module, window and rows, but not the
    // model or the selected ids.
    const std::size_t heapBefore = heapInUse();
    workspace.loadPlugin(test::binaryPath("plugins/pentrova.so"));
    QWidget &window = openMainWindow(workspace.host);
    trigger(window, "actionAddGroupFromSelection");
    // The objects stand below the group's summary row.
    for (int level = 0; level < 2; ++level)
        trigger(window, "actionExpandTreeOneLevel");
    // With a thousand objects the fixed cost of module and window would swamp the share of an
    // object. The limit of 700 allows 700,000,000 bytes for the million.
    if (rowCount == Many)
        record("bytes an object, with a group of all objects expanded", double(heapInUse() - heapBefore) / Many, 700);

    auto *grid = window.findChild<QWidget *>("grid");
    // Group rows count too, so there may be more rows than objects. After SkipWithError the loop
    // below runs no steps, and the plugin is still unloaded.
    if (QAccessible::queryAccessibleInterface(grid)->tableInterface()->rowCount() < rowCount)
        state.SkipWithError("the group's objects are not shown");
    for ([[maybe_unused]] auto run : state) {
        for (int step = 0; step < 100; ++step) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(grid, &down);
            // Settling inside the loop makes each step pay for its own refresh and repaint.
            settle();
        }
    }
    workspace.unloadPlugin();
}

} // namespace

void addWindowBenchmarks()
{
    for (const int rowCount : {Few, Many})
        measure({"window: 100 steps", rowCount},
                [rowCount](benchmark::State &state) { stepThroughGroup(state, rowCount); });
    // A thousand times the rows may at most double the time, so a step whose cost grows with the
    // row count fails.
    compare({"window: 100 steps", Many}, {"window: 100 steps", Few}, 2);
}

} // namespace bench
