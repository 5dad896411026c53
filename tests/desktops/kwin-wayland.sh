# SPDX-License-Identifier: GPL-3.0-or-later
# KWin on Wayland, headless (--virtual), the program as a Wayland client: Plasma's own Wayland session.
# Keys and the pointer go in through KWin's fake-input protocol (fake_input.cpp), which KWin offers to
# any client only when started with KWIN_WAYLAND_NO_PERMISSION_CHECKS, as here. What KWin acted on shows
# as kwin.sh says.
d_qpa=wayland
source "$here/kwin.sh"
kwin_package=kwin-wayland
d_start() {
    local dir=$1
    dbus-update-activation-environment XDG_RUNTIME_DIR HOME
    export WAYLAND_DISPLAY=wayland-pipkin-$$
    # Debian gives kwin_wayland a file capability, which a container may not grant: a plain copy runs.
    cp /usr/bin/kwin_wayland "$dir/kwin_wayland"
    KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$dir/kwin_wayland" --virtual \
        --width 1280 --height 800 --socket "$WAYLAND_DISPLAY" --no-lockscreen >"$dir/wm.log" 2>&1 &
    pids+=($!)
    desktop_pid=$!
    wait_for 20 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || return 1
    # It also reports the active window and where each window is, which a Wayland client cannot ask.
    kwin_watch "$dir" "$(cat <<'JS'
function place(c) {
    var g = c.frameGeometry;
    print('WINDOW ' + c.pid + ' ' + g.x + ' ' + g.y + ' ' + g.width + ' ' + g.height + ' ' + (c.fullScreen ? 1 : 0));
}
function follow(c) {
    c.frameGeometryChanged.connect(function() { place(c); });
    c.fullScreenChanged.connect(function() { place(c); });
    place(c);
}
// KWin 6 calls a client a window: windowList, windowAdded, windowActivated (KWin 5: client...).
var kwin6 = typeof workspace.windowList === 'function';
(kwin6 ? workspace.windowList() : workspace.clientList()).forEach(follow);
(kwin6 ? workspace.windowAdded : workspace.clientAdded).connect(follow);
(kwin6 ? workspace.windowActivated : workspace.clientActivated).connect(function(c) {
    print('ACTIVE ' + (c ? c.caption : ''));
});
JS
)"
}
# Another program's window: on Wayland the control program under another title. d_focus names
# windows by their titles.
d_stranger() {
    stranger_window=""
    QT_QPA_PLATFORM=wayland "$control" "$1" >"$dir_now/$1.log" 2>&1 &
    pids+=($!)
    wait_for 20 grep -q shown "$dir_now/$1.log" || return 1
    stranger_window=$1
}
d_key() {
    local k
    for k in ${1//,/ }; do
        case $k in
            corner) "$fake_input" corner;;
            *) "$fake_input" "key:$k";;
        esac
        sleep 0.3
    done
}
d_point() { "$fake_input" "moveto:$1,$2"; }
d_click() { if [ "${1:-}" = double ]; then "$fake_input" dblclick; else "$fake_input" click; fi; }
d_type() { "$fake_input" "type:$1"; }
d_shot() { "$here/kwin_shot.py" "$1"; }
# KWin prints a script's lines after "js: ".
d_focus() { grep -o 'js: ACTIVE .*' "$dir_now/wm.log" | tail -n1 | cut -d' ' -f3-; }
d_before() { kwin_before "$1"; }
# Meta+D is KWin's own "Show Desktop", which KWin reports on the bus.
showing_desktop() {
    [[ $(gdbus call --session --dest org.kde.KWin --object-path /KWin --method org.freedesktop.DBus.Properties.Get \
        org.kde.KWin showingDesktop 2>/dev/null) == *true* ]]
}
d_seen() {
    kwin_seen "$1" && echo "kwin-script"
    showing_desktop && echo "desktop-shown"
}
d_undo() {
    showing_desktop && gdbus call --session --dest org.kde.KWin --object-path /KWin --method org.kde.KWin.showDesktop false >/dev/null
    return 0
}
# Where KWin last placed PID's window (the classroom has one): "X Y W H FULLSCREEN".
d_window() { grep -o "js: WINDOW $1 .*" "$dir_now/wm.log" | tail -n1 | cut -d' ' -f4-; }
