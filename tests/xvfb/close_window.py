#!/usr/bin/python3
"""Asks an X11 window to close, as a window manager's close button does: sends it the
WM_DELETE_WINDOW message. Usage: close_window.py WINDOW_ID (decimal).
Waits until the server has handled the request before hanging up: a connection closed
right after a flush lost its request now and then under load (about one close in six
while the program was busy with queued clicks)."""
import sys

from Xlib import X, display, protocol

window_id = int(sys.argv[1])
d = display.Display()
window = d.create_resource_object("window", window_id)
protocols = d.intern_atom("WM_PROTOCOLS")
delete = d.intern_atom("WM_DELETE_WINDOW")
message = protocol.event.ClientMessage(
    window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
d.sync()
d.close()
