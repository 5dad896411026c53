# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every script that starts a desktop session of its own (the end-to-end scripts, the desktop
# rows, the benchmark): a private X server, a private session bus, the accessibility bus, waiting.
# Everything started is remembered in pids and ended, last first, by end_all. Safe under set -e.
pids=()
end_all() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[$i]}" 2>/dev/null || true; done
    sleep 0.5
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill -9 "${pids[$i]}" 2>/dev/null || true; done
    pids=()
    # A compositor ended before its Xwayland leaves that display's lock and socket behind.
    local f p n
    for f in /tmp/.X[0-9]*-lock; do
        [ -e "$f" ] || continue
        p=$(tr -d ' ' <"$f" 2>/dev/null) || continue
        [ -n "$p" ] && ! kill -0 "$p" 2>/dev/null || continue
        n=${f#/tmp/.X}; n=${n%-lock}
        rm -f "$f" "/tmp/.X11-unix/X$n"
    done
    return 0
}

log() { echo "[$(date +%T)] $*" >&2; }

wait_for() { # SECONDS COMMAND...
    local n=$(($1 * 10)); shift
    while ((n-- > 0)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
    return 1
}

# start_xvfb DIR [WIDTHxHEIGHT]: a private X server (1280x800 unless given) on a display no other test
# is using, exported as DISPLAY; its log is DIR/xvfb.log.
# The display is a random free one: the lowest free number (what -displayfd and xvfb-run -a pick) is
# the one a finished test's server may still be letting go of.
# -noreset: an X server resets (forgetting every atom and property) whenever its last client leaves,
# which between two steps of a test is any moment.
start_xvfb() {
    local n xvfb
    for n in $(shuf -i 100-899 -n 20); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "${2:-1280x800}x24" -nolisten tcp -noreset >"$1/xvfb.log" 2>&1 &
        xvfb=$!
        # Another test may take the same number at the same moment: then this server ends.
        if wait_for 10 sh -c "kill -0 $xvfb && DISPLAY=:$n xdpyinfo" && sleep 0.3 && kill -0 "$xvfb" 2>/dev/null; then
            pids+=("$xvfb")
            export DISPLAY=":$n"
            return 0
        fi
        kill "$xvfb" 2>/dev/null || true
    done
    return 1
}

# start_session_bus DIR [RUNNER...]: a private session bus, exported as DBUS_SESSION_BUS_ADDRESS, so
# nothing of the machine's own desktop takes part. RUNNER (a command such as setpriv with its
# arguments) starts the bus as another user.
start_session_bus() {
    local dir=$1
    shift
    DBUS_SESSION_BUS_ADDRESS=$("$@" dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$dir/bus.pid")
    pids+=("$(cat "$dir/bus.pid")")
    export DBUS_SESSION_BUS_ADDRESS
}

# start_a11y DIR [RUNNER...]: the accessibility bus on the session bus, through which the tests find
# the classroom's controls; returns once it answers. The program finds it through the session bus: a
# program given AT_SPI_BUS_ADDRESS instead would announce itself before its bridge listens.
start_a11y() {
    local dir=$1
    shift
    "$@" /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >"$dir/a11y.log" 2>&1 &
    pids+=($!)
    wait_for 10 "$@" dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
}
