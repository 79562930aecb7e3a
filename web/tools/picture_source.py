#!/usr/bin/env python3
"""Writes a 24-bit BMP as C++ source: its size and its pixels as runs, so
that a page can carry a picture drawn at build time without a file.

    picture_source.py PICTURE.bmp OUTPUT.cpp NAMESPACE

The source defines, in NAMESPACE, Width, Height and Runs: the pixels row by
row from the top, as runs of four bytes: a count (1 to 255) and the
colour's blue, green and red.
"""
import struct
import sys


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise SystemExit(f"{path}: not a BMP file")
    offset, = struct.unpack_from("<I", data, 10)
    width, height, planes, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits != 24 or compression != 0 or planes != 1 or width <= 0 or height == 0:
        raise SystemExit(f"{path}: a 24-bit uncompressed BMP is read here")
    stride = (3 * width + 3) & ~3
    rows = []
    for y in range(abs(height)):
        stored = abs(height) - 1 - y if height > 0 else y
        start = offset + stored * stride
        rows.append(data[start:start + 3 * width])
    return width, abs(height), b"".join(rows)


def runs(pixels):
    out = bytearray()
    i = 0
    while i < len(pixels):
        colour = pixels[i:i + 3]
        n = 1
        while n < 255 and pixels[i + 3 * n:i + 3 * n + 3] == colour:
            n += 1
        out.append(n)
        out += colour
        i += 3 * n
    return bytes(out)


def main(argv):
    if len(argv) != 4:
        raise SystemExit(__doc__)
    width, height, pixels = read_bmp(argv[1])
    data = runs(pixels)
    lines = [f"// Made by picture_source.py from {argv[1].rsplit('/', 1)[-1]}; not edited by hand.",
             "#include <cstddef>", "#include <cstdint>", "", f"namespace {argv[3]} {{", "",
             f"extern const int Width = {width};", f"extern const int Height = {height};",
             f"extern const std::size_t RunBytes = {len(data)};", "extern const std::uint8_t Runs[] = {"]
    for i in range(0, len(data), 24):
        lines.append("  " + ",".join(str(b) for b in data[i:i + 24]) + ",")
    lines += ["};", "", f"}}  // namespace {argv[3]}", ""]
    with open(argv[2], "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv)
