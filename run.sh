#!/usr/bin/env bash
# Sets the machine up, builds, and opens the stand-in host with the plug-in: ./run.sh [FILE...]
# Without files it opens the sample project. Without a display it writes a picture of the windows instead.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(cd "$root" && tools/setup.sh && cmake --build --preset default --target pentrova-host)

host=$root/build/pentrova-host
(($#)) || set -- --click "$root/build/samples/office.kxf"

if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} || " $* " == *" --screenshot"[\ =]* ]]; then
    exec "$host" "$@"
fi
picture=$root/build/screenshot.png
"$host" --screenshot "$picture" "$@"
echo "There is no display, so a picture of the windows was written to $picture"
