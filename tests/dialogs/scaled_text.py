#!/usr/bin/env python3
"""Text at device pixel ratios 1.25, 1.5 and 2 against ratio 1 (QT_SCALE_FACTOR).

Runs scaled_text_probe at each ratio, in both text renderings (classic and desktop); for every
word in every control (labels, a button, a dialog's message line) it checks that no blank
stretch inside the word is wider than the ratio times one pixel more than the widest at ratio
1 (rounded up): no gap opens inside a word (at ratio 1 whole-pixel hinting narrows the space
between two letters to 1 pixel where the outlines leave 1.5, which ratio 2 draws as 3); and
that the word's ink is as wide as ratio times its width at 1, within one pixel per character
and the ratio rounded up (a font is drawn at a whole number of device pixels: 11 px at ratio
1.5 is 16, not 16.5): letters neither drift apart nor run together.
Usage: scaled_text.py PROBE
"""
import math
import os
import subprocess
import sys


def run(probe, mode, ratio):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", QT_SCALE_FACTOR=str(ratio))
    out = subprocess.run([probe, mode], env=env, capture_output=True, text=True, check=True).stdout
    words = {}
    for line in out.splitlines():
        kind, word, width, gap, columns = line.split("\t")
        words[(kind, word)] = (int(width), int(gap), columns)
    return words


def main():
    probe = sys.argv[1]
    failures = []
    count = 0
    for mode in ("classic", "desktop"):
        base = run(probe, mode, 1)
        if not base or any(width == 0 for width, _, _ in base.values()):
            print(f"the probe drew nothing at ratio 1 ({mode})")
            return 1
        count += len(base)
        for ratio in (1.25, 1.5, 2):
            scaled = run(probe, mode, ratio)
            for (kind, word), (width1, gap1, columns1) in sorted(base.items()):
                width, gap, columns = scaled[(kind, word)]
                where = f"{mode}, ratio {ratio}, {kind} '{word}'"
                shown = f"\n  at 1: {columns1}\n  at {ratio}: {columns}"
                allowed = math.ceil((gap1 + 1) * ratio)
                if gap > allowed:
                    failures.append(f"{where}: a gap of {gap} px inside the word (at most {allowed}){shown}")
                tolerance = len(word) + math.ceil(ratio)
                if abs(width - ratio * width1) > tolerance:
                    failures.append(f"{where}: {width} px wide, {ratio * width1:.0f} +- {tolerance} expected{shown}")
    for failure in failures:
        print(failure)
    print(f"{count} words in 2 renderings at 3 ratios: {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
