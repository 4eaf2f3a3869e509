#!/usr/bin/python3
"""The Qt widget example (a plain Qt program) as a screen reader sees it over AT-SPI.

Waits for the program on the accessibility bus, finds the formatted label by its text among
the window's nodes, checks its links (role link, named by the text drawn for them), presses
the link "help" through AT-SPI's action and waits until the program reports the click it
heard from the widget's linkClicked signal (on its standard output, the file APP_OUTPUT).
Exits 0 when all holds, 1 with the faults printed.
"""
import os
import sys
import time

import pyatspi

from atspi_check import find_app, walk

CAPTION_START = "Formatted text in a Qt layout"
LINKS = ["help", "the project page"]


def main():
    faults = []
    app = find_app("qt_widget")
    if app is None:
        print("the Qt widget example never appeared on the accessibility bus")
        return 1
    label = None
    # Generous waits, for a busy machine: only a failure waits this long.
    end = time.time() + 90
    while label is None and time.time() < end:
        label = next((n for n in walk(app) if n.getRole() == pyatspi.ROLE_LABEL
                      and n.name.startswith(CAPTION_START)), None)
        time.sleep(0.2)
    if label is None:
        print("no label whose name starts with %r" % CAPTION_START)
        return 1
    links = [label.getChildAtIndex(i) for i in range(label.childCount)]
    roles = [link.getRoleName() for link in links]
    names = [link.name for link in links]
    if roles != ["link"] * len(LINKS) or names != LINKS:
        faults.append("the label's children are %r named %r, not links named %r"
                      % (roles, names, LINKS))
    else:
        links[0].queryAction().doAction(0)
        output = os.environ["APP_OUTPUT"]
        end = time.time() + 60
        heard = ""
        while time.time() < end and "link clicked: help" not in heard:
            time.sleep(0.1)
            with open(output, encoding="utf-8") as stream:
                heard = stream.read()
        if "link clicked: help" not in heard:
            faults.append("pressing the link 'help' over AT-SPI did not reach linkClicked "
                          "(the program printed %r)" % heard)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
