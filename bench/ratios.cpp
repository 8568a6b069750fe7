#include "ratios.h"

#include <malloc.h>

#include <cstdio>
#include <map>
#include <vector>

namespace bench {
namespace {

struct Ratio {
    Measurement measured;
    Measurement unit;
    double limit;
    std::optional<Measurement> allowance;
};

struct Figure {
    double value = 0;
    double limit = 0;
};

std::vector<Ratio> ratios;
std::map<std::string, Figure> figures;

/// Other load on the machine only ever adds time, so the least is the one to keep.
class BestTimes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const std::string &name = run.run_name.function_name;
            if (run.error_occurred) {
                std::printf("%s failed: %s\n", name.c_str(), run.error_message.c_str());
                failed = true;
            } else if (run.run_type == Run::RT_Iteration) {
                double &best = milliseconds.try_emplace(name, run.GetAdjustedCPUTime()).first->second;
                best = std::min(best, run.GetAdjustedCPUTime());
            }
        }
    }

    std::map<std::string, double> milliseconds;
    bool failed = false;
};

} // namespace

void measure(const Measurement &measurement, const std::function<void(benchmark::State &)> &function, int repetitions)
{
    benchmark::RegisterBenchmark(measurement.name().c_str(), function)
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->Unit(benchmark::kMillisecond);
}

void timed(benchmark::State &state, const std::function<void()> &work)
{
    // Large blocks always come fresh from the system. Without this a small run would live on the pages that earlier
    // runs left in the heap, and only the large one would pay for its memory.
    malloc_trim(0);
    for ([[maybe_unused]] auto _ : state)
        work();
}

void compare(const Measurement &measured, const Measurement &unit, double limit, std::optional<Measurement> allowance)
{
    ratios.push_back({measured, unit, limit, std::move(allowance)});
}

void record(const std::string &name, double value, double limit)
{
    figures[name] = {std::max(figures[name].value, value), limit};
}

bool runAndReport()
{
    BestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);

    bool met = !times.failed;
    std::printf("\n%-30s %9s   %-30s %9s %7s %7s\n", "Work/objects", "CPU ms", "Against", "CPU ms", "Ratio", "Limit");
    const auto known = [&](const Measurement &measurement) { return times.milliseconds.contains(measurement.name()); };
    for (const auto &[measured, unit, limit, allowance] : ratios) {
        if (!known(measured) || !known(unit) || (allowance && !known(*allowance)))
            continue; // filtered out, or failed
        const double allowed = allowance ? times.milliseconds[allowance->name()] : 0;
        const double time = times.milliseconds[measured.name()] - allowed;
        const double unitTime = times.milliseconds[unit.name()];
        const bool within = time <= limit * unitTime;
        std::printf("%-30s %9.1f   %-30s %9.1f %7.1f %7.0f%s\n", measured.name().c_str(), time + allowed,
                    unit.name().c_str(), unitTime, time / unitTime, limit, within ? "" : "  too slow");
        if (allowance)
            std::printf("  less %-33s %9.1f\n", allowance->name().c_str(), allowed);
        met &= within;
    }
    for (const auto &[name, figure] : figures) {
        const bool within = figure.value <= figure.limit;
        std::printf("%-83s %7.0f %7.0f%s\n", name.c_str(), figure.value, figure.limit, within ? "" : "  too much");
        met &= within;
    }
    return met;
}

} // namespace bench
