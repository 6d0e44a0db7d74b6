#!/bin/sh
# Runs the libFuzzer targets, each for the given seconds:
#   fuzz/laufen.sh <seconds> [target ...]     (default: every target of fuzz/ziele.txt)
# Builds with Debian's clang in build-fuzz (address and undefined-behaviour
# sanitizers, libFuzzer coverage). Each target's corpus grows in
# build-fuzz/korpus/<target>, seeded from the generated game directory, the
# seeds the build makes from it (build-fuzz/fuzz/samen/<target>: saves of
# today's layout, goal scenes, written files) and tests/fixtures; findings (crash-*, leak-*, timeout-*) land in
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
ziele=${*:-$(grep '^[a-z]' fuzz/ziele.txt)}
jobs=${ELF_JOBS:-3}
parallel=${ELF_PARALLEL:-1}

command -v clang++ >/dev/null || { echo "clang++ is not installed" >&2; exit 1; }
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DELF_FUZZ=ON -DELF_BENCH=OFF >/dev/null
ninja -C build-fuzz -j "$jobs" gamedir fuzz_samen_dateien fuzz_namen

game=build-fuzz/game
fix=tests/fixtures
gemacht=build-fuzz/fuzz/samen
samen() {
    case $1 in
    pcx) echo "$game/spbilder/0010.pcx $game/spbilder/0328.pcx $fix/pcx-1.bin $fix/pcx-2.bin" ;;
    all|packer) echo "$game/grafik/colozel.all $game/grafik/spiestat.all $game/grafik/tricol1a.all $game/grafik/flagmini.all" ;;
    texte) echo "$game/text/textd.blk $game/text/wap.blk" ;;
    font) echo $game/font/*.fnt ;;
    pointer) echo $game/ptr/*.ptr ;;
    welt) echo "$game/daten/w5d.man" ;;
    grafinfo) echo "$fix/pcx-1.bin" ;;
    spielstand|spielen) echo $fix/savegame-*.bin $gemacht/spielstand/* ;;
    cfg) echo "$game/elfm.cfg" ;;
    wav) echo $game/sound/*.wav ;;
    mov) echo "$game/movie/tv.mov $game/movie/intro.mov" ;;
    material) echo "$game/3d/matlib.c8" $gemacht/material/* ;;
    modell) echo "$game/3d/elfm/elfm.mod" $gemacht/modell/* ;;
    akteur) echo "$game/3d/elfm/elfm.act $fix/akteur-rotation-axis-index.bin $fix/akteur-matrix-sum-overflow.bin" $gemacht/akteur/* ;;
    palette) echo "$game/3d/player/player.pal $fix/palette-86-bytes-oom.bin" $gemacht/palette/* ;;
    animation) echo "$game/3d/player/pl_anim.8" ;;
    textur) echo "$game/3d/lores/bank.15 $game/3d/lores/niete.15 $game/3d/backgrnd/bg204076.15 $fix/textur-oom.bin" ;;
    stadion) echo "$game/grafik/stadion.img" ;;
    editor) echo "$game/daten/w5d.man" ;;
    torszene) echo "$fix/torszene-overflow.bin" $gemacht/torszene/* ;;
    hmmask) echo "$game/daten/hmmask.dat" ;;
    formation) echo "$game/daten/w5.dat $fix/w5dat-20-flips-own-save-refused.dat $fix/w5dat-position-overflow.dat" ;;
    ftasten) echo "$fix/ftasten-width-overflow.dat" $gemacht/ftasten/* ;;
    wappen) echo "$game/wappen/wappen.img" ;;
    news) echo "$fix/news-empty-text.nws" $gemacht/news/* ;;
    einstellungen|torliste|highscore|design|kalender|koord) echo $gemacht/$1/* ;;
    esac
}

lauf() {
    z=$1
    korpus=build-fuzz/korpus/$z
    funde=build-fuzz/funde/$z
    mkdir -p "$korpus" "$funde"
    for s in $(samen "$z"); do cp -n "$s" "$korpus/" 2>/dev/null || true; done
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
