#!/usr/bin/env bash
# Builds everything and runs the test suites headless.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/deps.sh" --test
jobs="${ELF_JOBS:-$(nproc)}"  # ELF_JOBS: fewer parallel jobs on a shared machine
# Release: nothing in CI reads debug information, and writing and linking it
# was a fifth of the build
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$here/build" -j "$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
(cd "$here/build" && ctest --output-on-failure -j "$jobs")
if [ "${ELF_SANITIZE_RUN:-1}" = "1" ]; then
  # the same suites once more under AddressSanitizer and UndefinedBehaviorSanitizer,
  # built by clang, so that every change builds with both compilers; the tree
  # has the libFuzzer programs, which replay their seeds, and each test
  # program runs whole once besides test by test
  cmake -S "$here" -B "$here/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DELF_SANITIZE=ON -DELF_BENCH=OFF \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
  cmake --build "$here/build-asan" -j "$jobs"
  (cd "$here/build-asan" && ctest --output-on-failure -j "$jobs")
fi
