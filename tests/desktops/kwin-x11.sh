# SPDX-License-Identifier: GPL-3.0-or-later
# KWin on Xvfb, watched as kwin.sh says; the keys KWin keeps for itself (Alt+Tab, Alt+F4) show as the
# focus moving or the window closing, and a new window shows a menu or switcher it opened.
source "$here/kwin.sh"
kwin_package=kwin-x11
d_qpa=xcb
d_start() {
    local dir=$1
    start_xvfb "$dir" || return 1
    # KWin's shortcuts live in kglobalaccel, which the bus starts on demand: it needs the display.
    dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR HOME
    # Plasma 6's is a daemon of its own that the session starts, not the bus: started here.
    local daemon
    for daemon in /usr/lib/*/libexec/kglobalacceld /usr/libexec/kglobalacceld; do
        [ -x "$daemon" ] || continue
        "$daemon" >"$dir/kglobalacceld.log" 2>&1 &
        pids+=($!)
        wait_for 10 gdbus introspect --session --dest org.kde.kglobalaccel --object-path /kglobalaccel || return 1
        break
    done
    kwin_x11 --replace >"$dir/wm.log" 2>&1 &
    pids+=($!)
    desktop_pid=$!
    wait_for 20 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || return 1
    kwin_watch "$dir"
}
# The screen edge is not tried here (see d_untested in kwin.sh): every cell is a key.
d_key() { x_key "$1"; }
showing_desktop() { [[ $(xprop -root _NET_SHOWING_DESKTOP 2>/dev/null) == *'= 1'* ]]; }
d_point() { x_point "$@"; }
d_click() { x_click "$@"; }
d_type() { x_type "$1"; }
d_shot() { x_shot "$1"; }
d_focus() { x_active; }
d_before() { kwin_before "$1"; x_viewable >"$dir_now/viewable.before"; }
d_seen() {
    kwin_seen "$1" && echo "kwin-script"
    x_new_window && echo "kwin-window-opened"
    showing_desktop && echo "desktop-shown"
}
d_undo() {
    x_new_window && { x_key Escape; sleep 0.3; }
    showing_desktop && { x_key super+d; sleep 0.5; }
}
