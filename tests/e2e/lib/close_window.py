"""Asks an X window to close the way a window manager's close button does.

Usage: close_window.py WINDOW_ID

Sends WM_PROTOCOLS/WM_DELETE_WINDOW to the window on $DISPLAY (xdotool's
windowclose destroys the window instead, which skips the program's own close
handling). Exits 2 when the window does not take part in that protocol.
"""

import sys

from Xlib import X, display
from Xlib.protocol import event


def main(argv):
    if len(argv) != 2:
        print("usage: close_window.py WINDOW_ID", file=sys.stderr)
        return 64
    window_id = int(argv[1], 0)
    disp = display.Display()
    window = disp.create_resource_object("window", window_id)
    wm_protocols = disp.intern_atom("WM_PROTOCOLS")
    wm_delete = disp.intern_atom("WM_DELETE_WINDOW")
    if wm_delete not in (window.get_wm_protocols() or []):
        print(f"window {window_id:#x} does not accept WM_DELETE_WINDOW", file=sys.stderr)
        return 2
    message = event.ClientMessage(
        window=window,
        client_type=wm_protocols,
        data=(32, [wm_delete, X.CurrentTime, 0, 0, 0]),
    )
    window.send_event(message, event_mask=X.NoEventMask)
    disp.sync()
    disp.close()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
