#!/usr/bin/env python3
"""Packs the site's pages into one zip archive, all in one folder:

    pack_site.py SITE_FOLDER ARCHIVE FOLDER_NAME

Unpacked anywhere, FOLDER_NAME/index.html opens the suite from disk.
"""
import os
import sys
import zipfile


def pack(site, archive, folder):
    pages = sorted(p for p in os.listdir(site) if p.endswith(".html"))
    if "index.html" not in pages:
        raise SystemExit(f"{site}: no index.html; build the whole site first")
    partial = archive + ".part"
    with zipfile.ZipFile(partial, "w", zipfile.ZIP_DEFLATED) as z:
        for page in pages:
            z.write(os.path.join(site, page), f"{folder}/{page}")
    os.replace(partial, archive)
    return pages


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    pack(*sys.argv[1:])
