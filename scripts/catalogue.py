#!/usr/bin/env python3
"""Helps with the catalogues in translations/ (Qt Linguist .ts files).

  scripts/catalogue.py status FILE.ts...
      lists each catalogue's unfinished and obsolete texts.
  scripts/catalogue.py same-as-source FILE.ts
      fills every unfinished text with its source text: for the catalogue of
      a program's own language, whose texts are the code's.
  scripts/catalogue.py from-comment FILE.ts
      fills every unfinished text with its comment: the library's bilingual
      texts carry their Czech form as the comment.
  scripts/catalogue.py drop-obsolete FILE.ts
      deletes the texts that are no longer in the code.

A new text gets into the catalogues with the build target
fractals_update_translations (lupdate); a translator then finishes them in
Qt Linguist or any editor.  Plural forms (numerus) are left to the
translator.
"""
import re
import sys
import xml.etree.ElementTree as ET


def load(path):
    tree = ET.parse(path)
    return tree


def save(tree, path):
    root = tree.getroot()
    ET.indent(tree, space="    ")
    body = ET.tostring(root, encoding="unicode")
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(body)
        out.write("\n")


def messages(tree):
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def status(paths):
    bad = 0
    for path in paths:
        for context, message in messages(load(path)):
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("unfinished", "obsolete", "vanished"):
                bad += 1
                print(f"{path}: {kind}: [{context}] {message.findtext('source')!r}")
    return 1 if bad else 0


def fill(path, pick):
    tree = load(path)
    filled = 0
    for _, message in messages(tree):
        translation = message.find("translation")
        if translation.get("type") != "unfinished":
            continue
        if message.get("numerus") == "yes":
            continue
        text = pick(message)
        if text is None:
            continue
        translation.text = text
        del translation.attrib["type"]
        filled += 1
    save(tree, path)
    print(f"{path}: {filled} text(s) filled")
    return 0


def drop_obsolete(path):
    tree = load(path)
    dropped = 0
    for context in list(tree.getroot().iter("context")):
        for message in list(context.findall("message")):
            if message.find("translation").get("type") in ("obsolete", "vanished"):
                context.remove(message)
                dropped += 1
    for context in list(tree.getroot().findall("context")):
        if context.find("message") is None:
            tree.getroot().remove(context)
    save(tree, path)
    print(f"{path}: {dropped} text(s) dropped")
    return 0


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    command, paths = argv[1], argv[2:]
    if command == "status":
        return status(paths)
    if command == "same-as-source":
        return max(fill(p, lambda m: m.findtext("source")) for p in paths)
    if command == "from-comment":
        return max(fill(p, lambda m: m.findtext("comment")) for p in paths)
    if command == "drop-obsolete":
        return max(drop_obsolete(p) for p in paths)
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
