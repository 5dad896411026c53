#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Saves killed half way (a big recording, a picture, a letter) leave their temporary files in the
# start folder; the next start of the classroom removes them, and nothing else: not the child's
# files, not a save still running, not a link, a folder, a FIFO, another user's file or another name that
# only looks like one, not a file in a folder below.
# Usage (with DISPLAY set, through with_desktop.sh): leftover_saves.sh PROGRAM START_DIR SLOW_SAVE
set -euo pipefail
program=$(readlink -f "$1")
slow=$(readlink -f "$3")
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
start=$work/start
mkdir "$start"
cp -r "$2"/. "$start/"
cd "$start"

printf 'Dear Teddy,\r\nI can write.\r\n' >write.txt
head -c 300000 /dev/urandom >cboard.bmp
head -c 500000 /dev/urandom >voice.wav
sha256sum write.txt voice.wav >"$work/child.sums"
ls -A >"$work/before"

# Starts a save of $1 ($2 bytes) that waits half way for a line on the descriptor held in go_$3.
slow_save() {
    local fifo=$work/go-$3
    mkfifo "$fifo"
    exec {fd}<>"$fifo"
    eval "go_$3=$fd"
    "$slow" "$1" "$2" <&"$fd" >"$work/said-$3" &
    pids+=($!)
    eval "pid_$3=$!"
    for _ in $(seq 300); do
        grep -q half "$work/said-$3" 2>/dev/null && return 0
        kill -0 "$!" 2>/dev/null || break
        sleep 0.1
    done
    fail "the save of $1 never got half way"
}
slow_save voice.wav 60000000 recording
slow_save cboard.bmp 6000000 picture
slow_save write.txt 400000 letter
kill -9 "$pid_recording" "$pid_picture" "$pid_letter"
wait "$pid_recording" "$pid_picture" "$pid_letter" 2>/dev/null || true
ls -A | sort | comm -13 <(sort "$work/before") - >"$work/leftovers"
[ "$(wc -l <"$work/leftovers")" -eq 3 ] || fail "three killed saves left: $(tr '\n' ' ' <"$work/leftovers")"
echo "the killed saves left: $(tr '\n' ' ' <"$work/leftovers")"
mark=$(sed -n 's/^\.voice\.wav\(\..*\)[A-Za-z0-9]\{6\}$/\1/p' "$work/leftovers")
[ -n "$mark" ] || fail "no leftover of the recording's save"

# What must stay: a save of the same user's still running, and names that only look like leftovers.
slow_save cboard.bmp 1000 running
running_leftover=$(ls -A | sort | comm -13 <(sort "$work/before" "$work/leftovers") -)
echo "outside" >"$work/outside"
ln -s "$work/outside" ".write.txt${mark}Link00"
mkdir ".voice.wav${mark}Fold00"
mkfifo ".cboard.bmp${mark}Fifo00"
echo "a parent's copy" >.write.txt.backup
echo "not ours" >".notes.txt${mark}Other0"
mkdir below
echo "below" >"below/.write.txt${mark}Below0"
keep=(".write.txt${mark}Link00" ".voice.wav${mark}Fold00" ".cboard.bmp${mark}Fifo00" .write.txt.backup ".notes.txt${mark}Other0"
    "below/.write.txt${mark}Below0" "$running_leftover")
if [ "$(id -u)" -eq 0 ]; then
    echo "another user's" >".write.txt${mark}Nobody"
    chown 65534:65534 ".write.txt${mark}Nobody"
    keep+=(".write.txt${mark}Nobody")
fi

SDL_AUDIODRIVER=dummy "$program" >"$work/classroom.log" 2>&1 &
app=$!
pids+=("$app")
for _ in $(seq 600); do
    xdotool search --onlyvisible --name "^ Pipkin's Classroom  \$" >/dev/null 2>&1 && break
    kill -0 "$app" 2>/dev/null || fail "the classroom ended at start: $(tail -3 "$work/classroom.log")"
    sleep 0.1
done
kill -0 "$app" 2>/dev/null || fail "the classroom ended at start"
while read -r name; do
    [ ! -e "$name" ] || fail "the leftover $name is still there"
done <"$work/leftovers"
for name in "${keep[@]}"; do
    [ -e "$name" ] || [ -L "$name" ] || fail "$name was removed"
done
[ -L ".write.txt${mark}Link00" ] && [ "$(cat "$work/outside")" = outside ] || fail "the link or its file changed"
sha256sum --quiet -c "$work/child.sums" || fail "the child's letter or recording changed"
echo "the next start removed the three leftovers and kept ${#keep[@]} names that only look like them"

# The save that was still running finishes as if nothing had happened.
echo go >&"$go_running"
wait "$pid_running" || fail "the save still running failed"
[ "$(stat -c %s cboard.bmp)" -eq 1000 ] || fail "the save still running did not replace cboard.bmp"
echo "1 passed, 0 failed"
