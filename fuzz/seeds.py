#!/usr/bin/env python3
"""Writes the seed inputs of fuzz/corpus/ (the demo's sample captions, read from
tests/support/samples.h, malformed tags, long and many lines, UTF-8 text, the string routines'
documented cases, and numbers in every form StrToInt accepts or rejects) in the layouts that
caption_fuzz.cpp, qstring_fuzz.cpp and strtoint_fuzz.cpp read. Inputs found by fuzzing are
added to the corpus folders by hand, next to these.

    python3 fuzz/seeds.py
"""

import hashlib
import pathlib
import re

HERE = pathlib.Path(__file__).resolve().parent
LEFT, RIGHT, CENTER = 0, 1, 2
TOP, VCENTER, BOTTOM = 0, 1, 2
NO_ELLIPSIS, PATH, END = 0, 1, 2


def caption_input(caption, *, wrap=False, align=LEFT, text3d=False, disabled=False,
                  ellipsis=NO_ELLIPSIS, bevel=False, inner=0, width=200, autosize=False,
                  layout=TOP, height=64, params=0, strings=False, noaccel=False, font=0,
                  astext=False, literal=False):
    """The six setting bytes of caption_fuzz.cpp followed by the caption."""
    b0 = (wrap | align << 1 | text3d << 3 | disabled << 4 | ellipsis << 5 | bevel << 7)
    b3 = autosize | layout << 1 | min(height // 16, 31) << 3
    b4 = params | strings << 2 | noaccel << 3 | font << 4
    b5 = astext | literal << 1
    head = bytes([b0, inner, min(width // 4, 255), b3, b4, b5])
    return head + (caption.encode() if isinstance(caption, str) else caption)


def qstring_input(text, pattern=b"", end=b"", new=b"", *, exact=False, replace_all=False,
                  with_end=False, start=1, index=1):
    """The six header bytes of qstring_fuzz.cpp, the three pieces and the text."""
    as_bytes = [p.encode() if isinstance(p, str) else p for p in (pattern, end, new, text)]
    pattern, end, new, text = as_bytes
    flags = exact | replace_all << 1 | with_end << 2
    head = bytes([flags, start & 0xFF, index, len(pattern), len(end), len(new)])
    return head + pattern + end + new + text


def read_samples():
    """The sample captions of tests/support/samples.h by name: a list for each
    std::vector<std::string>, a text for each std::string."""
    source = (HERE.parent / "tests" / "support" / "samples.h").read_text()
    literal = r'"(?:[^"\\]|\\.)*"'
    samples = {}
    for kind, name, body in re.findall(
            r"inline const std::(vector<std::string>|string) (\w+) =(.*?);\n", source, re.S):
        items = [[]]
        for token in re.findall(literal + "|,", body):
            if token == ",":
                items.append([])
            else:
                items[-1].append(token[1:-1].encode().decode("unicode_escape"))
        texts = ["".join(parts) for parts in items if parts]
        samples[name] = texts if kind.startswith("vector") else texts[0]
    return samples


SAMPLES = read_samples()


def sample_d():
    """Both combo boxes' items: cb1's, then cb2's two that end with "; " as well."""
    items = SAMPLES["ComboItems"]
    return items + [items[3] + "; ", items[5] + "; "]


def caption_seeds():
    demo = dict(wrap=True, inner=3, params=1)
    sample_a, sample_b, sample_c = ("\r\n".join(SAMPLES[name])
                                    for name in ("Anchors", "Formats", "Info"))
    yield caption_input(sample_a, align=CENTER, layout=VCENTER, bevel=True, width=521,
                        height=281, strings=True, **demo)
    yield caption_input(sample_a, align=CENTER, width=521, height=281, strings=True,
                        text3d=True, **demo)
    yield caption_input(sample_a, width=300, height=281, strings=True, disabled=True, **demo)
    yield caption_input(sample_a, align=RIGHT, autosize=True, strings=True, params=3)
    yield caption_input(sample_b, align=CENTER, layout=VCENTER, width=512, height=50,
                        strings=True, **demo)
    yield caption_input(sample_c, bevel=True, width=515, height=80, strings=True, **demo)
    yield caption_input(sample_c, align=RIGHT, width=120, height=400, strings=True, **demo)
    for item in sample_d():
        yield caption_input(item, width=361, height=21)
        yield caption_input(item, wrap=True, align=CENTER, width=361, height=200, inner=2)
    yield caption_input(SAMPLES["EndEllipsis"], ellipsis=END, bevel=True, width=515, height=17,
                        layout=VCENTER)
    yield caption_input(SAMPLES["Path"], ellipsis=PATH, bevel=True, width=515, height=17)

    malformed = [
        "<A", "<COLOR=", "<A HREF=", "</A></A>", "<A", "text <A HREF=x", "<A>empty</A>",
        "<A NAME=outer>a <A HREF=inner>b</A> c</A> d", "<A NAME=x>open to the end",
        "<VAR>", "<VAR>p1", "</VAR><VAR>", "<VAR><VAR>x</VAR></VAR>", "<VAR></VAR>",
        "<VAR> spaced </VAR> <VAR>B</VAR>bold?", "<COLOR=#>x", "<COLOR=#GGGGGG>x",
        "<COLOR=#FFFFFFFFFFFF>x", "<COLOR=#FF>blue</COLOR>", "<COLOR=Nope>x", "<COLOR= Red>x",
        "<COLOR=clRed>x", "<B", "<", ">", "<>", "<<B>>", "<Q>plain</Q>", "<a href=lower>x</a>",
        "<Apple>fruit", "<BR>", "<BR><BR><BR>a", "a<BR>", "<TAB><TAB>x<TAB>", "&", "&&", "a&b",
        "\r\n\r\n", "\n\n\nx", "\r\rx\r\r\ry", "<B><I><U>deep</B></I></U></U>",
        "<A HREF=a=b=c>query</A>", "<A =value>no name</A>", "<A NAME=>no value</A>",
        "<BIG>" * 60 + "huge</BIG>", "<SMALL>" * 60 + "tiny</SMALL>",
        "<A HREF=x>" + "link " * 60 + "</A>",
    ]
    for i, caption in enumerate(malformed):
        yield caption_input(caption, wrap=i % 2 == 0, align=i % 3, width=40 + 37 * (i % 7),
                            inner=i % 4, params=i % 4, text3d=i % 5 == 0)
    yield caption_input("<A NAME=x>" + "w" * 80 + "</A>", wrap=True, width=60, height=400)
    yield caption_input("<B>x</B>", wrap=True, width=0, height=0, inner=200)
    yield caption_input("<B>narrow</B>", wrap=True, width=4, height=100, inner=255,
                        align=CENTER)
    yield caption_input("plain caption", width=8, height=8, inner=255, bevel=True)

    lines = "\r\n".join(f"line {n} <B>b</B> <A NAME=n{n}>a</A>" for n in range(1000))
    yield caption_input(lines, strings=True, wrap=True, width=300, height=496)
    yield caption_input("\n".join(f"{n}" for n in range(1000)), autosize=True)
    yield caption_input("<B>" + "x" * 5000, wrap=True, width=300, height=200)
    yield caption_input("y" * 3000, wrap=True, width=100, height=200, text3d=True)
    yield caption_input("<I>" + " ".join(["word"] * 800), wrap=True, width=250, height=496)
    # Large fonts and long runs (beyond the 4 KB that short inputs reach).
    yield caption_input("<BIG>" * 100 + "W" * 5000, font=15, autosize=True)
    yield caption_input("<B>" + "long run " * 2500, wrap=True, font=12, width=1000,
                        height=496)
    yield caption_input("\r\n".join(["<BIG>line"] * 400), font=13, autosize=True, params=1)

    yield caption_input("Grüße <B>Ünïcödé</B> Ελληνικά <A NAME=ru>Кириллица</A> 日本語 😀",
                        wrap=True, width=120, height=200)
    yield caption_input("<B>" + "ж" * 200 + "</B>" + "😀" * 100, wrap=True, width=80,
                        height=300)
    yield caption_input(b"\xff\xfe<B>\xc3</B>\xe2\x82<A NAME=\xf0\x9f>\x80\x80</A>\xc3",
                        wrap=True, width=60)
    yield caption_input(b"<U>" + b"\xe2\x82\xac" * 50 + b"\xe2\x82", wrap=True, width=30)
    # Right-to-left and mixed lines: runs reordered, links and the ellipsis among them.
    yield caption_input("abc <B>שלום</B> (עולם <A NAME=x>123 טוב</A>) def مرحبا ١٢٣",
                        wrap=True, width=90, align=RIGHT)
    yield caption_input("\u202Eשל<I>ום\u202C abc\u200F <A HREF=x>بالعالم</A>" * 5, wrap=False,
                        width=70, height=40, text3d=True)

    # Tag arguments: values up to the ">" with "=" inside, quotes, literal markers.
    arguments = [
        "<A HREF=https://example.com/?a=1&b=2>query</A>", '<A HREF="https://a.b/?x=1">quoted</A>',
        '<A HREF="">empty quotes</A>', '<A HREF=">half</A>', "<A HREF=x<GT>y<LT>z>marked</A>",
        "<A NAME=<LT>>lt</A>", "<COLOR=<LT>Red<GT>>x", "<A HREF=a<GT>",
    ]
    for i, caption in enumerate(arguments):
        yield caption_input(caption, wrap=i % 2 == 0, width=80 + 40 * (i % 4))
    # The literal form: markers written by hand, whole captions and parameter values as text.
    literals = [
        "<LT>B>not bold<LT>/B>", "<lt><gt><amp> <LT <GT <AMP", "a <LT>A HREF=x<GT>b", "x&y<AMP>z",
        "<B>bold</B> <A HREF=x>link</A> <VAR>p1</VAR>",
    ]
    for i, caption in enumerate(literals):
        yield caption_input(caption, wrap=True, width=120, literal=i >= 3, params=2 + i % 2)
    yield caption_input("Hello <VAR>who</VAR>!", params=3, astext=True, wrap=True, width=150)
    yield caption_input("<A HREF=<VAR>u</VAR>>go</A>", params=2, astext=True)


def qstring_seeds():
    yield qstring_input("abcb", "b", exact=True, start=3)
    yield qstring_input("abcb", "b", exact=True, start=0)
    yield qstring_input("abcb", "b", exact=True, start=-5)
    yield qstring_input("abcb", "b", exact=True, start=5)
    yield qstring_input("abc", "B")
    yield qstring_input("abc", "B", exact=True)
    yield qstring_input("", "x")
    for index in (0, 1, 2, 3, 4):
        yield qstring_input("a;b;c", ";", index=index)
    yield qstring_input("a;;c", ";", index=2)
    yield qstring_input(" \t\r\n", ";", index=1)
    yield qstring_input("  x", ";", index=1)
    yield qstring_input(" NAME", "=", index=2)
    yield qstring_input("This is the last line and has parameter p1: <VAR>p1</VAR>.", "<VAR>",
                        "</VAR>", "PARAM", with_end=True)
    yield qstring_input("</VAR> before <VAR>", "<VAR>", "</VAR>")
    yield qstring_input("aabb", "ab", exact=True)
    yield qstring_input("aXa", "a", new="aa", exact=True, replace_all=True)
    yield qstring_input("aXa", "a", new="aa", exact=True)
    yield qstring_input("\r\r\r", "\r\r", new="\r \r", replace_all=True)
    yield qstring_input("x<tab>y<TaB>z", "<TAB>", new="\t", replace_all=True)
    marked = "1<VAR>a</VAR>2<VAR>b</VAR>3"
    yield qstring_input(marked, "<VAR>", "</VAR>", "X", with_end=True)
    yield qstring_input(marked, "<VAR>", "</VAR>", "X", with_end=True, replace_all=True)
    yield qstring_input(marked, "<VAR>", "</VAR>", "X")
    yield qstring_input(marked, "<VAR>", "</VAR>", "X", replace_all=True)
    yield qstring_input("<var>a</VAR><VaR>b", "<VAR>", "</VAR>", "", with_end=True,
                        replace_all=True)
    yield qstring_input("Grüße GRÜSSE grüße", "ÜSSE", new="u", replace_all=True)
    yield qstring_input("ÿŸÿ éÉ ѐЀ", "Ÿ", new="y", replace_all=True)
    yield qstring_input(b"\xd1\x90\xd1", b"\xd1", new=b"\xd0", replace_all=True)
    yield qstring_input(b"\xff\xc3\xa9\xc3", b"\xa9", end=b"\xc3", new=b"\xc3",
                        replace_all=True, with_end=True)
    yield qstring_input("a" * 2000, "a", new="", replace_all=True)
    yield qstring_input("ab" * 1000, "ab", new="abab", replace_all=True, exact=True)
    yield qstring_input("<" * 500 + ">" * 500, "<", ">", "<>", replace_all=True)


def strtoint_seeds():
    texts = ["0", "42", "+42", "-42", "-0", "007", " 42", "   -7", "2147483647", "-2147483648",
             "0000000000002147483647", "$FF", "$ff", "x10", "X10", "0x7FFFFFFF", "0XffffFFFF",
             "$FFFFFFFF", "$000000000001", "", " ", "42 ", "4 2", "\t42", "42\n", "- 5", "+",
             "-", "+-5", "12abc", "2147483648", "-2147483649", "99999999999999999999", "$",
             "0x", "x", "$ 1", "-$10", "+0x10", "$100000000", "$FFFFFFFFF", "$G", "0x1G",
             "1.5", "1e3", "0b101", "\u0663"]
    for text in texts:
        yield text.encode()


def write(folder, inputs):
    target = HERE / "corpus" / folder
    target.mkdir(parents=True, exist_ok=True)
    for old in target.glob("seed-*"):
        old.unlink()
    for data in inputs:
        (target / ("seed-" + hashlib.sha1(data).hexdigest()[:16])).write_bytes(data)


if __name__ == "__main__":
    write("caption", caption_seeds())
    write("qstring", qstring_seeds())
    write("strtoint", strtoint_seeds())
