#!/usr/bin/env bash
# Sets the machine up, builds everything and runs the tests. Arguments go to ctest: ./test.sh -L engine
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh
cmake --build --preset default
ctest --preset default -j "$(nproc)" "$@"
