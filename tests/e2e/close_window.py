#!/usr/bin/python3
"""Asks a top-level window to close as a window manager's close box does (WM_DELETE_WINDOW).

Usage: close_window.py WINDOW_ID   (on the display named by DISPLAY)
"""
import sys

from Xlib import X, display, protocol


def main() -> None:
    d = display.Display()
    window = d.create_resource_object("window", int(sys.argv[1], 0))
    protocols = d.intern_atom("WM_PROTOCOLS")
    delete = d.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(
        window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    d.flush()


if __name__ == "__main__":
    main()
