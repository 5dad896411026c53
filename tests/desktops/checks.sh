# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by run.sh: one key tried, and the checks made on the classroom run. Each check adds a line
# to results and, when it fails, one to problems.
results=()
marker() { echo "$1" | tr 'A-Z+,' 'a-z-_'; }
# Hooks a desktop may define: d_allow answers a question the desktop asks when the program starts;
# d_offset says where the window's top-left corner is when the program cannot know (a Wayland client).
d_allow() { :; }
d_offset() { echo 0 0; }
# d_answer: sends the harness's own probe, which the desktop acts on even while a program holds the
# keys, and waits for the desktop's answer: it has then dealt with every key sent before the probe, so
# a key it did not act on was held, not merely slow. Fails when no answer comes. An X11 window
# manager's answer is to an X request (x_answer.py); what it runs for a key binding runs as a process
# of its own, given a moment to touch its marker.
d_answer() { "$here/x_answer.py" || return 1; sleep 0.2; }
# d_stranger NAME: another program's window, focused before the program under test starts, where
# Alt+Tab would go; its id (as d_focus names windows) in stranger_window.
d_stranger() { x_stranger "$1"; }
# The classroom's controls, as a screen reader finds them.
child() { "$here/child.py" "$@"; }

# slow_down SECONDS: the desktop's process stopped for SECONDS, from now: a desktop that is slow to
# act on what it is sent, as on a loaded machine.
slow_down() {
    kill -STOP "$desktop_pid" || return
    (sleep "$1"; kill -CONT "$desktop_pid") &
}

# try_key KEY: sends the key with $app in front and sets seen to what the desktop was seen doing, and
# answered to no when the desktop never answered the probe after it. With slow_desktop set (seconds),
# the desktop stands still that long from just before the key.
# "menu,KEY" is KEY pressed while one of the classroom's menus is open (on Wayland a menu is a surface
# of its own, which must hold the keys too); on the control run, KEY alone.
try_key() {
    local k=$1 m f0 f1 menu="" unopened=""
    if [[ $k == menu,* ]]; then
        k=${k#menu,}
        [ -n "${classroom_app:-}" ] && [ "$app" = "$classroom_app" ] && menu=1
    fi
    m=$(marker "$k")
    rm -f "$MARKERS/$m"
    # Opened before the desktop's state is noted: the menu is a window of the classroom's, not one the
    # desktop opened. A key sent while no menu is open would prove nothing: the cell then fails.
    if [ -n "$menu" ]; then
        click_control Menus "menu item" && child "$app" where "This Screen Menus On" "menu item" >/dev/null ||
            unopened="menu-did-not-open"
    fi
    d_before "$k"
    f0=$(d_focus)
    key_job=""
    if [ -n "${slow_desktop:-}" ]; then
        # The key is sent while the desktop stands still, from a job of its own: a tool that waits for
        # the desktop to take the key waits until the desktop goes on.
        slow_down "$slow_desktop"
        d_key "$k" &
        key_job=$!
        sleep 0.3
    else
        d_key "$k"
    fi
    answered=yes
    d_answer || answered=no
    seen=""
    [ -e "$MARKERS/$m" ] && seen="marker"
    seen="$seen $(d_seen "$k" | tr '\n' ' ')"
    f1=$(d_focus)
    [ -n "$stranger" ] && [ "$f1" = "$stranger" ] && [ "$f0" != "$stranger" ] && seen="$seen focus-to-other-window"
    [ -n "$app" ] && ! kill -0 "$app" 2>/dev/null && seen="$seen window-closed"
    seen=$(echo $seen $unopened)
    [ -n "$key_job" ] && wait "$key_job" 2>/dev/null
    [ -n "$menu" ] && { d_key Escape; sleep 0.3; }
    d_undo
    # Give the program the front again, the desktop's own way.
    if [ -n "$app" ] && [ -n "$stranger" ] && [ "$f1" = "$stranger" ]; then
        if [ -n "$app_window" ]; then xdotool windowactivate "$app_window" 2>/dev/null; else d_key alt+Tab; fi
        sleep 0.7
    fi
    rm -f "$MARKERS"/*
}

x_largest_window_of() { # PID: its biggest viewable X window
    local w best="" size=0 g
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        g=($(x_geometry "$w"))
        [ $((g[2] * g[3])) -gt "$size" ] && { size=$((g[2] * g[3])); best=$(printf '0x%x' "$w"); }
    done
    echo "$best"
}

# The screen's edges, 40 pixels deep, that still look as they did before the program started: a top
# bar, a panel or the desktop around a window that does not cover the screen.
uncovered_edges() { # BARE NOW
    local edge fraction
    for edge in top:1280x40+0+0 bottom:1280x40+0+760 left:40x800+0+0 right:40x800+1240+0; do
        fraction=$(convert "$1" "$2" -compose difference -composite -colorspace gray -threshold 3% \
            -crop "${edge#*:}" +repage -format '%[fx:mean]' info: 2>/dev/null)
        [ -z "$fraction" ] && { echo "unreadable"; return; }
        awk -v f="$fraction" 'BEGIN { exit !(f < 0.5) }' && echo "${edge%%:*}"
    done
}

check_covers() {
    local shot=$dir_now/classroom.png edges report="" ok=1 g
    # KWin 6 compositing without a GPU takes no screenshots: then the window's place as the desktop
    # reports it is all there is to go by.
    if [ -s "$dir_now/bare.png" ] && d_shot "$shot" && [ -s "$shot" ]; then
        edges=$(uncovered_edges "$dir_now/bare.png" "$shot" | tr '\n' ' ')
        [ -n "$edges" ] && ok=0
    else
        edges="" shot="none, $desktop takes none"
        [ -z "$app_window" ] && ! declare -F d_window >/dev/null && ok=0
    fi
    if [ -n "$app_window" ]; then
        g=$(x_geometry "$app_window")
        report="X11 window $g"
        [ "$g" = "0 0 1280 800" ] || ok=0
    elif declare -F d_window >/dev/null; then
        # "X Y W H FULLSCREEN" as the desktop lays the window out
        g=$(d_window "$app")
        report="$desktop's window $g"
        [ "${g% *}" = "0 0 1280 800" ] || ok=0
    fi
    if [ $ok = 1 ]; then
        results+=("covers the screen: yes ($report; screenshot $shot)")
    else
        results+=("covers the screen: NO (${report:+$report; }desktop still showing at: ${edges:-none}; screenshot $shot)")
        problems+=("the classroom's window does not cover the screen")
    fi
}

click_control() { # NAME ROLE [double]
    local at off
    at=$(child "$app" where "$1" "$2") || { log "no control \"$1\""; return 1; }
    off=($(d_offset))
    set -- "$1" "$2" "${3:-}" $at
    d_point $(($4 + off[0])) $(($5 + off[1]))
    sleep 0.3
    d_click "$3"
    sleep 0.8
}

check_letter() {
    local letter=$dir_now/start/write.txt why=""
    rm -f "$letter"
    if ! click_control Letter "push button"; then why="no \"Letter\" label found"
    elif ! child "$app" showing "Pipkin's Classroom Letter Board" 10; then why="the Letter Board never came up"
    else
        sleep 1
        d_type ab
        sleep 0.5
        click_control "Save Letter" "push button" || why="no \"Save Letter\" button found"
        sleep 1
    fi
    if grep -q ab "$letter" 2>/dev/null; then
        results+=("\"Letter\" then \"ab\": in write.txt")
    else
        [ -z "$why" ] && why="write.txt: $(head -c 60 "$letter" 2>/dev/null || echo missing)"
        results+=("\"Letter\" then \"ab\": NOT in the letter ($why)")
        problems+=("typing on the Letter Board did not reach the letter")
    fi
    click_control "Go To ABCs" "push button"
    child "$app" showing "Pipkin's Classroom" 10
}

choose_menu() { click_control "$1" "menu item" && click_control "$2" "menu item"; }

# The parent's goodbye, then Super and Alt+Tab must reach the desktop again.
check_goodbye() {
    local k again="" why=""
    choose_menu Menus "This Screen Menus On" || why="the menu Menus > This Screen Menus On could not be chosen"
    choose_menu "Exit Program on/off" "Goodbye On" || why="the menu Exit Program on/off > Goodbye On could not be chosen"
    click_control "Good Bye" "push button" double || why="no \"Good Bye\" label found"
    if ! wait_for 15 sh -c "! kill -0 $app"; then
        results+=("after Good Bye: the program did NOT end${why:+ ($why)}")
        problems+=("Good Bye did not end the program")
        return
    fi
    app="" app_window=""
    d_stranger second-window
    sleep 1
    for k in super alt+Tab; do
        [ -z "${control_saw[$k]:-}" ] && { again="$again $k:UNTESTED"; continue; }
        try_key "$k"
        if [ -n "$seen" ]; then again="$again $k:acts($seen)"; else again="$again $k:NOT-SEEN"; fi
    done
    results+=("after Good Bye: program ended; desktop again:$again")
    case $again in *NOT-SEEN*) problems+=("after Good Bye the desktop did not act on a key");; esac
}
