#!/usr/bin/env bash
# Runs clang-tidy on the given files, or on all of src/. It needs the optimised build to be configured.
set -euo pipefail
cd "$(dirname "$0")/.."

# Clang does not know the two flags that are there for GCC.
database=$(mktemp -d)
trap 'rm -r "$database"' EXIT
sed 's/ -fno-gnu-unique//; s/ -Wno-restrict//' build/compile_commands.json >"$database/compile_commands.json"

(($#)) || set -- $(git ls-files 'src/*.cpp')
printf '%s\0' "$@" | xargs -0 -n 4 -P "$(nproc)" clang-tidy --quiet -p "$database"
