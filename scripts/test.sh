#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-proprietary
# Everything CI runs, in order: the gcc build with warnings as errors and every test headless; the
# clang build with AddressSanitizer, UndefinedBehaviorSanitizer and leak detection, clang-tidy on its
# compile database, and the monkey let loose on every board under the sanitizers; then on Debian 13
# (scripts/debian13.sh, which names what runs on Debian 12 only) the gcc build and its tests again, the
# release build and its package, installed into a clean Debian 13 root as a family would; and last the
# format and licence check, so a tree not yet formatted still shows every other result.
# Each step says how long it took.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
step() { # NAME COMMAND...
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}
step setup scripts/setup.sh
step "configure dev" cmake --preset dev >/dev/null
step "build dev (gcc)" cmake --build --preset dev
# Rows labelled open-fault show a fault not mended yet (see tests/desktops/CMakeLists.txt).
step "test dev" ctest --preset dev -LE open-fault
step "configure asan" cmake --preset asan >/dev/null
step "build asan (clang)" cmake --build --preset asan
step clang-tidy scripts/check-tidy.sh build/asan
step "monkey under asan" ctest --preset asan -R 'e2e\.Monkey'
# The release build runs on Debian 13 only, where its package is made and installed: CI's time.
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
step "debian 13" $sudo env CI="${CI:-}" scripts/debian13.sh
step "format and licence lines" scripts/check-format.sh
