#!/usr/bin/env bash
# Builds everything and runs the test suites headless.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh" --test
# A header includes only headers whose names it reads itself: a forwarding
# include hands every includer a dependency it cannot see. Seconds, so first.
python3 "$here/scripts/includes_unused.py" "$here" --check
jobs="${ELF_JOBS:-$(nproc)}"  # ELF_JOBS: fewer parallel jobs on a shared machine
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# Release: nothing in CI reads debug information, and writing and linking it
# was a fifth of the build
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# The suites play in copies of a tree's generated game directory and leave it
# as the build laid it out: a test that wrote, deleted or took write
# permission away through a link into it would change what every later test
# and ./play.sh start from. Its listing (each entry's path, type and mode,
# size and modification time, scripts/spiel_liste.sh) after a suite is
# compared with the one the build wrote when it laid the tree out
# (<build>/game.liste), so a directory an earlier run changed and left so is
# caught too.
spiel_vergleichen() {
  local jetzt soll
  jetzt="$("$here/scripts/spiel_liste.sh" "$1/game")"
  soll="$(cat "$1/game.liste")"
  [ "$jetzt" = "$soll" ] && return 0
  echo "$1/game is not as the build laid it out (< the build's listing, > now):" >&2
  diff <(printf '%s\n' "$soll") <(printf '%s\n' "$jetzt") | head -n 60 >&2 || true
  return 1
}
sanitizer_lauf=""
fertig="$here/build/.release_fertig"
rm -f "$fertig"
if [ "${ELF_SANITIZE_RUN:-1}" = "1" ]; then
  # the same suites once more under AddressSanitizer and UndefinedBehaviorSanitizer,
  # built by clang, so that every change builds with both compilers; the tree
  # has the libFuzzer programs, which replay their seeds, and runs each test
  # program whole (test by test runs the release tree)
  # It takes the release tree's game directory instead of running its
  # generators on the instrumented game code (ELF_SPIEL_AUS,
  # tools/CMakeLists.txt): its copy waits for the release tree's listing of
  # the directory, which is removed here, so that only this run's listing,
  # written once this run's generators are done, lets it go on.
  rm -f "$here/build/game.liste"
  cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DELF_SANITIZE=ON -DELF_BENCH=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DELF_SPIEL_AUS="$here/build" >/dev/null
  # The sanitizer half, build and suite, runs beside the release half: the
  # two builds take the cores each leaves idle (a link keeps one or two busy)
  # instead of waiting for each other, and the sanitizer build goes on while
  # the release suite runs; so up to twice ELF_JOBS run. Its suite starts once the release
  # suite has run: the two suites end no later one after the other than side
  # by side (the cores are busy either way), and beside the sanitizer suite the
  # release suite's longest tests took twice their time. Not at a
  # lower priority: on a busy machine that starves it. Its own process
  # group, so that it ends with this script.
  set -m
  (
    if ! cmake --build "$here/build-asan" -j "$jobs" >"$here/build-asan/bau.log" 2>&1; then
      tail -n 80 "$here/build-asan/bau.log"
      echo "The sanitizer build failed; its whole output is in build-asan/bau.log" >&2
      exit 1
    fi
    while [ ! -e "$fertig" ]; do sleep 1; done
    suite_ok=0
    (cd "$here/build-asan" && ctest --output-on-failure -j "$jobs") && suite_ok=1
    spiel_vergleichen "$here/build-asan" || suite_ok=0
    [ "$suite_ok" = 1 ]
  ) >"$here/build-asan/suite.log" 2>&1 &
  sanitizer_lauf=$!
  set +m
  trap '[ -z "$sanitizer_lauf" ] || kill -- -"$sanitizer_lauf" 2>/dev/null || true' EXIT
  trap 'exit 130' INT TERM
fi
cmake --build "$here/build" -j "$jobs"
suite_ok=0
(cd "$here/build" && ctest --output-on-failure -j "$jobs") && suite_ok=1
touch "$fertig"
spiel_vergleichen "$here/build" || suite_ok=0
[ "$suite_ok" = 1 ] || exit 1
if [ -n "$sanitizer_lauf" ]; then
  echo "Waiting for the sanitizer build and suite (build-asan/bau.log, build-asan/suite.log)"
  lauf_ok=0
  wait "$sanitizer_lauf" && lauf_ok=1
  sanitizer_lauf=""
  cat "$here/build-asan/suite.log"
  [ "$lauf_ok" = 1 ] || exit 1
fi
