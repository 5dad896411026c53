#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the classroom needs, only what is missing. Without an argument: what
# building, running and every test need. With "run": what building and running the classroom need
# (scripts/run.sh), which leaves out the desktops and tools the tests start.
set -euo pipefail
# To build the classroom, make its start folder (speech, sounds) and run it.
packages=(
  build-essential cmake ccache pkg-config
  qt6-base-dev qt6-svg-dev libsdl2-dev libsdl2-mixer-dev timgm6mb-soundfont libsndfile1-dev libfontconfig-dev
  # the MIDI synthesiser SDL2_mixer plays the tunes with: Debian 13's SDL2_mixer only recommends it
  libfluidsynth3
  flite sox fonts-liberation
  qt6-wayland qt6-base-private-dev libwayland-dev wayland-protocols
  # the window manager's properties (EWMH) and the close request (ICCCM) of other programs' windows
  libxcb-ewmh-dev libxcb-icccm4-dev
)
if [ "${1:-}" != run ]; then
  packages+=(
    libgtest-dev
    xvfb xauth xdotool x11-utils openbox
    dbus-daemon dbus-bin at-spi2-core gir1.2-atspi-2.0 python3-gi imagemagick gir1.2-gtk-3.0
    # a disk that stops answering, for the hung-disk tests
    fuse3 python3-pyfuse3
    cups printer-driver-cups-pdf poppler-utils
    lintian desktop-file-utils appstream man-db
    # the Debian 13 leg's root (scripts/debian13.sh)
    debootstrap
    # the real desktops the escape tests start headless, their key injectors and screenshot tools, and
    # cage for the child login session; GNOME keeps a parent's answers in xdg-desktop-portal's store
    sway xwayland wtype grim gnome-shell libglib2.0-bin xdg-desktop-portal python3-dbus
    kwin-x11 kwin-wayland plasma-wayland-protocols icewm cage x11-xserver-utils
    # the second compiler, the static analysis and the formatter CI runs
    clang clang-tidy clang-format
  )
  # What differs between the releases: Debian 12 has the recogniser of the voice check (PocketSphinx's
  # Python module, gone from 13); Plasma 6 keeps KWin's global shortcuts in a daemon of its own.
  release=$(. /etc/os-release && echo "${VERSION_ID:-}")
  case $release in
    12) packages+=(python3-pocketsphinx pocketsphinx-en-us);;
    *) packages+=(kglobalacceld);;
  esac
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
# A fresh machine may be running its own apt-get at first boot: wait for the dpkg lock.
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 "$@"; }
apt_get update -q
apt_get install -y -q --no-install-recommends "${missing[@]}"
