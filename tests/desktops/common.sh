# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop tests: a private world for one desktop (home, runtime folder, session bus and
# a stand-in system bus) and the X11 views every X desktop shares. The X server, the buses, waiting and
# end_all are the session starter's (tests/support/session.sh).
source "$(dirname "${BASH_SOURCE[0]}")/../support/session.sh"

# world DIR: a fresh home, runtime folder and pair of buses under DIR.
world() {
    local dir=$1
    mkdir -p "$dir/home" "$dir/rt" "$dir/markers"
    chmod 700 "$dir/rt"
    export HOME=$dir/home XDG_RUNTIME_DIR=$dir/rt MARKERS=$dir/markers
    # The test presets choose Qt's offscreen platform; the desktops and the programs shown on them
    # (KWin, kglobalaccel, the classroom) must each find their own.
    unset WAYLAND_DISPLAY DISPLAY SWAYSOCK XAUTHORITY QT_QPA_PLATFORM
    start_session_bus "$dir"
    # GNOME Shell ends in its login-manager code unless a system bus answers; a second private bus does.
    DBUS_SYSTEM_BUS_ADDRESS=$(dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$dir/sysbus.pid")
    pids+=("$(cat "$dir/sysbus.pid")")
    export DBUS_SYSTEM_BUS_ADDRESS
}

# wlroots' X11 backend (sway, cage) looks its atoms up without creating them and gives up when one is
# missing, as on a fresh X server with no window manager: they are made first.
x_atoms_for_wlroots() {
    xprop -root -f _PIPKIN_WLROOTS_ATOMS 32a -set _PIPKIN_WLROOTS_ATOMS \
        WM_PROTOCOLS,WM_DELETE_WINDOW,_NET_WM_NAME,UTF8_STRING,_VARIABLE_REFRESH
}

x_active() { xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*' | head -n1; }
# The viewable top-level windows (a menu, a switcher or a panel popup the desktop opened shows up here).
x_viewable() { xwininfo -root -children 2>/dev/null | grep -o '^ *0x[0-9a-f]*' | tr -d ' ' |
    while read -r w; do [[ $(xwininfo -id "$w" 2>/dev/null) == *'Map State: IsViewable'* ]] && echo "$w"; done | sort; }
# GNOME 44 and later draw an X11 window's frame as a window of its own, of the class mutter-x11-frames,
# which may carry the title too; the focus and _NET_ACTIVE_WINDOW name the client window.
x_window_named() {
    local w
    for w in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [[ $(xprop -id "$w" WM_CLASS 2>/dev/null) == *mutter-x11-frames* ]] || { echo "$w"; return 0; }
    done
    return 1
}
# The window's area on the screen as the X server reports it: "X Y W H".
x_geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'; }
x_key() { xdotool key --clearmodifiers "$1"; }
x_point() { xdotool mousemove "$1" "$2"; }
x_click() { if [ "${1:-}" = double ]; then xdotool click --repeat 2 --delay 120 1; else xdotool click 1; fi; }
x_type() { xdotool type --delay 120 "$1"; }
x_shot() { import -window root "$1" 2>/dev/null; }
# The pointer pushed into the top-left corner in small steps, as a hand would.
x_corner() {
    xdotool mousemove 300 300; sleep 0.1
    for _ in $(seq 20); do xdotool mousemove_relative -- -15 -15; sleep 0.02; done
    xdotool mousemove 0 0
}
# Another program's window, focused before the program under test starts: where Alt+Tab would go.
x_stranger() { # NAME: its window id in stranger_window
    stranger_window=""
    xmessage -name "$1" -title "$1" "$1" >/dev/null 2>&1 &
    pids+=($!)
    wait_for 10 x_window_named "^$1\$" || return 1
    stranger_window=$(printf '0x%x' "$(x_window_named "^$1\$")")
}
# Whether a window came up since d_before noted the viewable ones (pipefail would take grep -q's early
# exit for a failure, hence the test of the output).
x_new_window() { [ -n "$(x_viewable | comm -13 "$dir_now/viewable.before" -)" ]; }
