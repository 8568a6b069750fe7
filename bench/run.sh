#!/usr/bin/env bash
# Builds the benchmarks, runs them and prints each ratio beside its limit. Arguments go to Google Benchmark, for
# instance --benchmark_filter='bare pass|name rule'. Takes twenty minutes and 3 GB of memory.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset default --log-level=WARNING
cmake --build --preset default --target pentrova-bench
exec build/pentrova-bench "$@"
