#include "chain_benchmarks.h"
#include "engine_benchmarks.h"
#include "expression_benchmarks.h"
#include "frame/viewer/functions.h"
#include "grid_benchmarks.h"
#include "ratios.h"
#include "support/sandbox.h"
#include "window_benchmarks.h"

#include <QApplication>

#include <vector>

int main(int argc, char **argv)
{
    // Shuffled, the repetitions of all benchmarks meet the same ups and downs of the machine.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    const test::Sandbox sandbox;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(count, arguments.data());

    viewer::load_viewer_functions();
    bench::addEngineBenchmarks();
    bench::addExpressionBenchmarks();
    bench::addChainBenchmarks();
    bench::addGridBenchmarks();
    bench::addWindowBenchmarks();
    return bench::runAndReport() ? 0 : 1;
}
