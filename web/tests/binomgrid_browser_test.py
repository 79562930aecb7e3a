"""binomgrid's page in real headless Chromium, opened from disk: its canvas
shows the desktop command line's PNG for a table of addresses, a bad option
shows the command line's message, the presentation walked by 166 clicks
shows the desktop's decoded pictures and ends in the desktop's parity
picture with the panel open, a double click is one click and only real
key presses go on, and the page needs no horizontal scroll bar at
1280 x 720 and 768 x 1024.  Once a picture has ended, a click or an arrow
key on a cell shows its exact value (against Python's integers), residue
and Lucas line (the command line's), and the residues' check boxes grey the
cells of residues left out.

    binomgrid_browser_test.py BINOMGRID BINOMGRID_PACK PROGRAM_FOLDER PAGE_HTML
"""
import math
import os
import struct
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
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


CELL_TEXTS = ["cellPlace", "cellName", "cellValue", "cellResidue", "cellReason"]
RESIDUE_3 = (0, 0, 255)
HIDDEN = (222, 222, 222)


def cell_pixel(q, j):
    """The picture's pixel of entry j of row q (700 wide: the parity and the
    residue pictures both centred on column 350)."""
    return 350 - q // 2 + j, q + 10


def click_pixel(driver, x, y):
    """A left click on pixel (x, y) of the picture, at the point of the
    window that shows it (the picture in view, not scaled down)."""
    left, top, scale = driver.execute_script(
        "const c = document.getElementById('picture').getBoundingClientRect();"
        " return [c.left, c.top, c.width / 700]")
    actions = ActionBuilder(driver)
    actions.pointer_action.move_to_location(math.ceil(left + x * scale), math.ceil(top + y * scale))
    actions.pointer_action.click()
    actions.perform()


def cell_texts(driver):
    return driver.execute_script(
        "return arguments[0].map((id) => { const e = document.getElementById(id);"
        " return e.hidden ? null : (e.tagName === 'TEXTAREA' ? e.value : e.textContent); })", CELL_TEXTS)


def grouped(n):
    return f"{n:,}".replace(",", " ")


def expected_texts(binomgrid, q, j, n):
    """The panel's texts for C(q, j) modulo n: the value from Python, the
    Lucas line from the command line."""
    value = math.comb(q, j)
    lines = subprocess.run([binomgrid, "--cell", f"{q},{j}", "--modulus", str(n)], check=True,
                           capture_output=True, text=True).stdout.splitlines()
    lucas = "Lucasova věta: " + lines[2].removeprefix("Lucas: ") if len(lines) == 3 else None
    return [f"řádek q = {q}, pozice j = {j}", f"C({q}, {j}) =", grouped(value), f"C({q}, {j}) mod {n} = {value % n}",
            lucas]


def shown_boxes(driver):
    return driver.execute_script(
        "return [...document.querySelectorAll('#legend input.show')].filter((b) => !b.hidden).map((b) => b.value)")


def check_cells(driver, page, binomgrid, folder):
    """Cells of the address's picture modulo 5, then a drawn modulus 16."""
    open_page(driver, page, "modulus=5")
    check(driver.execute_script("return document.getElementById('cell').hidden"), "modulus=5: no cell section yet")
    check(shown_boxes(driver) == ["0", "1", "2", "3", "4"], f"modulus=5: check boxes {shown_boxes(driver)}")
    for q, j in ((100, 37), (689, 344), (1, 0), (25, 10)):
        x, y = cell_pixel(q, j)
        click_pixel(driver, x, y)
        shown = cell_texts(driver)
        check(shown == expected_texts(binomgrid, q, j, 5), f"a click on ({x}, {y}): cell ({q}, {j}) {shown[:1]}")
    marker = driver.execute_script(
        "const m = document.getElementById('marker').getBoundingClientRect();"
        " const c = document.getElementById('picture').getBoundingClientRect();"
        " return [m.left - c.left, m.top - c.top, m.width]")
    x, y = cell_pixel(25, 10)
    check([round(v) for v in marker] == [x - 4, y - 4, 9], f"the ring around cell (25, 10): {marker}")

    # Arrow keys from (100, 37): up keeps the pixel column, then left.
    click_pixel(driver, *cell_pixel(100, 37))
    scrolled = driver.execute_script("return window.scrollY")
    for key, (q, j) in ((Keys.ARROW_UP, (99, 36)), (Keys.ARROW_LEFT, (99, 35)), (Keys.ARROW_DOWN, (100, 36))):
        ActionChains(driver).send_keys(key).perform()
        shown = cell_texts(driver)
        check(shown == expected_texts(binomgrid, q, j, 5), f"arrow key to ({q}, {j}): {shown[:1]}")
    check(driver.execute_script("return window.scrollY") == scrolled, "arrow keys do not scroll the page")

    # Only residue 3 (and the white 0): the others grey, cell by cell.
    for r in (1, 2, 4):
        driver.find_element("css selector", f"#legend input.show[value='{r}']").click()
    width, height, rgb = browser.canvas_rgb(driver)
    row, wrong = [1], []
    for q in range(1, 690):
        row = [1] + [(row[k - 1] + row[k]) % 5 for k in range(1, q)] + [1]
        for j, r in enumerate(row):
            x, y = cell_pixel(q, j)
            want = (255, 255, 255) if r == 0 else RESIDUE_3 if r == 3 else HIDDEN
            i = 3 * (y * width + x)
            if tuple(rgb[i:i + 3]) != want and len(wrong) < 3:
                wrong.append((q, j, tuple(rgb[i:i + 3]), want))
    check(not wrong, f"residues 0 and 3 shown, the rest grey {wrong}")
    for r in (1, 2, 4):
        driver.find_element("css selector", f"#legend input.show[value='{r}']").click()
    ok, where = same_picture(browser.canvas_rgb(driver), command_line_png(binomgrid, ["--modulus", "5"], folder))
    check(ok, f"all residues ticked again: the command line's picture ({where})")

    # A modulus drawn by its radio button; 16 is no prime.
    driver.find_element("css selector", "#legend input[name=modulus][value='16']").click()
    browser.wait_for(driver, "document.body.dataset.state === 'idle'", 60, "mod 16 drawn")
    check(len(shown_boxes(driver)) == 16 and driver.execute_script("return document.getElementById('marker').hidden"),
          "mod 16: sixteen check boxes, no cell chosen")
    click_pixel(driver, *cell_pixel(300, 150))
    shown = cell_texts(driver)
    check(shown == expected_texts(binomgrid, 300, 150, 16), f"mod 16: cell (300, 150) {shown[2:4]}, no Lucas line")

    # "Vymaž": nothing left to choose.
    driver.find_element("id", "clear").click()
    click_pixel(driver, *cell_pixel(300, 150))
    check(shown_boxes(driver) == [] and cell_texts(driver)[:4] == ["", "", "", ""],
          "after \"Vymaž\" no check boxes and no cell")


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
        # The clicks of the presentation chose no cell; now one does, on a
        # screen where the picture shows whole and one pixel per pixel.
        browser.set_viewport(driver, 1280, 1024)
        check(driver.execute_script("return document.getElementById('cell').hidden"), "no cell chosen by the presentation")
        click_pixel(driver, *cell_pixel(10, 4))
        shown = cell_texts(driver)
        check(shown == expected_texts(binomgrid, 10, 4, 2), f"parity picture: cell (10, 4) {shown}")
        ok, where = same_picture(browser.canvas_rgb(driver), parity)
        check(ok, f"a cell chosen leaves the picture as it was ({where})")

        check_cells(driver, page, binomgrid, folder)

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
