#!/usr/bin/env python3
"""The catalogues (Qt Linguist .ts files) for the pages, as JSON.

    catalogue_json.py convert CATALOGUE.ts OUTPUT.json
    catalogue_json.py embed PAGE.html CATALOGUE.json...

convert writes one catalogue as
    {"language": CODE, "contexts": {CONTEXT: {KEY: TRANSLATION}}}
where CODE comes from the file's name (NAME_CODE.ts, as the desktop finds
its catalogues), KEY is the source text, followed by U+0004 and the comment
when the text has one, and TRANSLATION is the text or, for a text with
plural forms, the list of its forms in the language's order.  Texts without
a finished translation are left out: the page then shows the source.

embed puts the given catalogues into a page built by inline_page.py, as
    <script type="application/json" id="catalogues" data-context="NAME page">
    {CODE: {CONTEXT: {KEY: ...}}}</script>
just before </head>: every language of the given files, the contexts of
all catalogues of one language together, and the context of the page's
HTML texts (NAME is the page's base name); common.js reads it.
"""
import html
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

COMMENT_SEPARATOR = "\u0004"
UNFINISHED = ("unfinished", "obsolete", "vanished")


class Problem(Exception):
    pass


def language_of(path):
    """The language code of NAME_CODE.ts or NAME_CODE.json ("cs", "pt_BR")."""
    base = os.path.splitext(os.path.basename(path))[0]
    name, sep, code = base.partition("_")
    if not sep or not name or not re.fullmatch(r"[A-Za-z]{2,3}(_[A-Za-z0-9]+)?", code):
        raise Problem(f"{path}: the name is not CATALOGUE_LANGUAGE")
    return code


def key_of(source, comment):
    return source + COMMENT_SEPARATOR + comment if comment else source


def convert(ts_path):
    try:
        root = ET.parse(ts_path).getroot()
    except ET.ParseError as error:
        raise Problem(f"{ts_path}: {error}")
    if root.tag != "TS":
        raise Problem(f"{ts_path}: not a Qt Linguist catalogue")
    contexts = {}
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        texts = contexts.setdefault(name, {})
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            if source is None or translation is None or translation.get("type") in UNFINISHED:
                continue
            key = key_of(source, message.findtext("comment") or "")
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if not forms or not any(forms):
                    continue
                texts[key] = forms
            elif translation.text:
                texts[key] = translation.text
        if not texts:
            del contexts[name]
    return {"language": language_of(ts_path), "contexts": contexts}


def merged(json_paths):
    """{CODE: {CONTEXT: {KEY: ...}}} of the given converted catalogues; the
    first catalogue that has a text gives it."""
    languages = {}
    for path in json_paths:
        with open(path, encoding="utf-8") as f:
            catalogue = json.load(f)
        code = catalogue.get("language")
        if not isinstance(code, str) or not isinstance(catalogue.get("contexts"), dict):
            raise Problem(f"{path}: not a converted catalogue")
        contexts = languages.setdefault(code, {})
        for context, texts in catalogue["contexts"].items():
            into = contexts.setdefault(context, {})
            for key, value in texts.items():
                into.setdefault(key, value)
    return languages


def script_json(value):
    """JSON that may stand inside a <script> element: "</" and "<!--" never
    appear in it (both are written with an escaped "<")."""
    text = json.dumps(value, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
    return text.replace("<", "\\u003c")


def embed(page_path, json_paths):
    with open(page_path, encoding="utf-8") as f:
        page = f.read()
    at = page.lower().find("</head>")
    if at < 0:
        raise Problem(f"{page_path}: no </head> to put the catalogues before")
    context = os.path.splitext(os.path.basename(page_path))[0] + " page"
    block = (f'<script type="application/json" id="catalogues" data-context="{html.escape(context)}">'
             f'{script_json(merged(json_paths))}</script>\n')
    with open(page_path, "w", encoding="utf-8") as f:
        f.write(page[:at] + block + page[at:])


def main(argv):
    try:
        if len(argv) == 4 and argv[1] == "convert":
            catalogue = convert(argv[2])
            with open(argv[3], "w", encoding="utf-8") as f:
                json.dump(catalogue, f, ensure_ascii=False, sort_keys=True, indent=1)
                f.write("\n")
        elif len(argv) >= 3 and argv[1] == "embed":
            embed(argv[2], argv[3:])
        else:
            raise SystemExit(__doc__)
    except Problem as problem:
        raise SystemExit(str(problem))


if __name__ == "__main__":
    main(sys.argv)
