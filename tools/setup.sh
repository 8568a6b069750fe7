#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing, and configures the optimised build.
set -euo pipefail
cd "$(dirname "$0")/.."

if command -v dpkg-query >/dev/null; then
    missing=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -E '^[a-z]' tools/packages.txt)

    if ((${#missing[@]})); then
        echo "Installing: ${missing[*]}"
        as_root=()
        ((EUID == 0)) || as_root=(sudo)
        "${as_root[@]}" apt-get update
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
else
    echo "This is not Debian: install the equivalents of tools/packages.txt yourself." >&2
fi

options=()
[[ -z ${CI:-} ]] || options=(-DPENTROVA_WERROR=ON)
cmake --preset default --log-level=WARNING "${options[@]}"
