#!/usr/bin/env python3
"""A form description written by WriteForm, read by another YAML reader (PyYAML, whose
resolvers follow YAML 1.1): every string comes back as that string, never as a boolean,
number, date or null, and handler names too.

    written_form_pyyaml.py FORM_WRITER_PROBE
"""
import subprocess
import sys

import yaml

# Strings that YAML 1.1 or 1.2 resolves to something else when written bare, and some that
# need quotes for YAML's own syntax.
STRINGS = [
    "yes", "Yes", "NO", "Off", "on", "y", "N", "true", "False", "null", "Null", "~", "",
    "0", "-1", "+1", "0x10", "0o17", "017", "0b101", "1_000", "3.14", ".5", "1e3", "6.02e+23",
    "-.inf", ".inf", ".NaN", "190:20:30", "12:30", "2024-01-01", "2001-12-14t21:59:43.10-05:00",
    "=", "<<", "  spaced  ", "a: b", "#not a comment", "- dash", "[x]", "{y}", "'single'",
    '"double"', "back\\slash", "tab\there", "two\r\nlines", "caf\u00e9", "<B>tags</B> & more",
    "plain words",
]


def main():
    probe = sys.argv[1]
    written = subprocess.run([probe] + STRINGS, capture_output=True, check=True).stdout
    form = yaml.safe_load(written.decode("utf-8"))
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
