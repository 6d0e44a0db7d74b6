#!/bin/sh
# Copies another build tree's game directory into this tree's, once that tree
# has laid it out (ELF_SPIEL_AUS, tools/CMakeLists.txt):
#   cmake/spiel_uebernehmen.sh <other build tree> <game directory>
# The other tree's listing (<tree>/game.liste) is written after its generator
# and its speech have run, and nothing writes its directory after that; while
# it is missing, that tree's build is still on its way, and the copy waits for
# it (./test.sh builds the two trees side by side, and ends this one with its
# own end when the other fails). The copy keeps modes, times and the hard
# links between the speech files.
set -eu
quelle=$1
ziel=$2
warten=1800
if [ ! -e "$quelle/game.liste" ]; then
    echo "Waiting for the game directory of $quelle (its game.liste)"
fi
while [ ! -e "$quelle/game.liste" ]; do
    if [ "$warten" -le 0 ]; then
        echo "$quelle/game.liste did not come within half an hour: build that tree (cmake --build $quelle)" >&2
        exit 1
    fi
    sleep 1
    warten=$((warten - 1))
done
rm -rf "$ziel"
cp -a "$quelle/game" "$ziel"
