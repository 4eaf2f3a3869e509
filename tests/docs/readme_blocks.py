#!/usr/bin/env python3
"""Writes each C++ block of the README (```cpp) into OUTDIR as a file of its own, so that the
build compiles them: a block with `int main(` is a program (readme_program_N.cpp), any other a
fragment (readme_fragment_N.cpp) compiled after every public header and the library's
namespaces. `#line` directives make the compiler name README.md's lines.
Usage: readme_blocks.py README.md OUTDIR"""
import pathlib
import re
import sys

PRELUDE = """#include <DecorLabel/components/ComponentClasses.h>
#include <DecorLabel/components/DecorLabel.h>
#include <DecorLabel/components/URLLabel.h>
#include <DecorLabel/dialogs/qdlg.h>
#include <DecorLabel/platform/app/Application.h>
#include <DecorLabel/platform/controls/Button.h>
#include <DecorLabel/platform/forms/Form.h>
#include <DecorLabel/platform/forms/FormDescription.h>
#include <string>
using namespace decor;
using namespace decor::platform;
"""


def main():
    readme, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("readme_*.cpp"):
        old.unlink()
    lines = readme.read_text().split("\n")
    blocks, start = [], None
    for number, line in enumerate(lines, 1):
        if start is None and line.strip() == "```cpp":
            start = number + 1
        elif start is not None and line.strip() == "```":
            blocks.append((start, lines[start - 1:number - 1]))
            start = None
    for index, (first, body) in enumerate(blocks, 1):
        text = "\n".join(body)
        where = f'#line {first} "{readme.resolve()}"\n'
        if re.search(r"\bint main\(", text):
            (out / f"readme_program_{index}.cpp").write_text(where + text + "\n")
        else:
            (out / f"readme_fragment_{index}.cpp").write_text(
                PRELUDE + f"namespace readme_block_{index} {{\n" + where + text + "\n}\n")


if __name__ == "__main__":
    main()
