#!/usr/bin/env python3
"""Doxygen's input filter for the public headers: reads their plain // comments as the
documentation they are, so the headers keep the house style.
- The comment that opens a header (after #pragma once) documents the file.
- A comment directly above a declaration documents it; above several declarations with no
  blank line between them (a property's getter and setter), it documents each of them.
- A comment behind a member on its line documents that member.
Line numbers stay as they are, so Doxygen's warnings name the header's own lines.
Usage: doc-comments.py HEADER (writes the filtered header to standard output)"""
import re
import sys

COMMENT = re.compile(r"^(\s*)//(?!/)\s?(.*)$")
TRAILING = re.compile(r"^(.*?[;,{}])(\s+)//(?!/)\s?(.*)$")
ACCESS = re.compile(r"^\s*(public|protected|private)\s*:")


def indent(line):
    return len(line) - len(line.lstrip())


def is_comment(line):
    return COMMENT.match(line) is not None


def is_declaration(line):
    s = line.strip()
    return (bool(s) and not is_comment(line) and not s.startswith(("#", "}"))
            and not ACCESS.match(line))


def group_end(lines, start, level):
    """The index after the declarations that start at `start` (same indentation `level`, no
    blank line between them), and how many there are. A declaration runs on over deeper
    lines until its braces close and a line ends it."""
    i, count = start, 0
    while i < len(lines) and is_declaration(lines[i]) and indent(lines[i]) == level:
        count += 1
        depth = 0
        while True:
            depth += lines[i].count("{") - lines[i].count("}")
            ends = lines[i].rstrip().endswith((";", "}"))
            i += 1
            if i >= len(lines) or (depth <= 0 and (ends or indent(lines[i]) <= level)):
                break
    return i, count


def main():
    lines = open(sys.argv[1], encoding="utf-8").read().split("\n")
    out = list(lines)
    i = 0
    # The file's own comment (the #pragma line, which Doxygen needs not, opens the block).
    while i < len(lines) and not lines[i].startswith("#pragma once"):
        i += 1
    if i + 1 < len(lines) and is_comment(lines[i + 1]):
        out[i] = "/** @file"
        i += 1
        while i < len(lines) and is_comment(lines[i]):
            out[i] = COMMENT.match(lines[i]).group(2)
            i += 1
        out[i - 1] += " */"
    while i < len(lines):
        if not is_comment(lines[i]):
            m = TRAILING.match(lines[i])
            if m and '"' not in m.group(1):
                out[i] = f"{m.group(1)}{m.group(2)}///< {m.group(3)}"
            i += 1
            continue
        first, level = i, indent(lines[i])
        while i < len(lines) and is_comment(lines[i]) and indent(lines[i]) == level:
            i += 1
        if i >= len(lines) or not is_declaration(lines[i]) or indent(lines[i]) != level:
            continue  # a note between declarations, not documentation
        end, count = group_end(lines, i, level)
        pad = " " * level
        for k in range(first, i):
            out[k] = pad + "/// " + COMMENT.match(lines[k]).group(2)
        if count > 1 and "//" not in lines[end - 1]:
            # One comment for several declarations: a member group shares it (the group's
            # marks at the ends of lines, so that lines keep their numbers).
            out[i - 1] += " @{"
            out[end - 1] += " ///@}"
        i += 1  # on into a class's members
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
