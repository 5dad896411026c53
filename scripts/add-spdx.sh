#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence identifier at the top of every source file that lacks it: `// SPDX-License-Identifier:`
# as the first line of C++ files, `# SPDX-License-Identifier:` in scripts and CMake files (after the
# `#!` line where there is one). With --check it changes nothing, lists the files without it and
# fails if there are any. Usage: add-spdx.sh [--check]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
# The one place the licence is named; LICENSE and packaging/debian/copyright say the same.
license=GPL-3.0-or-later
tag="SPDX-License-Identifier: $license"
check=false
[ "${1:-}" = "--check" ] && check=true

sources() {
    git ls-files -- '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' 'CMakeLists.txt' '*/CMakeLists.txt' .ci/run \
        packaging/session/pipkins-classroom-session
}
# A file carries the tag when its first line (or the line after `#!`) is exactly the tag in its
# comment form.
comment_of() { case "$1" in *.cpp | *.h) echo "// $tag" ;; *) echo "# $tag" ;; esac; }
has_tag() {
    local want first="" second=""
    case "$1" in *.cpp | *.h) want="// $tag" ;; *) want="# $tag" ;; esac
    { IFS= read -r first || true; IFS= read -r second || true; } <"$1"
    [ "$first" = "$want" ] || { [[ "$first" == '#!'* ]] && [ "$second" = "$want" ]; }
}

missing=0
while IFS= read -r file; do
    has_tag "$file" && continue
    if $check; then
        echo "$file"
        missing=$((missing + 1))
        continue
    fi
    line=$(comment_of "$file")
    if [[ "$(sed -n 1p "$file")" == '#!'* ]]; then
        sed -i "1a $line" "$file"
    else
        sed -i "1i $line" "$file"
    fi
done < <(sources)
if $check && [ "$missing" -gt 0 ]; then
    echo "$missing files lack '$tag' (scripts/add-spdx.sh adds it)"
    exit 1
fi
