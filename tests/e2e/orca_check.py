#!/usr/bin/python3
"""What Orca says while a keyboard user goes through the demo.

Run by orca_e2e.sh (Orca running, its speech log in $ORCA_SPEECH_LOG). Starts the demo given as the
argument, then for each step of STEPS types its keys with xdotool and waits until Orca has
said, after those keys, every utterance the step expects, in order; once Orca is quiet again,
none of the step's forbidden utterances may have been said. A step marked `repeat` presses its
keys again until the expected utterances come (at most `repeat` times): the number of stops
between two places is the form's business, what is said there is the reader's.
Exits 0 when every step holds, 1 naming the first step that did not, with what Orca said.
"""
import os
import re
import subprocess
import sys
import time
from dataclasses import dataclass, field

LOG = os.environ["ORCA_SPEECH_LOG"]
# Each record of Orca's speech log: SPEECH OUTPUT: '<text>', maybe followed by the voice (its
# name, or its settings for a key's echo).
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+| \{.*\})?$", re.S)
WAIT = 60      # seconds for what a step expects, on a machine busy with other work
QUIET = 1.5    # seconds without a new utterance: Orca has said what it says for a step


@dataclass
class Step:
    name: str
    keys: list
    expect: list
    forbid: list = field(default_factory=list)
    repeat: int = 1


STEPS = [
    # Page 1: the focus starts on the page tabs; Tab goes from link to link in the caption.
    Step("the window appears", [], [r"^DecorLabel Demo frame", r"^TDecorLabel page tab"]),
    Step("Tab onto the first link", ["Tab"], [r"^details and settings link"],
         # A NAME link's value is the program's own; a listener is not told it.
         forbid=[r"^detail\.?$"]),
    Step("Tab onto an HREF link, told its target", ["Tab"],
         [r"^my web pages link", r"^https://www\.example\.com/decorlabel/"]),
    Step("Tab onto the file link", ["Tab"], [r"^readme file link", r"^file:test\.txt"]),
    Step("Tab into the memo, named by its group", ["Tab"],
         [r"^Example of TDecorLabel with editable CaptionStrings: text"], forbid=[r"^text\.?$"]),
    Step("Tab into the parameter's field", ["Tab"], [r"^Parameter: text"]),
    # A link that opens a message: the message is read, and closing it brings the reader
    # back to the link itself (not to the label, whose whole caption would be read again).
    Step("back to the first link", ["shift+Tab"], [r"^details and settings link"], repeat=6),
    Step("Enter opens the link's message", ["Return"], [r"Click on link named: detail"]),
    Step("Escape returns to the link", ["Escape"], [r"^details and settings link"],
         forbid=[r"PARAM\. label\.$"]),
    # A page shown for the first time takes the focus into it: onto its first link.
    Step("Ctrl+Tab into page 2", ["ctrl+Tab"],
         [r"^Any hypertext link link"],
         forbid=[r"hypertext link label\.$"]),
    # Page 3: a URL label's click opens a one-word message, read all the same; back on the
    # URL label, it is the link it was.
    Step("Ctrl+Tab into page 3", ["ctrl+Tab"], [r"^URL Label: panel", r"^Show home page link"]),
    Step("Tab onto On Click", ["Tab"], [r"^On Click link"], repeat=8),
    Step("Enter clicks it: its message is read", ["Return"], [r"\bClicked\b"]),
    Step("Escape returns to the link", ["Escape"], [r"^On Click link"],
         forbid=[r"On Click label"]),
    # Page 4: the universal dialog is read whole, the input dialog's field by its prompt.
    Step("Ctrl+Tab into the dialogs", ["ctrl+Tab"], [r"^Universal dialog: panel", r"radio button"]),
    Step("Tab onto ShowDlg()", ["Tab"], [r"^ShowDlg\(\) push button"], repeat=12),
    Step("Enter shows the universal dialog, read whole", ["Return"],
         [r"First Line\s+Second Line", r"^Ok push button"]),
    Step("Escape returns to the button", ["Escape"], [r"^ShowDlg\(\) push button"]),
    Step("Tab onto InputStr()", ["Tab"], [r"^InputStr\(\) push button"], repeat=12),
    Step("Enter asks for the text by its prompt", ["Return"],
         [r"^Caption dialog", r"^First Line text"], forbid=[r"^text\.?$"]),
    Step("Escape returns to the button", ["Escape"], [r"^InputStr\(\) push button"]),
]


class Said:
    """Orca's utterances so far, read from its growing speech log."""

    def __init__(self):
        self.utterances = []
        self.offset = 0
        self.pending = ""

    def __call__(self):
        if os.path.exists(LOG):
            with open(LOG, "rb") as f:
                f.seek(self.offset)
                data = f.read()
            self.offset += len(data)
            self.pending += data.decode("utf-8", errors="replace")
            # Records end with a record separator; the last piece is still being written.
            *records, self.pending = self.pending.split("\x1e")
            for record in records:
                m = UTTERANCE.match(record.lstrip("\n"))
                if m:
                    self.utterances.append(m.group(1))
        return self.utterances


said = Said()


def wait_until(condition, seconds):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def matched(expect, utterances):
    """Whether the patterns match utterances in this order."""
    at = 0
    for pattern in expect:
        while at < len(utterances) and not re.search(pattern, utterances[at]):
            at += 1
        if at == len(utterances):
            return False
        at += 1
    return True


def quiet():
    """Waits until Orca has said nothing new for QUIET seconds (at most WAIT)."""
    end = time.time() + WAIT
    count, since = len(said()), time.time()
    while time.time() < end:
        time.sleep(0.1)
        now = len(said())
        if now != count:
            count, since = now, time.time()
        elif time.time() - since >= QUIET:
            return


def main():
    if not wait_until(lambda: os.path.exists(LOG) and "Screen reader on" in " ".join(said()), WAIT):
        print("FAIL: Orca did not start (no 'Screen reader on' in its log)")
        return 1
    quiet()
    demo = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for step in STEPS:
            start = len(said())
            ok = False
            for _ in range(step.repeat):
                before = len(said())
                if step.keys:
                    subprocess.run(["xdotool", "key", "--delay", "100"] + step.keys, check=True)
                    # Each press is answered before the next one is judged.
                    wait_until(lambda: len(said()) > before, WAIT)
                if step.repeat > 1:
                    # One stop of several: what Orca says there is whole once it is quiet.
                    quiet()
                ok = wait_until(lambda: matched(step.expect, said()[start:]),
                                WAIT if step.repeat == 1 else 0)
                if ok:
                    break
            if ok:
                quiet()
            spoken = said()[start:]
            bad = [u for u in spoken for p in step.forbid if re.search(p, u)]
            if not ok or bad:
                print(f"FAIL: {step.name} ({' '.join(step.keys) or 'no key'}): "
                      + (f"expected {step.expect}" if not ok else f"said what it must not: {bad}"))
                print("Orca said:")
                for u in spoken:
                    print("  " + repr(u))
                return 1
            print(f"ok: {step.name}: " + " | ".join(u.strip() for u in spoken if u.strip()))
        return 0
    finally:
        demo.terminate()
        try:
            demo.wait(10)
        except subprocess.TimeoutExpired:
            demo.kill()


if __name__ == "__main__":
    sys.exit(main())
