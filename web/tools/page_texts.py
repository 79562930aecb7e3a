#!/usr/bin/env python3
"""Gathers the texts a person reads on a page, for the catalogues' lupdate.

    page_texts.py SOURCE OUTPUT.js

SOURCE is a page's HTML or a script:
  - from HTML: the whole text of every element that carries `data-tr`
    (its text content, runs of white space made one space, trimmed; a value
    given to data-tr is the text's comment, which tells two equal texts
    apart) and the attributes title, aria-label, placeholder and alt of
    every element (white space collapsed alike), in the context
    "NAME page", NAME being the file's base name ("growthplot page");
  - from a script: every qsTranslate(context, source[, comment[, n]]) and
    QT_TRANSLATE_NOOP(context, source[, comment]) whose context, source and
    comment are string literals (or literals joined by +).
OUTPUT gets one qsTranslate line per text, which lupdate reads as it reads
any script (its own reader stops at syntax it does not know, such as async
functions, so the pages' scripts go through this one).  common.js finds the
same texts in the document at run time by the same rules.
"""
import html.parser
import json
import os
import re
import sys

TRANSLATED_ATTRIBUTES = ("title", "aria-label", "placeholder", "alt")
# HTML's white space (a no-break space is text, not space).
SPACE = re.compile(r"[ \t\n\r\f]+")
# Elements without an end tag.
VOID = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "source", "track", "wbr"}


class Problem(Exception):
    pass


def collapse(text):
    return SPACE.sub(" ", text).strip(" ")


class HtmlTexts(html.parser.HTMLParser):
    """The texts of one HTML file as (source, comment, line) in document order."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.texts = []
        # The data-tr elements open here: [tag, comment, pieces, same tags opened inside, line].
        self.open = []

    def handle_starttag(self, tag, attrs):
        line = self.getpos()[0]
        values = dict(attrs)
        for name in TRANSLATED_ATTRIBUTES:
            value = values.get(name)
            if value is not None and collapse(value):
                self.texts.append((collapse(value), "", line))
        for entry in self.open:
            if entry[0] == tag and tag not in VOID:
                entry[3] += 1
        if "data-tr" in values:
            if tag in VOID:
                raise Problem(f"line {line}: <{tag}> has no text for data-tr")
            self.open.append([tag, values["data-tr"] or "", [], 0, line])

    def handle_startendtag(self, tag, attrs):
        # <x/>: the attributes count, there is no text.
        values = dict(attrs)
        if "data-tr" in values:
            raise Problem(f"line {self.getpos()[0]}: <{tag}/> has no text for data-tr")
        self.handle_starttag(tag, [(n, v) for n, v in attrs])
        for entry in self.open:
            if entry[0] == tag and tag not in VOID:
                entry[3] -= 1

    def handle_endtag(self, tag):
        if self.open and self.open[-1][0] == tag and self.open[-1][3] == 0:
            _, comment, pieces, _, line = self.open.pop()
            text = collapse("".join(pieces))
            if not text:
                raise Problem(f"line {line}: the data-tr element <{tag}> has no text")
            self.texts.append((text, comment, line))
        for entry in self.open:
            if entry[0] == tag and entry[3] > 0:
                entry[3] -= 1

    def handle_data(self, data):
        for entry in self.open:
            entry[2].append(data)

    def close(self):
        super().close()
        if self.open:
            tag, _, _, _, line = self.open[-1]
            raise Problem(f"line {line}: the data-tr element <{tag}> is never closed")


def html_texts(text, context):
    parser = HtmlTexts()
    parser.feed(text)
    parser.close()
    return [(context, source, comment, None, line) for source, comment, line in parser.texts]


# ---------------------------------------------------------------- scripts

def skip_blank(text, at):
    """The position after white space and comments from at."""
    while at < len(text):
        if text[at].isspace():
            at += 1
        elif text.startswith("//", at):
            end = text.find("\n", at)
            at = len(text) if end < 0 else end + 1
        elif text.startswith("/*", at):
            end = text.find("*/", at + 2)
            if end < 0:
                return len(text)
            at = end + 2
        else:
            break
    return at


ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "b": "\b", "f": "\f", "v": "\v", "0": "\0",
           "'": "'", '"': '"', "\\": "\\", "`": "`", "\n": ""}


def string_literal(text, at):
    """(value, end) of the string literal at `at`, or None when there is none
    (or it is a template with substitutions)."""
    if at >= len(text) or text[at] not in "'\"`":
        return None
    quote = text[at]
    value = []
    i = at + 1
    while i < len(text):
        c = text[i]
        if c == quote:
            return "".join(value), i + 1
        if c == "\\":
            nxt = text[i + 1:i + 2]
            if nxt == "u":
                m = re.match(r"u\{([0-9a-fA-F]+)\}|u([0-9a-fA-F]{4})", text[i + 1:])
                if not m:
                    return None
                value.append(chr(int(m.group(1) or m.group(2), 16)))
                i += 1 + len(m.group(0))
                continue
            if nxt == "x" and re.fullmatch(r"[0-9a-fA-F]{2}", text[i + 2:i + 4]):
                value.append(chr(int(text[i + 2:i + 4], 16)))
                i += 4
                continue
            value.append(ESCAPES.get(nxt, nxt))
            i += 2
            continue
        if quote == "`" and text.startswith("${", i):
            return None
        if c == "\n" and quote != "`":
            return None
        value.append(c)
        i += 1
    return None


def joined_literal(text, at):
    """(value, end) of a string literal at `at`, or of literals joined by +
    ('a ' + 'b'), or None."""
    literal = string_literal(text, at)
    if literal is None:
        return None
    value, at = literal
    while True:
        after = skip_blank(text, at)
        if text[after:after + 1] != "+":
            return value, at
        following = string_literal(text, skip_blank(text, after + 1))
        if following is None:
            return None  # a literal joined to something else is no literal
        value += following[0]
        at = following[1]


def call_arguments(text, at):
    """The string literals that open a call's argument list at `at` (just
    after the parenthesis), and whether more arguments follow."""
    literals = []
    while True:
        at = skip_blank(text, at)
        literal = joined_literal(text, at)
        if literal is None:
            # null or undefined for an absent comment.
            m = re.match(r"(null|undefined)\b", text[at:])
            if m and len(literals) == 2:
                literals.append("")
                at += len(m.group(0))
            else:
                return literals, text[at:at + 1] != ")"
        else:
            literals.append(literal[0])
            at = literal[1]
        at = skip_blank(text, at)
        if text[at:at + 1] == ")":
            return literals, False
        if text[at:at + 1] != ",":
            return literals, True
        at += 1
        if len(literals) == 3:
            return literals, skip_blank(text, at) < len(text) and text[skip_blank(text, at)] != ")"


def line_of(text, at):
    return text.count("\n", 0, at) + 1


def script_texts(text, path):
    found = []
    for m in re.finditer(r"(?<![\w$.])(qsTranslate|QT_TRANSLATE_NOOP)\s*\(", text):
        before = text[max(0, m.start() - 40):m.start()]
        if re.search(r"function\s*$", before):
            continue  # the definition itself
        literals, more = call_arguments(text, m.end())
        line = line_of(text, m.start())
        if len(literals) < 2:
            print(f"{path}:{line}: warning: {m.group(1)} without a literal context and text is not in the "
                  "catalogue", file=sys.stderr)
            continue
        context, source = literals[0], literals[1]
        comment = literals[2] if len(literals) > 2 else ""
        plural = m.group(1) == "qsTranslate" and len(literals) >= 3 and more
        found.append((context, source, comment, "n" if plural else None, line))
    return found


# ---------------------------------------------------------------- output

def js_string(text, where):
    if "\\" in text:
        # lupdate reads a backslash in a script's string wrongly.
        raise Problem(f"{where}: a text with a backslash cannot go into the catalogue: {text!r}")
    return json.dumps(text, ensure_ascii=False)


def lines_for(texts, path):
    out = []
    for context, source, comment, plural, line in texts:
        where = f"{path}:{line}"
        args = [js_string(context, where), js_string(source, where)]
        if comment or plural:
            args.append(js_string(comment, where))
        if plural:
            args.append(plural)
        out.append(f"qsTranslate({', '.join(args)});  // {os.path.basename(path)}:{line}\n")
    return out


def page_context(path):
    return os.path.splitext(os.path.basename(path))[0] + " page"


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    source, output = argv[1], argv[2]
    with open(source, encoding="utf-8") as f:
        text = f.read()
    try:
        if source.endswith((".html", ".htm")):
            texts = html_texts(text, page_context(source))
        else:
            texts = script_texts(text, source)
        lines = lines_for(texts, source)
    except Problem as problem:
        raise SystemExit(f"{source}: {problem}")
    with open(output, "w", encoding="utf-8") as f:
        f.write(f"// The texts of {os.path.basename(source)}, made by page_texts.py for lupdate.\n")
        f.writelines(lines)


if __name__ == "__main__":
    main(sys.argv)
