#!/usr/bin/env bash
# Builds the game and its default data set, then starts it in a window.
# Any arguments are passed to the game (e.g. ./play.sh C1 NOVIDEO).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
jobs="${ELF_JOBS:-$(nproc)}"  # ELF_JOBS: fewer parallel jobs on a shared machine
"$here/scripts/deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# only what the game needs: the program and its game directory (./test.sh builds the rest)
cmake --build "$here/build" -j "$jobs" --target elfmark gamedir sprache
# the game plays in a copy of the generated directory: its saves, high scores
# and protocol stay out of the data the tests start from; newer generated
# files are brought over, the player's own files are kept
mkdir -p "$here/build/spiel"
cp -a -u "$here/build/game/." "$here/build/spiel/"
cd "$here/build/spiel"
exec "$here/build/elfmark" "$@"
