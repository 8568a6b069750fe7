#!/usr/bin/env bash
# tests/fuzz/run.sh [SECONDS [TARGET...]]
# Builds the fuzz targets and runs each (or those named, e.g. "xml ifc") for 180 seconds, three at a time. Their logs,
# the inputs they have gathered and the findings are kept in build-fuzz/work. To see a finding again:
#     build-fuzz/tests/fuzz/xml_fuzzer build-fuzz/work/xml-crash-...
# Beyond tools/packages.txt it needs the Debian packages clang, libclang-rt-14-dev and python3.
set -euo pipefail
cd "$(dirname "$0")/../.."

export seconds=${1:-180} work=build-fuzz/work
targets=("${@:2}")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(basename -s _fuzzer.cpp tests/fuzz/*_fuzzer.cpp)

cmake --preset fuzz --log-level=WARNING
cmake --build --preset fuzz
tests/fuzz/make_seeds.py $work

fuzz() {
    local result=passed limits="-max_len=4096 -timeout=20"
    # A runaway expression needs a long pattern. An input may spend the steps that the engine allows its texts, and
    # empty groups cost time without costing steps: at this length such inputs take up to about 3.5 seconds under the
    # sanitizers, on a busy machine too, so only what takes far longer is a finding.
    [ "$1" != pattern ] || limits="-max_len=12000 -timeout=30"
    nice "build-fuzz/tests/fuzz/$1_fuzzer" "$work/$1" -dict="$work/$1.dict" -artifact_prefix="$work/$1-" \
        -max_total_time="$seconds" $limits -print_final_stats=1 >"$work/$1.log" 2>&1 || result=FAILED
    echo "$1: $result after $(awk '/executed_units/ { print $2 }' "$work/$1.log") executions ($work/$1.log)"
    [ $result = passed ]
}
export -f fuzz
export UBSAN_OPTIONS=print_stacktrace=1
printf '%s\n' "${targets[@]}" | xargs -P3 -I{} bash -c 'fuzz {}'
