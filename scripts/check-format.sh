#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file matches .clang-format and that every source file names its licence;
# lists the files that do not and fails. With --fix it formats those files and adds the missing
# licence lines instead (scripts/add-spdx.sh). Usage: check-format.sh [--fix]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
fix=false
[ "${1:-}" = "--fix" ] && fix=true

if $fix; then
    scripts/add-spdx.sh
    git ls-files -z -- '*.cpp' '*.h' | xargs -0 -n 20 -P 2 clang-format -i
    exit 0
fi

status=0
# clang-format names each file it would change in a warning of its own.
unformatted=$(git ls-files -z -- '*.cpp' '*.h' | xargs -0 -n 40 -P 2 clang-format --dry-run 2>&1 |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
if [ -n "$unformatted" ]; then
    echo "Not formatted as .clang-format says (scripts/check-format.sh --fix formats them):"
    echo "$unformatted" | sed 's/^/  /'
    status=1
fi
scripts/add-spdx.sh --check || status=1
[ "$status" -eq 0 ] && echo "format and licence lines: all files pass"
exit "$status"
