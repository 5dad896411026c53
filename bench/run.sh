#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the release classroom and measures it: prints the results table and writes it to
# bench/results.md. Needs Xvfb (scripts/setup.sh installs it).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
cmake -S "$here" -B "$here/build/bench" -DCMAKE_BUILD_TYPE=Release -DPIPKIN_TESTS=OFF >/dev/null
cmake --build "$here/build/bench" -j2 >/dev/null
build="$here/build/bench"
out="$here/bench/results.md"

source "$here/tests/support/session.sh"
work=$(mktemp -d)
trap 'end_all; rm -rf "$work"' EXIT
start_xvfb "$work" 1920x1080 || { echo "no X server would start"; cat "$work/xvfb.log"; exit 1; }
export XDG_RUNTIME_DIR="$work" SDL_AUDIODRIVER=dummy

cp -r "$build/start" "$work/start"
{
    echo "| figure | result | floor or goal | how |"
    echo "|---|---|---|---|"
    "$build/bench/pipkin-bench" startup "$build/pipkins-classroom" "$work/start" "$build/bench/pipkin-floor-window"
    "$build/bench/pipkin-bench" idle "$build/pipkins-classroom" "$work/start"
    "$build/bench/pipkin-bench" inprocess "$build/start"
    "$build/bench/pipkin-bench" memory "$build/start"
    "$build/bench/pipkin-bench" switch "$build/start"
} | tee "$out.new"
{
    echo "Measured $(date -u +%Y-%m-%d) on $(nproc) cores, $(awk '/MemTotal/{printf "%.0f GiB", $2/1048576}' /proc/meminfo);"
    echo "Xvfb 1920x1080, SDL dummy audio driver, release build."
    echo
    cat "$out.new"
} >"$out"
rm -f "$out.new"
# The README shows the latest table too.
readme="$here/README.md"
awk -v results="$out" '
    /^<!-- bench results end -->/ { while ((getline line < results) > 0) print line; skipping = 0 }
    !skipping { print }
    /^<!-- bench results:/ { skipping = 1 }
' "$readme" >"$readme.new" && mv "$readme.new" "$readme"
