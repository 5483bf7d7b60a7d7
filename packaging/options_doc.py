#!/usr/bin/env python3
"""The README's options list, between <!-- options:begin --> and <!-- options:end -->, as
the text `shiftline --help` prints (a C++ raw string to include) and as the man page.

    options_doc.py README.md [--help-text OUT.inc] [--man OUT.6[.gz] --version V]

The list is a little Markdown: one code block (the usage), paragraphs, lines of their own that
end in a colon (headings), and bullets with indented continuation lines; a bullet that opens
with `option`: describes that option. Inline `code` and **bold** are the only marks."""

import argparse
import gzip
import os
import re
import sys
import textwrap

BEGIN = "<!-- options:begin -->"
END = "<!-- options:end -->"
CODE = re.compile(r"`([^`]*)`")
BOLD = re.compile(r"\*\*([^*]*)\*\*")
OPTION_BULLET = re.compile(r"^`([^`]*)`: (.*)$", re.S)


def fail(message):
    sys.exit("options_doc.py: " + message)


def read_section(readme):
    lines = readme.splitlines()
    if BEGIN not in lines or END not in lines:
        fail("README.md has no %s ... %s section" % (BEGIN, END))
    return lines[lines.index(BEGIN) + 1 : lines.index(END)]


def first_paragraph(readme):
    """The README's opening paragraph, below its title."""
    paragraph = []
    for line in readme.splitlines()[1:]:
        if line.strip():
            paragraph.append(line.strip())
        elif paragraph:
            break
    return " ".join(paragraph)


def blocks(lines):
    """("usage", lines), ("heading", text), ("bullet", text) and ("text", text), in order."""
    out, i = [], 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("```"):
            end = lines.index("```", i + 1)
            out.append(("usage", lines[i + 1 : end]))
            i = end + 1
        elif line.startswith("- "):
            text = [line[2:]]
            i += 1
            while i < len(lines) and lines[i].startswith("  ") and lines[i].strip():
                text.append(lines[i].strip())
                i += 1
            out.append(("bullet", "\n".join(text)))
        elif line.strip():
            text = []
            while i < len(lines) and lines[i].strip() and not lines[i].startswith(("- ", "```")):
                text.append(lines[i].strip())
                i += 1
            joined = "\n".join(text)
            out.append(("heading", joined[:-1]) if len(text) == 1 and joined.endswith(":") else ("text", joined))
        else:
            i += 1
    return out


def plain(text):
    return BOLD.sub(r"\1", CODE.sub(r"\1", text))


def wrap(text, indent, width=88):
    # Long words (the JSON summary, paths) stay whole; dashes never end a line.
    return textwrap.fill(" ".join(text.split()), width=width, initial_indent=indent, subsequent_indent=indent,
                         break_long_words=False, break_on_hyphens=False).split("\n")


def help_text(section):
    """The section as it reads on a terminal: the marks dropped, an option on a line of its
    own with its description below, everything wrapped again."""
    out = []
    for kind, body in blocks(section):
        if kind == "usage":
            out.extend(body)
        elif kind == "heading":
            out.append(body + ":")
        elif kind == "bullet":
            option = OPTION_BULLET.match(body)
            if option:
                out.append("  " + plain(option.group(1)))
                out.extend(wrap(plain(option.group(2)), " " * 6))
            else:
                lines = wrap(plain(body), " " * 4)
                out.extend(["  - " + lines[0][4:]] + lines[1:])
        else:
            out.extend(wrap(plain(body), ""))
        out.append("")
    return "\n".join(out).rstrip("\n") + "\n"


def roff_escape(text):
    return text.replace("\\", "\\e")


def roff_inline(text):
    """Markdown marks as roff fonts; the dashes of code (options) as real minus signs, and a
    place to break after each comma of code, so a long one (the JSON summary) never leaves a
    line troff cannot fill."""
    text = roff_escape(text)
    text = CODE.sub(lambda m: "\\fB" + m.group(1).replace("-", "\\-").replace(",", ",\\:") + "\\fR", text)
    text = BOLD.sub(r"\\fB\1\\fR", text)
    return "\n".join("\\&" + line if line.startswith((".", "'")) else line for line in text.split("\n"))


def man_page(section, version, description):
    out = [
        '.TH SHIFTLINE 6 "" "Shiftline %s" "Games"' % version,
        ".SH NAME",
        "shiftline \\- a drag race, one level at a time",
        ".SH SYNOPSIS",
    ]
    parts = blocks(section)
    usage = [body for kind, body in parts if kind == "usage"]
    if len(usage) != 1:
        fail("the options list needs exactly one code block, the usage")
    out.append(".nf")
    for line in usage[0]:
        # The usage lines line up under "Usage: ", which the synopsis drops.
        line = line[len("Usage: "):] if line.startswith("Usage: ") else line[len("Usage: "):].rstrip()
        out.append(roff_escape(line).replace("-", "\\-").replace("shiftline", "\\fBshiftline\\fR", 1))
    out.append(".fi")
    out += [".SH DESCRIPTION", roff_inline(description)]
    for kind, body in parts:
        if kind == "heading":
            out.append('.SH "%s"' % body.upper())
        elif kind == "bullet":
            option = OPTION_BULLET.match(body)
            if option:
                out += [".TP", "\\fB" + roff_escape(option.group(1)).replace("-", "\\-") + "\\fR",
                        roff_inline(option.group(2))]
            else:
                out += [".IP \\(bu 2", roff_inline(body)]
        elif kind == "text":
            out += [".PP", roff_inline(body)]
    return "\n".join(out) + "\n"


def write(path, text):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    data = text.encode("utf-8")
    if path.endswith(".gz"):
        # No name and no time stamp in the header, so the same text gives the same bytes.
        with open(path, "wb") as raw, gzip.GzipFile(filename="", mode="wb", fileobj=raw, mtime=0) as out:
            out.write(data)
    else:
        with open(path, "wb") as out:
            out.write(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("readme")
    parser.add_argument("--help-text")
    parser.add_argument("--man")
    parser.add_argument("--version")
    args = parser.parse_args()
    with open(args.readme, encoding="utf-8") as f:
        readme = f.read()
    section = read_section(readme)
    if args.help_text:
        text = help_text(section)
        if ")shiftline\"" in text:
            fail("the options list holds the raw string's end mark")
        write(args.help_text, '// Made from README.md by packaging/options_doc.py.\nR"shiftline(' + text + ')shiftline"\n')
    if args.man:
        if not args.version:
            fail("--man needs --version")
        write(args.man, man_page(section, args.version, first_paragraph(readme)))


if __name__ == "__main__":
    main()
