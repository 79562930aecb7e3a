"""binomgrid's page in real headless Chromium, opened from disk: its canvas
shows the desktop command line's PNG for a table of addresses, a bad option
shows the command line's message, the presentation walked by 166 clicks
shows the desktop's decoded pictures and ends in the desktop's parity
picture with the panel open, a double click is one click and only real
key presses go on, and the page needs no horizontal scroll bar at
1280 x 720 and 768 x 1024.

    binomgrid_browser_test.py BINOMGRID BINOMGRID_PACK PROGRAM_FOLDER PAGE_HTML
"""
import os
import struct
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
import png

PICTURES = [  # (address, the same on the command line)
    ("parity=1", ["--parity"]),
    ("parity", ["--parity"]),
    ("modulus=2", ["--modulus", "2"]),
    ("modulus=5", ["--modulus", "5"]),
    ("modulus=16", ["--modulus", "16"]),
    ("parity=0&modulus=09", ["--modulus", "09"]),
]
BAD = [  # (address, the same on the command line)
    ("modulus=17", ["--modulus", "17"]),
    ("modulus=x", ["--modulus", "x"]),
    ("parity=1&modulus=3", ["--parity", "--modulus", "3"]),
    ("modulus=3&modulus=4", ["--modulus", "3", "--modulus", "4"]),
]
NUMBER_WAITS = 136  # the numbered triangle: the apex and 135 numbers
SLIDES = 27
# Those, the slides, the numbers' picture, the animation's end, the parity picture.
PRESENTATION_WAITS = NUMBER_WAITS + SLIDES + 3

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def call(driver, name):
    return driver.execute_script(f"return Fractals.call('{name}', 'number')")


def open_page(driver, page, query=""):
    driver.get(browser.file_url(page) + ("?" + query if query else ""))
    browser.wait_for(driver, "document.body.dataset.ready === '1'", what=query or "the page")


def command_line_png(binomgrid, arguments, folder):
    path = os.path.join(folder, "expected.png")
    subprocess.run([binomgrid, *arguments, "--output", path], check=True, capture_output=True)
    return png.read_rgb(path)


def desktop_decoding(pack_tool, jpeg, folder):
    """(width, height, rgb bytes) of a JPEG file as the desktop decodes it."""
    path = os.path.join(folder, "decoded.bmp")
    subprocess.run([pack_tool, "--bmp", jpeg, path], check=True, capture_output=True)
    with open(path, "rb") as f:
        data = f.read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height = struct.unpack_from("<ii", data, 18)
    stride = (3 * width + 3) & ~3
    rows = []
    for y in range(abs(height)):
        start = offset + (abs(height) - 1 - y if height > 0 else y) * stride
        row = bytearray(data[start:start + 3 * width])
        row[0::3], row[2::3] = row[2::3], row[0::3]  # blue, green, red to red, green, blue
        rows.append(bytes(row))
    return width, abs(height), b"".join(rows)


def same_picture(shown, expected):
    """Whether two (width, height, rgb) pictures are equal; else where they differ."""
    if shown[:2] != expected[:2]:
        return False, f"size {shown[:2]} instead of {expected[:2]}"
    for i in range(0, len(shown[2]), 3):
        if shown[2][i:i + 3] != expected[2][i:i + 3]:
            x, y = (i // 3) % shown[0], (i // 3) // shown[0]
            return False, f"pixel ({x}, {y}) is {tuple(shown[2][i:i + 3])}, not {tuple(expected[2][i:i + 3])}"
    return True, "pixel for pixel"


class Clicker:
    """Clicks into the picture, each click away from the one before, so that
    no two make a double click."""

    def __init__(self, driver):
        self.driver = driver
        self.canvas = driver.find_element("id", "picture")
        self.side = -1

    def click(self):
        self.side = -self.side
        ActionChains(self.driver).move_to_element_with_offset(self.canvas, 150 * self.side, 0).click().perform()


def next_wait(driver, waits, what):
    """Waits until the presentation waits for the user again after `waits`."""
    deadline = time.monotonic() + 60
    while True:
        now, waiting = driver.execute_script(
            "return [Fractals.call('binom_waits', 'number'), Fractals.call('binom_waiting', 'number')]")
        if now > waits and waiting == 1:
            return now
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: no new wait after {waits}")
        time.sleep(0.01)


def main(binomgrid, pack_tool, program_folder, page):
    folder = tempfile.mkdtemp(prefix="binomgrid-page-")
    data = os.path.join(program_folder, "Data")
    driver = browser.start(1280, 720)
    try:
        for query, arguments in PICTURES:
            open_page(driver, page, query)
            ok, where = same_picture(browser.canvas_rgb(driver), command_line_png(binomgrid, arguments, folder))
            check(ok, f"{query}: the command line's PNG ({where})")
            check(driver.execute_script("return !document.getElementById('residues').hidden"), f"{query}: panel open")

        for query, arguments in BAD:
            result = subprocess.run([binomgrid, *arguments, "--output", os.path.join(folder, "x.png")],
                                    capture_output=True, text=True)
            expected = result.stderr.splitlines()[0].removeprefix("binomgrid: ")
            open_page(driver, page, query)
            shown = driver.execute_script("return document.getElementById('message').textContent")
            check(result.returncode == 2 and shown == expected, f"{query}: message {shown!r}")

        # What counts as a click or a key press: a double click is one, Space
        # and Return go on, a modifier alone and the right button do not.
        open_page(driver, page)
        driver.find_element("id", "present").click()
        waits = next_wait(driver, 0, "the apex")
        canvas = driver.find_element("id", "picture")
        steps = [
            ("a double click", lambda: ActionChains(driver).double_click(canvas).perform(), 1),
            ("Space", lambda: ActionChains(driver).send_keys(Keys.SPACE).perform(), 1),
            ("Return", lambda: ActionChains(driver).send_keys(Keys.RETURN).perform(), 1),
            ("Shift alone", lambda: ActionChains(driver).key_down(Keys.SHIFT).key_up(Keys.SHIFT).perform(), 0),
            ("the right button", lambda: ActionChains(driver).context_click(canvas).perform(), 0),
            ("a letter", lambda: ActionChains(driver).send_keys("x").perform(), 1),
        ]
        for what, act, expected in steps:
            before = call(driver, "binom_waits")
            act()
            time.sleep(0.4)  # time for a wrong second step to show
            after = call(driver, "binom_waits")
            check(after - before == expected and call(driver, "binom_waiting") == 1,
                  f"{what}: {after - before} wait(s) ended, {expected} expected")

        # The whole presentation by clicks, each once the one before is answered.
        open_page(driver, page)
        driver.find_element("id", "present").click()
        waits = next_wait(driver, 0, "the apex")
        clicker = Clicker(driver)
        clicks = 0
        parity = command_line_png(binomgrid, ["--parity"], folder)
        for step in range(1, PRESENTATION_WAITS + 1):
            clicker.click()
            clicks += 1
            if step == PRESENTATION_WAITS:
                break  # the last one opens the panel
            waits = next_wait(driver, waits, f"click {clicks}")
            expected = {NUMBER_WAITS: os.path.join(data, "SS_01.jpg"),
                        NUMBER_WAITS + SLIDES: os.path.join(data, "S_Cisl.jpg"),
                        NUMBER_WAITS + SLIDES + 1: os.path.join(data, "Anim", "S_Ci14.jpg")}.get(step)
            if expected:
                ok, where = same_picture(browser.canvas_rgb(driver), desktop_decoding(pack_tool, expected, folder))
                check(ok, f"after {clicks} clicks: {os.path.basename(expected)} as the desktop decodes it ({where})")
            if step == PRESENTATION_WAITS - 1:
                ok, where = same_picture(browser.canvas_rgb(driver), parity)
                check(ok, f"after {clicks} clicks: the desktop's parity picture ({where})")
        check(clicks == 166, f"{clicks} clicks")
        # The parity picture stays while the panel opens.
        browser.wait_for(driver, "document.body.dataset.state === 'idle'", 30, "the presentation's end")
        ok, where = same_picture(browser.canvas_rgb(driver), parity)
        check(ok, f"after {clicks} clicks: the desktop's parity picture, the panel open ({where})")
        check(driver.execute_script("return !document.getElementById('residues').hidden"), "the panel opens")
        check(call(driver, "binom_busy") == 0, "the presentation has ended")

        for width, height in ((1280, 720), (768, 1024)):
            browser.set_viewport(driver, width, height)
            for query in ("", "modulus=5"):
                open_page(driver, page, query)
                widths = driver.execute_script(
                    "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
                size = driver.execute_script(
                    "const c = document.getElementById('picture'); return [c.width, c.height]")
                check(widths[0] <= widths[1] and size == [700, 700],
                      f"{width} x {height} {query or 'no options'}: no horizontal scroll bar {widths}, canvas {size}")
    finally:
        browser.stop(driver)
    if failures:
        print(f"{len(failures)} failed", file=sys.stderr)
        return 1
    print("binomgrid's page works")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
