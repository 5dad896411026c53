#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The classroom on Debian 13, from a Debian 12 machine (scripts/test.sh runs it, as root): a Debian 13
# root made with debootstrap from the archive this machine's apt sources name, the project's own
# scripts/setup.sh run inside it, the dev build with warnings as errors, the unit, end-to-end and
# desktop tests, and the package of that build; then that package installed with apt into a clean
# Debian 13 root, as a family would, and a tune started there must be heard.
#
# The roots are kept under PIPKIN_ROOTS (/srv/pipkin) for the next run: SUITE-minbase as debootstrap
# made it, never changed, and SUITE-build with the packages and the compiler cache. One that is missing
# or broken is made anew. The family's root is a fresh copy of the minbase one, removed afterwards.
# Usage: scripts/debian13.sh [STEP...]   STEP: prepare (the build root, its packages, the checkout as it
#        stands and its build), test (the tests of that build and its package), family (the package
#        in a clean root); all three, in order, when none is given.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
suite=trixie
store=${PIPKIN_ROOTS:-/srv/pipkin}
minbase=$store/$suite-minbase
buildroot=$store/$suite-build
complete=.pipkin-root-complete
out=$here/build/debian13
steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(prepare test family)
[ "$(id -u)" -eq 0 ] || { echo "debian13.sh makes and enters a root of its own: run it as root"; exit 1; }

step() { # NAME COMMAND...
    local name=$1 start=$SECONDS
    shift
    echo "== debian 13: $name"
    "$@"
    echo "== debian 13: $name: $((SECONDS - start)) s"
}

# What runs on Debian 12 only (scripts/test.sh), to keep CI within its time: the sanitizer build and
# its monkey, clang-tidy, the release build, the gallery, the desktops GNOME on X11, icewm, openbox and
# the cage session, the race of two starts (a file lock, the same kernel call on both), two of the
# three screen shapes of what the child sees, and the package installed on the build machine (here it
# goes into a clean root instead). The voice check skips itself: Debian 13 has no PocketSphinx for
# Python.
only_on_12='^(e2e\.Gallery.*|e2e\.OneClassroomAUser|e2e\.WhatTheChildSees(1024x768|2560x1080)|desktops\.(gnome-x11|icewm|openbox|cage-session)|install\.DebianPackage)$'
# A difference known and not mended yet, as the open-fault label marks one on Debian 12: Debian 13's
# synthesiser (FluidSynth 2.4) plays the second and third tunes 10.2 dB under the spoken letters, where
# Debian 12's plays them 9 dB under; the test allows 10.
open_fault_13='^StartLevelsTest\.SpeechEffectsAndTunesAreAboutEquallyLoud$'

# Inside the build root: the same steps as scripts/test.sh's dev leg, and the package of that build
# (Debian 12's package test makes its package from the dev build too).
inside_prepare() {
    step setup scripts/setup.sh
    # A session bus needs the machine's id, which debootstrap leaves empty.
    [ -s /etc/machine-id ] || dbus-uuidgen --ensure=/etc/machine-id
    step "configure dev" cmake --preset dev >/dev/null
    step "build dev (gcc)" cmake --build --preset dev
}
inside_test() {
    step "test dev" ctest --preset dev -LE open-fault -E "$only_on_12|$open_fault_13"
    step "package" sh -c 'cd build/dev && rm -f pipkins-classroom_*.deb && cpack -G DEB >/dev/null && ls pipkins-classroom_*.deb'
}
case "${steps[0]}" in
    inside-prepare) inside_prepare; exit 0;;
    inside-test) inside_test; exit 0;;
esac


# The archive this machine installs Debian from: the first URI of a Debian source that is not the
# security archive, in the deb822 files or the one-line list.
debian_archive() {
    local uri
    uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
        /^[ \t]*$/ { if (uri != "" && types ~ /(^| )deb( |$)/ && uri !~ /security/) { print uri; exit } uri = ""; types = "" }
        /^Types:/ { $1 = ""; types = $0 " " }
        /^URIs:/ { uri = $2 }
        END { if (uri != "" && types ~ /(^| )deb( |$)/ && uri !~ /security/) print uri }' | head -n1)
    [ -n "$uri" ] || uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk '$1 == "deb" && $0 !~ /security/ { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; exit } }')
    echo "${uri:-http://deb.debian.org/debian}"
}

# A root is sound when debootstrap (or the copy) finished, it runs a program, it is this suite, and
# dpkg has nothing half-installed in it.
sound_root() { # ROOT
    [ -e "$1/$complete" ] && chroot "$1" /bin/true 2>/dev/null &&
        grep -q "^VERSION_CODENAME=$suite\$" "$1/etc/os-release" 2>/dev/null &&
        [ -z "$(chroot "$1" dpkg --audit 2>/dev/null)" ]
}

make_minbase() {
    sound_root "$minbase" && { echo "reusing $minbase"; return 0; }
    command -v debootstrap >/dev/null ||
        env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -q --no-install-recommends debootstrap
    local archive
    archive=$(debian_archive)
    echo "making $minbase from $archive"
    remove_root "$minbase" && remove_root "$minbase.partial"
    mkdir -p "$store"
    debootstrap --variant=minbase "$suite" "$minbase.partial" "$archive" >"$store/$suite-debootstrap.log" 2>&1 ||
        { tail -20 "$store/$suite-debootstrap.log"; return 1; }
    touch "$minbase.partial/$complete"
    mv "$minbase.partial" "$minbase"
}

# remove_root ROOT: a root's folder removed, never what is mounted into it (the machine's own /dev,
# /proc): whatever an earlier run left mounted there is let go first, and a root still holding a mount
# is kept.
remove_root() {
    local root m
    root=$(readlink -m "$1")
    [ -e "$root" ] || return 0
    for m in $(awk -v r="$root/" 'index($2, r) == 1 { print $2 }' /proc/mounts | sort -r); do
        umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
    done
    if awk -v r="$root/" 'index($2, r) == 1 { found = 1 } END { exit !found }' /proc/mounts; then
        echo "not removing $root: something is still mounted in it"
        return 1
    fi
    rm -rf --one-file-system "$root"
}

# copy_root FROM TO: a root of its own, made from FROM.
copy_root() {
    remove_root "$2" && remove_root "$2.partial"
    cp -a "$1" "$2.partial"
    mv "$2.partial" "$2"
}

# Package scripts must not start services in a root; the machine's name servers resolve there too.
prepare_root() { # ROOT
    printf '#!/bin/sh\nexit 101\n' >"$1/usr/sbin/policy-rc.d"
    chmod 755 "$1/usr/sbin/policy-rc.d"
    cp -L /etc/resolv.conf "$1/etc/resolv.conf"
}

mounted=() entered=()
mount_root() { # ROOT
    local d
    entered+=("$1")
    for d in proc sys dev dev/pts dev/shm; do
        mkdir -p "$1/$d"
        mountpoint -q "$1/$d" || mount --bind "/$d" "$1/$d"
        mounted+=("$1/$d")
    done
}
# Whatever still runs inside a root (a test's leftover bus or X server) ends before its mounts go.
end_root_processes() { # ROOT
    local p root pids=()
    root=$(readlink -f "$1")
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && pids+=("${p#/proc/}")
    done
    [ ${#pids[@]} -eq 0 ] && return 0
    kill "${pids[@]}" 2>/dev/null
    sleep 1
    kill -9 "${pids[@]}" 2>/dev/null
    return 0
}
unmount_all() {
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}" 2>/dev/null || true
    done
    mounted=()
}
family=""
cleanup() {
    local root
    for root in "${entered[@]}"; do end_root_processes "$root"; done
    unmount_all
    [ -n "$family" ] && remove_root "$family"
    return 0
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# in_root ROOT COMMAND: runs the shell COMMAND inside ROOT as root, with a clean environment.
in_root() {
    local root=$1
    shift
    # Waited for in the background, so that a signal ends the run at once and the mounts still go.
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 TERM="${TERM:-dumb}" CI="${CI:-}" bash -c "$1" &
    wait $!
}

enter_build_root() {
    prepare_root "$buildroot"
    mount_root "$buildroot"
}

prepare_build_root() {
    step "the minbase root" make_minbase
    if sound_root "$buildroot"; then echo "reusing $buildroot"; else step "the build root" copy_root "$minbase" "$buildroot"; fi
    enter_build_root
    # The checkout as it stands, without its Debian 12 builds.
    rm -rf "$buildroot/work/pipkin"
    mkdir -p "$buildroot/work/pipkin"
    tar -C "$here" --exclude=./build -cf - . | tar -C "$buildroot/work/pipkin" -xf -
    in_root "$buildroot" 'cd /work/pipkin && scripts/debian13.sh inside-prepare'
}

test_build_root() {
    [ -f "$buildroot/work/pipkin/build/dev/CMakeCache.txt" ] ||
        { echo "no Debian 13 build in $buildroot: run the prepare step first"; return 1; }
    enter_build_root
    in_root "$buildroot" 'cd /work/pipkin && scripts/debian13.sh inside-test'
    rm -rf "$out"
    mkdir -p "$out"
    cp "$buildroot"/work/pipkin/build/dev/pipkins-classroom_*.deb "$out/"
}

# A family's computer: a clean Debian 13 root, the package installed with apt, and the classroom's
# first tune heard. Recommends are left out, so what the classroom needs must be among the Depends.
family_root() {
    local deb
    deb=$(ls "$out"/pipkins-classroom_*.deb 2>/dev/null | head -n1)
    [ -n "$deb" ] || { echo "no Debian 13 package in $out: run the build step first"; return 1; }
    step "the minbase root" make_minbase
    family=$store/$suite-family.$$
    copy_root "$minbase" "$family"
    prepare_root "$family"
    mount_root "$family"
    # The packages the build root already fetched, so that only what is new comes from the archive.
    cp -l "$buildroot"/var/cache/apt/archives/*.deb "$family/var/cache/apt/archives/" 2>/dev/null || true
    cp "$deb" "$family/tmp/"
    step "install the package" in_root "$family" "export DEBIAN_FRONTEND=noninteractive && apt-get update -q >/dev/null &&
        apt-get install -y -q --no-install-recommends /tmp/$(basename "$deb") >/dev/null &&
        dpkg-query -W -f='\${Package} \${Version}\n' pipkins-classroom libfluidsynth3 && ls /usr/share/sounds/sf2/"
    # Then what plays the child: an X server, a window manager, AT-SPI and xdotool.
    mkdir -p "$family/work/pipkin"
    tar -C "$here" -cf - tests/e2e tests/install tests/support | tar -C "$family/work/pipkin" -xf -
    step "the child's tools" in_root "$family" "export DEBIAN_FRONTEND=noninteractive &&
        apt-get install -y -q --no-install-recommends xvfb xauth xdotool x11-utils openbox dbus-daemon dbus-bin \
            at-spi2-core gir1.2-atspi-2.0 python3-gi imagemagick >/dev/null && dbus-uuidgen --ensure=/etc/machine-id"
    step "a tune heard in the installed classroom" in_root "$family" "cd /work/pipkin &&
        tests/support/with_desktop.sh tests/e2e/child_session.sh /usr/bin/pipkins-classroom \
            /usr/share/pipkins-classroom /tmp/shots ../install/tune_heard.py"
}

case " ${steps[*]} " in *" prepare "*) prepare_build_root;; esac
case " ${steps[*]} " in *" test "*) test_build_root;; esac
case " ${steps[*]} " in *" family "*) family_root;; esac
