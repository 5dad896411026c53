#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# GNOME's question "Allow inhibiting shortcuts" on headless GNOME Shell on Wayland, as a family meets
# it. Answered "Deny" (Escape, as a child at the keyboard would), GNOME keeps that answer and Super
# opens the overview over the classroom; the next start of the classroom reports it. After the
# parent's `pipkins-classroom --ask-again` GNOME asks again, and "Allow" (Return) holds the keys.
# Usage: gnome_question.sh PROGRAM START_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(readlink -f "$1")
start_dir=$(readlink -f "$2")
source "$here/common.sh"
source "$here/checks.sh"
gnome_session=wayland
d_qpa=wayland
source "$here/gnome.sh"
command -v gnome-shell >/dev/null || { echo "gnome-shell is not installed"; exit 77; }
work=$(mktemp -d /tmp/desktops-gnome-question.XXXXXX)
trap end_all EXIT
fail() { echo "FAILED: $*; logs kept in $work"; exit 1; }

# The classroom's answer as GNOME keeps it: DENIED, GRANTED, or nothing.
stored() {
    gdbus call --session --dest org.freedesktop.impl.portal.PermissionStore \
        --object-path /org/freedesktop/impl/portal/PermissionStore \
        --method org.freedesktop.impl.portal.PermissionStore.GetPermission \
        gnome shortcuts-inhibitor org.pipkinsclassroom.classroom.desktop 2>/dev/null | grep -o 'DENIED\|GRANTED'
}
stored_is() { [ "$(stored)" = "$1" ]; }
start_classroom() { # NAME: the run's log is NAME.log
    (cd "$work/start" && exec env -u AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=wayland \
        SDL_AUDIODRIVER=dummy "$program") >"$work/$1.log" 2>&1 &
    app=$!
    pids+=("$app")
    child "$app" showing "Pipkin's Classroom" 40 || fail "the ABCs board never showed ($1)"
    # GNOME asks once the window has the keyboard.
    sleep 2
}
end_classroom() {
    kill "$app"
    wait_for 10 sh -c "! kill -0 $app" || fail "the classroom did not end on SIGTERM"
}
super_opens_overview() { # NAME: a picture of the screen is kept as NAME.png
    d_key super
    sleep 1.5
    d_shot "$work/$1.png"
    overview || return 1
    d_undo
    return 0
}

dir_now=$work
world "$work"
start_a11y "$work" || fail "no accessibility bus"
d_start "$work" || fail "GNOME Shell did not start"
mkdir "$work/start"
cp -r "$start_dir"/. "$work/start/"
note="GNOME has been told not to let Pipkin's Classroom hold the keys"

start_classroom first
[ -z "$(stored)" ] || fail "an answer was stored before GNOME asked: $(stored)"
d_key Escape
wait_for 10 stored_is DENIED || fail "GNOME stored no \"Deny\": did it ask?"
sleep 1 # the question's dialog fading out still holds the keyboard
super_opens_overview denied || fail "after \"Deny\" Super did not reach GNOME: the check below could not fail"
end_classroom
grep -q "$note" "$work/first.log" && fail "the first start reported a refusal GNOME had not stored yet"

start_classroom second
end_classroom
grep -q "$note" "$work/second.log" || fail "the next start did not report the stored \"Deny\""
echo "the second start said: $(grep -o "$note.*" "$work/second.log")"

"$program" --ask-again >"$work/ask-again.log" 2>&1 || fail "--ask-again failed: $(cat "$work/ask-again.log")"
[ -z "$(stored)" ] || fail "--ask-again left GNOME's answer: $(stored)"

start_classroom third
d_allow
wait_for 10 stored_is GRANTED || fail "GNOME did not ask again, or \"Allow\" was not stored"
sleep 1
super_opens_overview allowed && fail "after \"Allow\" Super still opened the overview"
end_classroom
grep -q "$note" "$work/third.log" && fail "the start after \"Allow\" still reported a refusal"
echo "1 passed, 0 failed"
end_all
rm -rf "$work"
