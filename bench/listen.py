"""Listens on the accessibility bus as a screen reader does, so that the
programs measured send what they would send with one running: it asks for
the object, window and focus events Orca asks for, and counts them.

Usage: listen.py   (runs until ended; prints the counts on SIGTERM)"""

import signal
import sys

import pyatspi
from gi.repository import GLib

EVENTS = [
    "object:state-changed", "object:children-changed", "object:property-change",
    "object:text-changed", "object:text-caret-moved", "object:text-selection-changed",
    "object:active-descendant-changed", "object:selection-changed", "object:value-changed",
    "object:bounds-changed", "object:visible-data-changed", "object:announcement",
    "window:activate", "window:deactivate", "window:create", "window:destroy", "focus:",
]

count = {}


def heard(event):
    count[event.type] = count.get(event.type, 0) + 1


def stop():
    for kind, n in sorted(count.items()):
        print(f"{n:8}  {kind}")
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


pyatspi.Registry.registerEventListener(heard, *EVENTS)
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, stop)
print("listening", flush=True)
pyatspi.Registry.start()
sys.exit(0)
