#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One classroom a user: a second start leaves at once with status 0 and the first one keeps
# running. (It also asks the first to come forward; the window manager may decline that.) Then
# ROUNDS rounds of two or three starts 0-100 ms apart, as a child double- or triple-clicking the
# menu entry makes: every round leaves exactly one classroom, the others ending with status 0. The
# starts have a private runtime folder, none, or /tmp as one, all alike in the first third of the
# rounds and each its own in the rest. Last, another user holding
# the name the classroom would call in the abstract namespace neither stops a start nor lets a
# second one stay.
# Usage (with DISPLAY set, through with_desktop.sh): single_instance.sh PROGRAM START_DIR [ROUNDS]
set -euo pipefail
program=$(readlink -f "$1")
rounds=${3:-200}
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
cp -r "$2"/. "$work/"
cd "$work"
private_runtime=$XDG_RUNTIME_DIR
# As where each user has a group of their own: every folder the classroom makes is group-writable.
umask 002
fail() { echo "FAILED: $*"; exit 1; }

start() {
    SDL_AUDIODRIVER=dummy "$program" >>"$work/classroom.log" 2>&1 &
    pids+=($!)
}
shows() { xdotool search --onlyvisible --name "^ Pipkin's Classroom  \$" 2>/dev/null | grep -q .; }
alive() {
    local p n=0
    for p in "$@"; do kill -0 "$p" 2>/dev/null && n=$((n + 1)); done
    echo "$n"
}
# Waits (up to 60 s) for a board to show and for all but one of the given starts to end.
settle() {
    for _ in $(seq 600); do
        shows && [ "$(alive "$@")" -eq 1 ] && return 0
        sleep 0.1
    done
    return 1
}
# Ends the classroom that stayed, as a crash or a power cut would, and forgets the round.
end_round() {
    local p
    for p in "$@"; do kill -9 "$p" 2>/dev/null || true; done
    for p in "$@"; do wait "$p" 2>/dev/null || true; done
    pids=()
}
# Each start that left did so with status 0; exactly one is still running.
check_round() {
    local label=$1 p status survivors=0
    shift
    settle "$@" || fail "$label: $(alive "$@") of $# starts still running after 60 s (board showing: $(shows && echo yes || echo no))"
    for p in "$@"; do
        if kill -0 "$p" 2>/dev/null; then
            survivors=$((survivors + 1))
            continue
        fi
        status=0
        wait "$p" || status=$?
        [ "$status" -eq 0 ] || fail "$label: a start ended with status $status"
    done
    [ "$survivors" -eq 1 ] || fail "$label: $survivors classrooms"
}

start
first=${pids[0]}
for _ in $(seq 600); do shows && break; sleep 0.1; done
shows || fail "the first classroom never showed"
status=0
SDL_AUDIODRIVER=dummy timeout 20 "$program" >/dev/null 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
kill -0 "$first" || fail "the first classroom ended"
end_round "$first"

# A start's runtime folder: the private one, none, or /tmp (a terminal or a session that lost it).
runtimes=("$private_runtime" unset /tmp)
runtime_is() {
    if [ "$1" = unset ]; then unset XDG_RUNTIME_DIR; else export XDG_RUNTIME_DIR=$1; fi
}
began=$SECONDS
for round in $(seq "$rounds"); do
    starts=$((2 + round % 2))
    # The first third of the rounds with one runtime folder each, the rest with one a start.
    seen=()
    for i in $(seq "$starts"); do
        [ "$i" -eq 1 ] || sleep "0.$(printf '%03d' $((RANDOM % 101)))"
        if [ "$round" -le $((rounds / 3)) ]; then runtime=${runtimes[$((round % 3))]}; else runtime=${runtimes[$((RANDOM % 3))]}; fi
        runtime_is "$runtime"
        seen+=("${runtime/#$private_runtime/private}")
        start
    done
    round_pids=("${pids[@]}")
    check_round "round $round ($starts starts, XDG_RUNTIME_DIR: ${seen[*]})" "${round_pids[@]}"
    end_round "${round_pids[@]}"
done
echo "$rounds rounds of two or three starts: one classroom each ($((SECONDS - began)) s)"
export XDG_RUNTIME_DIR=$private_runtime

# Another user of the computer binds the name first. Only root can be another user here.
if [ "$(id -u)" -ne 0 ]; then
    echo "another user holding the name: UNTESTED (needs root to act as user nobody)"
else
    holder_ready=$work/holder-ready
    setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/python3 -c '
import socket, sys, time
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(b"\0" + sys.argv[1].encode())
s.listen(64)
open(sys.argv[2], "w").close()
time.sleep(600)' "pipkins-classroom-$(id -u)-${DISPLAY//\//_}" "$holder_ready" &
    holder=$!
    pids+=("$holder")
    chmod 777 "$work"
    for _ in $(seq 100); do [ -e "$holder_ready" ] && break; sleep 0.1; done
    [ -e "$holder_ready" ] || fail "user nobody could not bind the name"
    for runtime in unset /tmp; do
        if [ "$runtime" = unset ]; then unset XDG_RUNTIME_DIR; else export XDG_RUNTIME_DIR=$runtime; fi
        start
        one=${pids[-1]}
        check_round "another user holds the name (XDG_RUNTIME_DIR $runtime): the first start" "$one"
        start
        check_round "another user holds the name (XDG_RUNTIME_DIR $runtime): a second start" "$one" "${pids[-1]}"
        end_round "$one"
        pids=("$holder")
    done
    echo "another user holding the name: the classroom starts, and a second start leaves"
fi
echo "1 passed, 0 failed"
