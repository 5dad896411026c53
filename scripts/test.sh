#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Everything CI runs, on Debian 12 and on Debian 13: the gcc build with warnings as errors and every
# test headless; the clang build with AddressSanitizer, UndefinedBehaviorSanitizer and leak detection,
# clang-tidy on its compile database, and the monkeys let loose on every board under the sanitizers;
# the release build; the Debian 13 leg (scripts/debian13.sh: its own root, its build, its tests, its
# package installed on a clean Debian 13 as a family would); and last the format and licence check, so
# a tree not yet formatted still shows every other result. Each step says how long it took.
#
# Two cores cannot run both legs one after the other within CI's time, but the tests mostly wait on X
# servers, desktops and sounds. So the builds that no test is waiting for yet (the Debian 13 root and
# build, the sanitizer build, clang-tidy, the release build) run beside the tests at the lowest CPU and
# disk priority, and the tests themselves, which time things, run one leg at a time in front.
# PIPKIN_DEBIAN13=0 leaves the Debian 13 leg out (a quicker run on a developer's machine).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
debian13=${PIPKIN_DEBIAN13:-1}
logs=$here/build/ci-logs
step() { # NAME COMMAND...
    local name=$1 start=$SECONDS
    shift
    echo "== $name"
    "$@"
    echo "== $name: $((SECONDS - start)) s"
}

# behind NAME COMMAND...: COMMAND started at the lowest priority; its output goes to a log, shown
# when `await NAME` collects it. Its steps print their own times into that log.
declare -A behind_pid=()
behind() {
    local name=$1
    shift
    mkdir -p "$logs"
    echo "== $name: started behind the tests (log: build/ci-logs/$name.log)"
    # A session of its own, so that a failing run can end it with everything it started.
    setsid nice -n 19 ionice -c 2 -n 7 "$@" >"$logs/$name.log" 2>&1 &
    behind_pid[$name]=$!
}
await() { # NAME
    local name=$1 start=$SECONDS status=0
    wait "${behind_pid[$name]}" || status=$?
    unset "behind_pid[$name]"
    echo "== $name (waited $((SECONDS - start)) s for it):"
    sed 's/^/   /' "$logs/$name.log"
    [ "$status" -eq 0 ] || { echo "== $name failed ($status)"; exit "$status"; }
}
# A step that fails ends the run; what still runs behind it ends with it.
stop_behind() {
    local pid
    for pid in "${behind_pid[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap stop_behind EXIT

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

step setup scripts/setup.sh
# Its root and its packages come from the network and dpkg while this leg compiles.
[ "$debian13" = 0 ] || behind "debian 13 root and build" $sudo env CI="${CI:-}" scripts/debian13.sh prepare
step "configure dev" cmake --preset dev >/dev/null
step "build dev (gcc)" cmake --build --preset dev
step "walls between the libraries" scripts/check-walls.sh build/dev
# The clang build with the sanitizers, clang-tidy and the release build, while the tests run.
behind "asan, clang-tidy and release" sh -c 'set -e
    step() { echo "== $1"; s=$(date +%s); shift; "$@"; echo "== done in $(($(date +%s) - s)) s"; }
    step "configure asan" cmake --preset asan >/dev/null
    step "build asan (clang)" cmake --build --preset asan
    step clang-tidy scripts/check-tidy.sh build/asan
    step "configure release" cmake --preset release >/dev/null
    step "build release" cmake --build --preset release'
# Rows labelled open-fault show a fault not mended yet (see tests/desktops/CMakeLists.txt).
step "test dev" ctest --preset dev -LE open-fault
if [ "$debian13" != 0 ]; then
    await "debian 13 root and build"
    step "debian 13: test" $sudo env CI="${CI:-}" scripts/debian13.sh test
fi
await "asan, clang-tidy and release"
step "monkey under asan" ctest --preset asan -R 'e2e\.Monkey'
[ "$debian13" = 0 ] || step "debian 13: a family's install" $sudo env CI="${CI:-}" scripts/debian13.sh family
step "format and licence lines" scripts/check-format.sh
