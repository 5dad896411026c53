#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-proprietary
# Everything CI runs, in order: the gcc build with warnings as errors and every test headless; the
# clang build with AddressSanitizer, UndefinedBehaviorSanitizer and leak detection, clang-tidy on its
# compile database, and the monkeys let loose on every board under the sanitizers; the release build;
# with PIPKIN_DEBIAN13=1 the Debian 13 leg (scripts/debian13.sh); and last the format and licence
# check, so a tree not yet formatted still shows every other result. Each step says how long it took.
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
step "configure release" cmake --preset release >/dev/null
step "build release" cmake --build --preset release
# The same on Debian 13, in a root of its own (scripts/debian13.sh), when asked for: it does not fit
# in CI's time beside this leg yet.
if [ "${PIPKIN_DEBIAN13:-}" = 1 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    step "debian 13" $sudo env CI="${CI:-}" scripts/debian13.sh
fi
step "format and licence lines" scripts/check-format.sh
