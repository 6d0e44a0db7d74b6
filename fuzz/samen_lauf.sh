#!/bin/sh
# Runs a libFuzzer program once over every file of its seeds, the way
# fuzz_wiederholen replays them: samen_lauf.sh <program> <file or folder>...
# (a folder given to libFuzzer itself would be a corpus to fuzz and grow).
# Fails when there is no seed at all or any input fails.
set -eu
programm=$1
shift
liste=$(mktemp)
trap 'rm -f "$liste"' EXIT
find "$@" -type f -print0 >"$liste"
[ -s "$liste" ] || { echo "no seeds in $*" >&2; exit 1; }
xargs -0 "$programm" <"$liste"
echo "$(tr -cd '\0' <"$liste" | wc -c) files"
