#!/usr/bin/env python3
"""A form description written by WriteForm, read by another YAML reader (PyYAML, whose
resolvers follow YAML 1.1): every string comes back as that string, never as a boolean,
number, date or null, and handler names too.

    written_form_pyyaml.py FORM_WRITER_PROBE
"""
import subprocess
import sys

import yaml

# YAML 1.1's booleans and null in every case: PyYAML resolves the lower, capitalised and upper
# case ones (FALSE, Null); mixed ones (fAlSe) are strings to it, and must come back as strings.
KEYWORDS = ["yes", "no", "true", "false", "on", "off", "y", "n", "null"]


def case_variants(word):
    mixed = "".join(c.upper() if i % 2 else c for i, c in enumerate(word))
    return [word, word.capitalize(), word.upper(), mixed]


# Strings that YAML 1.1 or 1.2 resolves to something else when written bare, some that need
# quotes for YAML's own syntax, and characters YAML 1.1 breaks lines at.
STRINGS = [variant for word in KEYWORDS for variant in case_variants(word)] + [
    "~", "",
    "0", "-1", "+1", "0x10", "0o17", "017", "0b101", "1_000", "3.14", ".5", "1e3", "6.02e+23",
    "-.inf", ".inf", ".NaN", "190:20:30", "12:30", "2024-01-01", "2001-12-14t21:59:43.10-05:00",
    "=", "<<", "  spaced  ", "a: b", "#not a comment", "- dash", "[x]", "{y}", "'single'",
    '"double"', "back\\slash", "tab\there", "two\r\nlines", "caf\u00e9", "<B>tags</B> & more",
    "plain words", "x\u0085y", "x\u2028y", "x\u2029y", "x\u00a0y",
]


def main():
    probe = sys.argv[1]
    written = subprocess.run([probe] + STRINGS, capture_output=True, check=True).stdout
    try:
        form = yaml.safe_load(written.decode("utf-8"))
    except yaml.YAMLError as error:
        print(f"PyYAML cannot read the written form: {error}")
        return 1
    failures = []
    if form.get("Main") != "TAnyForm":
        failures.append(f"root: {form!r}")
    controls = form.get("Controls", [])
    if len(controls) != len(STRINGS):
        failures.append(f"{len(controls)} controls for {len(STRINGS)} strings")
    for index, (entry, expected) in enumerate(zip(controls, STRINGS)):
        name = f"L{index}"
        if entry.get(name) != "TLabel":
            failures.append(f"{name}: class {entry.get(name)!r}")
        keys = ["Caption", "Hint"] + (["OnClick"] if expected else [])
        for key in keys:
            value = entry.get(key)
            if not isinstance(value, str) or value != expected:
                failures.append(f"{name}.{key}: {expected!r} read back as {value!r} ({type(value).__name__})")
    for failure in failures:
        print(failure)
    print(f"{len(STRINGS)} strings, {len(failures)} read back otherwise")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
