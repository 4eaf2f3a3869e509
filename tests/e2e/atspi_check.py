#!/usr/bin/python3
"""The running demo as a screen reader sees it over AT-SPI (pyatspi).

Waits for the demo on the accessibility bus, then checks: the formatted labels of the first
page show their links as children with the link role and the names drawn; a press on the
"details and settings" link (which opens a dialog) is answered within a second; the dialog
then appears, as a modal dialog beside the form's frame; the field's label "Parameter:" and the page's group box are named by their
captions. Exits 0 when all holds, 1 with the faults printed.
"""
import sys
import time

import pyatspi

DEADLINE = 30


def find_app(name):
    end = time.time() + DEADLINE
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1)


def main():
    faults = []
    app = find_app("DecorLabelDemo")
    if app is None:
        print("the demo never appeared on the accessibility bus")
        return 1
    links = {}
    end = time.time() + DEADLINE
    while time.time() < end and "details and settings" not in links:
        links = {n.name: n for n in walk(app) if n.getRole() == pyatspi.ROLE_LINK}
        time.sleep(0.2)
    for expected in ("details and settings", "my web pages", "readme file"):
        if expected not in links:
            faults.append(f"no link named '{expected}' (links: {sorted(links)})")
    # Plain labels and groups are named by their captions.
    named = {(n.name, n.getRoleName()) for n in walk(app)}
    for name, roles in (("Parameter:", ("label", "static")),
                        ("Example of TDecorLabel with editable CaptionStrings:", ("grouping", "panel"))):
        if not any((name, role) in named for role in roles):
            seen = sorted(r for n, r in named if n == name)
            faults.append(f"no {' or '.join(roles)} named '{name}' (that name has roles {seen})")
    link = links.get("details and settings")
    if link is not None:
        action = link.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if not names:
            faults.append("the link offers no action")
        else:
            started = time.time()
            try:
                action.doAction(0)
            except Exception as error:  # the bus gives up waiting for the reply
                faults.append(f"the press got no answer: {error}")
            answered = time.time() - started
            if answered > 1:
                faults.append(f"the press was answered after {answered:.1f} s")
            # The link's handler shows a dialog: a new window of the demo.
            end = time.time() + DEADLINE
            while time.time() < end and app.childCount < 2:
                time.sleep(0.2)
            if app.childCount < 2:
                faults.append("no dialog appeared after the press")
            # The form is a frame; the dialog says it is a dialog, and a modal one.
            windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
            roles = sorted((w.getRoleName(), w.name) for w in windows if w is not None)
            if ("frame", "DecorLabel Demo") not in roles:
                faults.append(f"the form is no frame named 'DecorLabel Demo' (windows: {roles})")
            dialogs = [w for w in windows if w is not None and w.getRole() == pyatspi.ROLE_DIALOG]
            if not dialogs:
                faults.append(f"the dialog is not a dialog to screen readers (windows: {roles})")
            elif not dialogs[0].getState().contains(pyatspi.STATE_MODAL):
                faults.append("the dialog does not say it is modal")
    for fault in faults:
        print(fault)
    print(f"{len(links)} links seen, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
