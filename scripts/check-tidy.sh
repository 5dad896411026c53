#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# clang-tidy over src/ with the checks in .clang-tidy, two files at a time. It reads the compile
# database of a configured and built clang build (the asan preset's by default: clang parses its flags
# as the compiler did, and the build has made the generated headers the sources include). Any finding
# fails. Usage: check-tidy.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/asan}
[ -f "$build/compile_commands.json" ] || { echo "no compile database in $build: configure and build it first"; exit 1; }
# Only our own sources: the generated moc and protocol files live under the build folder.
status=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run-clang-tidy -p "$build" -j 2 -quiet "^$here/src/" >"$log" 2>&1 || status=$?
# Its progress lines say nothing a reader needs; the findings and errors stay.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -v -e '^clang-tidy' -e 'warnings generated\.$' -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter' \
    -e 'NOLINT' -e '^Running clang-tidy' -e '^$' || true
[ "$status" -eq 0 ] && echo "clang-tidy: no findings in src/" || echo "clang-tidy: findings above"
exit "$status"
