#!/usr/bin/env python3
"""Makes one self-contained HTML file from a page template.

    inline_page.py TEMPLATE OUTPUT NAME=FILE...

Every `<!-- inline NAME -->` line of the template is replaced by the file
given for NAME: a .js file inside a <script>, a .css file inside a
<style>, an .svg or .png picture as an <img> whose address holds the
picture itself.  A page made so needs nothing beside it: opened from disk
(file://) a browser may fetch neither a module nor a .wasm file.
"""
import re
import sys


def embed(name, path):
    if path.endswith((".svg", ".png")):
        import base64
        kind = "image/svg+xml" if path.endswith(".svg") else "image/png"
        with open(path, "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        return f'<img class="icon" alt="" width="64" height="64" src="data:{kind};base64,{data}">'
    with open(path, encoding="utf-8") as f:
        text = f.read()
    if path.endswith(".css"):
        # A style element ends at the first "</style".
        return "<style>\n" + re.sub(r"</(style)", r"<\\/\1", text, flags=re.I) + "\n</style>"
    if path.endswith(".js"):
        # A script element ends at the first "</script"; "<!--" inside a
        # script changes how the browser reads the rest.
        text = re.sub(r"</(script)", r"<\\/\1", text, flags=re.I).replace("<!--", "<\\!--")
        return "<script>\n" + text + "\n</script>"
    raise SystemExit(f"{name}: {path} is not .js, .css, .svg or .png")


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    template, output, pairs = argv[1], argv[2], argv[3:]
    files = {}
    for pair in pairs:
        name, _, path = pair.partition("=")
        if not name or not path:
            raise SystemExit(f"not NAME=FILE: {pair}")
        files[name] = path
    with open(template, encoding="utf-8") as f:
        lines = f.read().splitlines(keepends=True)
    used = set()
    out = []
    for line in lines:
        m = re.fullmatch(r"\s*<!-- inline (\S+) -->\s*", line)
        if not m:
            out.append(line)
            continue
        name = m.group(1)
        if name not in files:
            raise SystemExit(f"{template}: nothing given for 'inline {name}'")
        used.add(name)
        out.append(embed(name, files[name]) + "\n")
    unused = set(files) - used
    if unused:
        raise SystemExit(f"{template}: no place for {', '.join(sorted(unused))}")
    with open(output, "w", encoding="utf-8") as f:
        f.writelines(out)


if __name__ == "__main__":
    main(sys.argv)
