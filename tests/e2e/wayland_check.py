#!/usr/bin/python3
"""Opens the demo's information dialog over AT-SPI and answers it (the demo on Wayland).

Presses the "details and settings" link, waits for the message dialog "Information" (an
alert), presses its OK button and waits for the dialog to go. Exits 0 when all happened, 1
with the fault printed.
"""
import sys
import time

import pyatspi

from atspi_check import find_app, walk

DEADLINE = 90  # seconds: generous, for a busy machine; only a failure waits this long


def wait_for(condition):
    end = time.time() + DEADLINE
    while time.time() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    return None


def dialog_of(app):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and window.getRole() == pyatspi.ROLE_ALERT and window.name == "Information":
            return window
    return None


def main():
    app = find_app("DecorLabelDemo")
    if app is None:
        print("the demo never appeared on the accessibility bus")
        return 1
    link = wait_for(lambda: next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_LINK
                                  and n.name == "details and settings"), None))
    if link is None:
        print("no link 'details and settings'")
        return 1
    link.queryAction().doAction(0)
    dialog = wait_for(lambda: dialog_of(app))
    if dialog is None:
        print("no dialog 'Information' after the press")
        return 1
    ok = next((n for n in walk(dialog) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
    if ok is None:
        print("the dialog has no button")
        return 1
    ok.queryAction().doAction(0)
    if not wait_for(lambda: dialog_of(app) is None):
        print("the dialog stayed after its button was pressed")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
