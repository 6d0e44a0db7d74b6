#!/bin/sh
# Runs the libFuzzer targets, each for the given seconds:
#   fuzz/laufen.sh <seconds> [target ...]     (default: every target of fuzz/ziele.txt)
# Builds with Debian's clang in build-fuzz (address and undefined-behaviour
# sanitizers, libFuzzer coverage). Each target's corpus grows in
# build-fuzz/korpus/<target>, seeded from the seeds fuzz/ziele.txt names
# beside it (the generated game directory's files, the seeds the build makes
# from it in build-fuzz/fuzz/samen/<target>: saves of today's layout, goal
# scenes, written files; and tests/fixtures), the same files ctest replays;
# findings (crash-*, leak-*, timeout-*) land in
# build-fuzz/funde/<target>. Each target's run ends by replaying its whole
# corpus, each input once, and fails when one of them fails. Copy a finding
# worth keeping into
# fuzz/korpus/<target>/ so that ctest replays it (Fuzz_Korpus.<target>).
# ELF_JOBS (default 3) limits the build's jobs, ELF_PARALLEL (default 1) the
# targets that run at once; with more than one, each target's output goes to
# build-fuzz/funde/<target>/log and a line per target tells how it ended.
set -eu
cd "$(dirname "$0")/.."
sekunden=${1:?seconds per target}
shift
ziele=${*:-$(awk '/^[a-z]/ { print $1 }' fuzz/ziele.txt)}
jobs=${ELF_JOBS:-3}
parallel=${ELF_PARALLEL:-1}

command -v clang++ >/dev/null || { echo "clang++ is not installed" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DELF_FUZZ=ON -DELF_BENCH=OFF >/dev/null
ninja -C build-fuzz -j "$jobs" gamedir fuzz_samen_dateien fuzz_namen

# each target's seeds as fuzz/ziele.txt names them, with this tree's paths
samen() {
    sed -n "s/^$1 //p" build-fuzz/fuzz/samen.liste
}

lauf() {
    z=$1
    korpus=build-fuzz/korpus/$z
    funde=build-fuzz/funde/$z
    mkdir -p "$korpus" "$funde"
    for s in $(samen "$z"); do
        if [ -d "$s" ]; then
            find "$s" -maxdepth 1 -type f -exec cp -n -t "$korpus/" {} + 2>/dev/null || true
        else
            cp -n "$s" "$korpus/" 2>/dev/null || true
        fi
    done
    if [ -d "fuzz/korpus/$z" ]; then cp -n fuzz/korpus/"$z"/* "$korpus/" 2>/dev/null || true; fi
    # a film's seeds are whole films: two frames are enough to mutate; the
    # crest cache's first crests are enough to reach every way of reading it
    laenge=
    if [ "$z" = mov ]; then laenge=-max_len=87594; fi
    if [ "$z" = wappen ]; then laenge=-max_len=65536; fi
    echo "== $z: $sekunden s"
    ende=0
    build-fuzz/fuzz/fuzz_"$z" -max_total_time="$sekunden" -rss_limit_mb=2048 -timeout=20 $laenge \
        -artifact_prefix="$funde/" "$korpus" || ende=$?
    # The run ends on the whole corpus replayed, every input once as a file:
    # an input the fuzzer saved while the run went on and that fails on its
    # own fails the target here instead of waiting in the corpus.
    echo "== $z: replaying $(find "$korpus" -type f | wc -l) inputs"
    if ! find "$korpus" -type f -print0 | xargs -0 build-fuzz/fuzz/fuzz_"$z" -rss_limit_mb=2048 -timeout=20 \
        -artifact_prefix="$funde/" >"$funde/wiederholung.log" 2>&1; then
        tail -n 60 "$funde/wiederholung.log"
        echo "$z: an input of build-fuzz/korpus/$z fails when replayed (build-fuzz/funde/$z/wiederholung.log)" >&2
        ende=1
    fi
    return $ende
}

if [ "$parallel" -le 1 ]; then
    for z in $ziele; do lauf "$z"; done
    exit 0
fi
# several at once: each target in the background, a new one whenever one ends
fehler=0
laufend=0
pids=
for z in $ziele; do
    if [ "$laufend" -ge "$parallel" ]; then
        wait_ein=$(echo $pids | cut -d' ' -f1)
        if ! wait "$wait_ein"; then fehler=1; fi
        pids=$(echo $pids | cut -s -d' ' -f2-)
        laufend=$((laufend - 1))
    fi
    mkdir -p "build-fuzz/funde/$z"
    (
        if lauf "$z" >"build-fuzz/funde/$z/log" 2>&1; then
            echo "$z: clean, $(grep -o 'Done [0-9]* runs' "build-fuzz/funde/$z/log" | tail -1)"
        else
            echo "$z: FAILED, see build-fuzz/funde/$z/log"
            exit 1
        fi
    ) &
    pids="$pids $!"
    laufend=$((laufend + 1))
done
for p in $pids; do
    if ! wait "$p"; then fehler=1; fi
done
exit $fehler
