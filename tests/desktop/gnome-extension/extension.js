// The test hooks (hooks.js) as an extension of GNOME 45 and later.
import Clutter from 'gi://Clutter';
import GLib from 'gi://GLib';
import Shell from 'gi://Shell';
import * as Main from 'resource:///org/gnome/shell/ui/main.js';
import {Extension} from 'resource:///org/gnome/shell/extensions/extension.js';

export default class DelvoranTest extends Extension {
    enable() {
        const [, source] = GLib.file_get_contents(`${this.path}/hooks.js`);
        this._hooks = new Function('Clutter', 'GLib', 'Shell', 'Main', new TextDecoder().decode(source))(
            Clutter, GLib, Shell, Main);
        this._hooks.enable();
    }

    disable() {
        this._hooks.disable();
    }
}
