// The test hooks (hooks.js) as an extension of GNOME 43 and 44, which take
// extensions in this form only.
const {Clutter, GLib, Shell} = imports.gi;
const Main = imports.ui.main;
const Me = imports.misc.extensionUtils.getCurrentExtension();

function init() {
    const [, source] = GLib.file_get_contents(`${Me.path}/hooks.js`);
    return new Function('Clutter', 'GLib', 'Shell', 'Main', new TextDecoder().decode(source))(Clutter, GLib, Shell, Main);
}
