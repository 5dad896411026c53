#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The walls between the libraries, checked on a configured build (build/dev by default):
#  - no source list in src/ is a glob: every library names its files;
#  - every .cpp under src/ and tests/ is named in a CMake file, so none is silently left out of the build;
#  - each library of src/ links on its own, every object of it, with only the libraries it declares
#    (the target check_walls, cmake/PipkinLibrary.cmake). Its headers are all it publishes, so a header
#    of an undeclared library is not found when the library itself is built, and a call into one that
#    is not declared is an undefined symbol here.
# Usage: check-walls.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/dev}
cd "$here"
status=0

if grep -rn --include=CMakeLists.txt --include='*.cmake' 'file(GLOB' src/; then
    echo "walls: a glob in src/ (above): name the files"
    status=1
fi

cmake_files=$(find src tests cmake -name CMakeLists.txt -o -name '*.cmake')
while IFS= read -r source; do
    name=$(basename "$source")
    # shellcheck disable=SC2086 # the list of CMake files is split on purpose
    if ! grep -qwF "$name" $cmake_files; then
        echo "walls: $source is in no CMake file's list"
        status=1
    fi
done < <(find src tests -name '*.cpp' | sort)

[ -f "$build/CMakeCache.txt" ] || { echo "walls: no configured build in $build"; exit 1; }
if ! cmake --build "$build" --target check_walls; then
    echo "walls: a library does not build or link with only what it declares (above)"
    status=1
fi
[ "$status" -eq 0 ] && echo "walls: every library builds and links with only what it declares"
exit "$status"
