#!/bin/sh
# The listing of a game directory: each entry's path, type and mode, size
# and modification time, one a line, sorted.
#   scripts/spiel_liste.sh <game directory> [<file>]     (no file: standard output)
# The build writes it into <build>/game.liste once it has laid the tree out
# (the generator and the recorded speech); ./test.sh compares the tree after
# the suites with that, so a directory changed by a test, or left changed by
# an earlier run that was cut off, is caught whenever it was changed.
set -eu
ordner=$1
liste=$(cd "$ordner" && find . -printf '%p %M %s %T@\n' | LC_ALL=C sort)
if [ $# -ge 2 ]; then printf '%s\n' "$liste" >"$2"; else printf '%s\n' "$liste"; fi
