#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ lld pkg-config libsdl2-dev libx11-dev libxi-dev libgtest-dev libgmock-dev libbenchmark-dev libfreetype-dev fonts-dejavu-core espeak-ng)
# --test: also what ./test.sh needs besides the build: python for the
# include check, clang with its sanitizer and libFuzzer runtimes for the
# second run, and llvm-14 for its llvm-symbolizer, without which a
# sanitizer report's stack names no file and line (clang only recommends it);
# Xvfb and XTest for the window's tests in a real X server
if [ "${1:-}" = "--test" ]; then pkgs+=(python3 clang libclang-rt-14-dev llvm-14 xvfb libxtst-dev); fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  # through env, since sudo does not pass the caller's environment on. Only
  # what the list names and what that depends on: every package the build
  # and the tests use is in the list, so recommended packages (hundreds of
  # megabytes on a bare machine) are left out, and an installed package is
  # left at its version.
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends --no-upgrade "${missing[@]}"
fi
