#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server with a real window manager (openbox) and a session bus of its
# own, as on a family desktop. Every end-to-end script that needs a display runs through this one.
# Usage: with_desktop.sh COMMAND [ARG...]
# PIPKIN_SCREEN (WIDTHxHEIGHT, 1280x800 unless given) is the size of the screen.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
work=$(mktemp -d)
cleanup() {
    end_all
    rm -rf "$work"
}
trap cleanup EXIT

unset DISPLAY
start_xvfb "$work" "${PIPKIN_SCREEN:-1280x800}" || { echo "no X server would start"; cat "$work/xvfb.log"; exit 1; }

# A private home and session bus, so nothing one test leaves behind (a bus started for an earlier
# display of the same number, a window manager's cache) reaches the next; dbus-run-session ends the
# bus with the command.
mkdir -p "$work/home"
export HOME="$work/home"
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work"

# The window manager is there once it has announced itself on the root window. An openbox that ended
# instead is started again: a test run without one would see every activation refused and blame the
# classroom for it.
wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for attempt in 1 2 3; do
    openbox --sm-disable >>"$work/openbox.log" 2>&1 &
    wm=$!
    for _ in $(seq 100); do
        wm_announced && kill -0 "$wm" 2>/dev/null && break
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.1
    done
    if wm_announced && kill -0 "$wm" 2>/dev/null; then pids+=("$wm"); break; fi
    echo "openbox did not come up (attempt $attempt):"
    cat "$work/openbox.log"
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
    wm=""
done
[ -n "$wm" ] || { echo "no window manager would start"; exit 1; }

status=0
dbus-run-session -- "$@" || status=$?
if ! kill -0 "$wm" 2>/dev/null; then
    echo "openbox ended while the test ran:"
    cat "$work/openbox.log"
fi
exit "$status"
