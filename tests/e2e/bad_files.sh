#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Bad and hostile files at the real program on a real desktop (run it inside with_desktop.sh): the
# table of cases is in bad_files.py; each starts the classroom afresh in a copy of the start folder.
# Usage: bad_files.sh PROGRAM START_DIR [CASE...]
set -euo pipefail
program=$(readlink -f "$1")
media=$(readlink -f "$2")
shift 2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/session.sh"
work=$(mktemp -d)
cleanup() {
    end_all
    rm -rf "$work"
}
trap cleanup EXIT

# A private session bus and accessibility bus, so nothing of the machine's own desktop takes part.
start_session_bus "$work"
start_a11y "$work" || { echo "no accessibility bus"; cat "$work/a11y.log"; exit 1; }

# Debian's python: its gi module has the AT-SPI bindings, a python of one's own may not. The AT-SPI
# helper module the scripts import (desktop_child) is the desktop rows' too.
export PYTHONPATH=$here/../support${PYTHONPATH:+:$PYTHONPATH}
/usr/bin/python3 "$here/bad_files.py" "$program" "$media" "$work" "$@"
