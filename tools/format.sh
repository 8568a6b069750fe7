#!/usr/bin/env bash
# Formats every C++ file; with --check it only reports those that need it.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run -Werror)
git ls-files -z --cached --others --exclude-standard '*.cpp' '*.h' | xargs -0 -n 64 -P "$(nproc)" clang-format "${mode[@]}"
