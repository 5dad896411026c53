# SPDX-License-Identifier: GPL-3.0-or-later
# What the KWin rows (kwin-x11.sh, kwin-wayland.sh) share: a KWin script that registers the escape keys
# KWin leaves free and the top-left screen edge and prints a line to KWin's log when one fires, and a
# stand-in for Plasma's shell, to which KWin 5 hands Meta pressed alone; and the cells neither row can
# test. Plasma 6's shell takes Meta alone as a global shortcut of its own instead, which kglobalaccel 6
# allows: on KWin 6 the script registers Meta alone too.
d_untested() {
    case $1 in panel) echo "no Plasma panel runs with KWin alone";; super+Escape,super) echo "GNOME's key only";;
        corner) if [ "$kwin_package" = kwin-x11 ]; then
                echo "KWin on Xvfb fires its screen edge for xdotool's pointer in some runs only"
            elif [ "$(kwin_major)" -lt 6 ]; then
                echo "KWin 5 on Wayland fires its screen edge for the fake-input pointer in some runs only"
            fi;; esac
    return 0
}
kwin_major() { dpkg-query -W -f='${Version}' "$kwin_package" 2>/dev/null | sed 's/^[0-9]*://; s/\..*//; s/^$/5/'; }
# kwin_watch DIR [JAVASCRIPT]: loads the script (with JAVASCRIPT added) into the running KWin.
kwin_watch() {
    local dir=$1 js=$1/watch.js key alone=""
    wait_for 20 gdbus introspect --session --dest org.kde.KWin --object-path /Scripting || return 1
    [ "$(kwin_major)" -ge 6 ] && alone=Meta:super
    {
        for key in $alone Meta+D:super-d Alt+Shift+Tab:alt-shift-tab Alt+F2:alt-f2 Alt+Space:alt-space Ctrl+Alt+T:ctrl-alt-t \
            Ctrl+Esc:ctrl-escape Ctrl+Alt+Backspace:ctrl-alt-backspace; do
            echo "registerShortcut('watch-${key#*:}', 'watch ${key#*:}', '${key%%:*}', function() { print('WATCH ${key#*:}'); });"
        done
        echo "registerScreenEdge(KWin.ElectricTopLeft, function() { print('WATCH corner'); });"
        # The probe (see d_answer below): its key is never sent, the harness invokes it by name.
        echo "registerShortcut('watch-probe', 'watch probe', 'Ctrl+Alt+Shift+F12', function() {
            print('WATCH probe'); callDBus('org.kde.plasmashell', '/PlasmaShell', 'org.kde.PlasmaShell', 'probe'); });"
        echo "${2:-}"
        echo "print('WATCH loaded');"
    } >"$js"
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$js" watch >/dev/null || return 1
    gdbus call --session --dest org.kde.KWin --object-path /Scripting --method org.kde.kwin.Scripting.start >/dev/null
    wait_for 10 grep -q 'WATCH loaded' "$dir/wm.log" || return 1
    "$here/kwin_plasmashell.py" "$MARKERS" >"$dir/plasmashell.log" 2>&1 &
    pids+=($!)
    wait_for 10 grep -q ready "$dir/plasmashell.log"
}
# The probe: the harness asks kglobalaccel, by name and over the bus, for a shortcut of the script's
# own, which kglobalaccel hands to KWin as it hands every shortcut, after those of the keys it took
# before; KWin's script then calls the shell's stand-in, on the connection by which KWin calls it for
# Meta alone. The stand-in's probe marker thus comes after whatever the keys sent before made KWin do.
# A held key changes nothing in that path, and a bus call is not a key the classroom could hold.
d_answer() {
    rm -f "$MARKERS/probe"
    # On Wayland the key goes in on a connection of its own, which KWin may not have taken yet.
    [ -n "${key_job:-}" ] && wait "$key_job"
    gdbus call --session --dest org.kde.kglobalaccel --object-path /component/kwin \
        --method org.kde.kglobalaccel.Component.invokeShortcut watch-probe default >/dev/null || return 1
    wait_for 10 test -e "$MARKERS/probe"
}
# What the script saw of KEY since d_before.
kwin_before() { grep -c "WATCH $(marker "$1")\$" "$dir_now/wm.log" >"$dir_now/kwin.before"; }
kwin_seen() { [ "$(grep -c "WATCH $(marker "$1")\$" "$dir_now/wm.log")" -gt "$(cat "$dir_now/kwin.before")" ]; }
