// SPDX-License-Identifier: GPL-3.0-or-later
// The probe as an extension of GNOME 43 and 44 (a script); probeBinding follows (probe.js).
const {Gio, Meta, Shell} = imports.gi;
const Main = imports.ui.main;

function init(extension) {
    return probeBinding(Main, Meta, Shell, Gio, extension.path);
}
