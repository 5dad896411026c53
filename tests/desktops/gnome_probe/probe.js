// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop rows' helper inside GNOME Shell. The probe: a key binding that mutter keeps while a program holds
// the shortcuts (non-maskable, as mutter's own way back out of such a hold), taken in the same stream
// as every key sent before it. It answers on the shell's own bus connection, after any accelerator
// those keys activated, so the media-keys stand-in sees the answer last (see gnome_mediakeys.py).
// On X11 a program holding the keyboard takes the probe key too: there the harness first has mutter
// answer an X request (x_answer.py), then calls Answer on the bus, which answers the same way.
// The screenshot: taken by the shell itself, which GNOME 50 no longer lets a program ask of it.
// The window: where the shell lays out a program's window, which a Wayland client cannot ask.
// Written once for both extension formats: gnome.sh puts it after the format's own start, esm.js
// (GNOME 45 and later) or legacy.js (GNOME 43 and 44).
function probeBinding(Main, Meta, Shell, Gio, path) {
    const source = Gio.SettingsSchemaSource.new_from_directory(
        path, Gio.SettingsSchemaSource.get_default(), false);
    const settings = new Gio.Settings({settings_schema: source.lookup('org.pipkinsclassroom.probe', false)});
    const answer = () => Gio.DBus.session.emit_signal(null, '/org/pipkinsclassroom/Harness',
        'org.pipkinsclassroom.Harness', 'Answered', null);
    const screenshot = ([path], invocation) => {
        const stream = Gio.File.new_for_path(path).replace(null, false, Gio.FileCreateFlags.NONE, null);
        new Shell.Screenshot().screenshot(false, stream, (shooter, result) => {
            try {
                shooter.screenshot_finish(result);
                stream.close(null);
                invocation.return_value(null);
            } catch (e) {
                invocation.return_error_literal(Gio.IOErrorEnum, Gio.IOErrorEnum.FAILED, String(e));
            }
        });
    };
    // "X Y W H FULLSCREEN" of the program's focused window, or else its largest (the title screen
    // stays open behind the boards); empty when it has none.
    const windowOf = pid => {
        const windows = global.get_window_actors().map(actor => actor.meta_window)
            .filter(w => w.get_pid() === pid)
            .sort((a, b) => (b.has_focus() - a.has_focus()) ||
                b.get_frame_rect().width * b.get_frame_rect().height -
                a.get_frame_rect().width * a.get_frame_rect().height);
        if (!windows.length)
            return '';
        const r = windows[0].get_frame_rect();
        return `${r.x} ${r.y} ${r.width} ${r.height} ${windows[0].is_fullscreen() ? 1 : 0}`;
    };
    const onBus = Gio.DBusExportedObject.wrapJSObject(`<node><interface name="org.pipkinsclassroom.Harness">
        <method name="Answer"/><method name="Screenshot"><arg type="s" direction="in"/></method>
        <method name="Window"><arg type="u" direction="in"/><arg type="s" direction="out"/></method>
        <signal name="Answered"/></interface></node>`, {Answer: answer, ScreenshotAsync: screenshot, Window: windowOf});
    return {
        enable() {
            Main.wm.addKeybinding('probe', settings, Meta.KeyBindingFlags.NON_MASKABLE, Shell.ActionMode.ALL,
                answer);
            onBus.export(Gio.DBus.session, '/org/pipkinsclassroom/Harness');
            console.log('pipkin probe enabled');
        },
        disable() {
            onBus.unexport();
            Main.wm.removeKeybinding('probe');
        },
    };
}
