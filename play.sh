#!/usr/bin/env bash
# Builds the game and its default data set, then starts it in a window.
# Any arguments are passed to the game (e.g. ./play.sh C1 NOVIDEO).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build"
cd "$here/build/game"
exec "$here/build/elfmark" "$@"
