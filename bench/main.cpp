#include "engine_benchmarks.h"
#include "frame/viewer/functions.h"
#include "ratios.h"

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

    viewer::load_viewer_functions();
    bench::addEngineBenchmarks();
    return bench::runAndReport() ? 0 : 1;
}
