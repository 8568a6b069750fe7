// Speed is stated as ratios between times of the same run, which mean the same on every machine.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>

namespace bench {

/// A piece of work on a model of some size.
struct Measurement {
    std::string name() const { return work + "/" + std::to_string(objectCount); }

    std::string work;
    int objectCount = 0;
};

/// How many single runs a benchmark takes unless it says otherwise.
constexpr int Repetitions = 7;

/// Registers a benchmark. Its time is the least CPU time of that many single runs.
void measure(const Measurement &measurement, const std::function<void(benchmark::State &)> &function,
             int repetitions = Repetitions);

/// Times the work, once for each call of a benchmark's function.
void timed(benchmark::State &state, const std::function<void()> &work);

/// Adds a line to the closing table: the first may take at most `limit` times as long as the second, and with an
/// allowance, as long as that too. The ratio shown is that of the time beyond the allowance.
void compare(const Measurement &measured, const Measurement &unit, double limit,
             std::optional<Measurement> allowance = {});

/// Adds a figure that is no time to the closing table. Of several values for one name the largest is kept.
void record(const std::string &name, double value, double limit);

/// Runs the benchmarks and prints the table. False when one failed or a ratio is above its limit.
bool runAndReport();

} // namespace bench
