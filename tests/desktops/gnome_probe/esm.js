// SPDX-License-Identifier: GPL-3.0-or-later
// The probe as an extension of GNOME 45 and later (a module); probeBinding follows (probe.js).
import Gio from 'gi://Gio';
import Meta from 'gi://Meta';
import Shell from 'gi://Shell';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

export default class ProbeExtension extends Extension {
    enable() {
        this._probe = probeBinding(Main, Meta, Shell, Gio, this.path);
        this._probe.enable();
    }

    disable() {
        this._probe.disable();
        this._probe = null;
    }
}
