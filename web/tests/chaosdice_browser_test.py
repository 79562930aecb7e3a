"""chaosdice's page in real headless Chromium, opened from disk: its canvas
shows the desktop command line's PNG for a table of addresses (presets and
gallery entries, by map and by density), an .ifs file opens through the file
input and draws, a classic collection's broken and skipped entries are listed
in the editor's message, a bad option shows the command line's message, the
wheel zooms, and the page needs no horizontal scroll bar at 1280 x 720 and
768 x 1024.

    chaosdice_browser_test.py CHAOSDICE PAGE_HTML
"""
import base64
import os
import subprocess
import sys
import time
import tempfile

import browser
from selenium.webdriver.common.keys import Keys

PICTURES = [  # (address, the same on the command line)
    ("preset=2", ["--preset", "2"]),
    ("preset=3&colour-by-map=1&points=300000", ["--preset", "3", "--colour-by-map", "--points", "300000"]),
    ("gallery=levy&points=200000", ["--gallery", "levy", "--points", "200000"]),
    ("preset=1&window=2,8,-4,8&points=100000", ["--preset", "1", "--window", "2,8,-4,8", "--points", "100000"]),
    ("gallery=sierpinski-carpet&density&points=300000",
     ["--gallery", "sierpinski-carpet", "--density", "--points", "300000"]),
    ("preset=4&density=1&points=200000", ["--preset", "4", "--density", "--points", "200000"]),
]
BAD = [("preset=9", ["--preset", "9"]), ("gallery=fern&window=0,1,0", ["--gallery", "fern", "--window", "0,1,0"]),
       ("gallery=fern&density&colour-by-map", ["--gallery", "fern", "--density", "--colour-by-map"])]

# A classic collection: a 3D entry, a broken one, a Windows-1252 name with
# its brace on the next line and CR line ends.
CLASSIC = (b"cube(3D) {\n 1 0 0 0 1 0 0 0 1 0 0 0 1\n}\nneg { .5 0 0 .5 0 0 -1 }\n"
           b"Kaprad\xed\r{\r.5 0 0 .5 0 0 .5\r.5 0 0 .5 .5 .5 .5\r}\r")

# A PNG (as a data address) decoded by the browser and hashed as the canvas is.
PNG_HASH = """
const done = arguments[arguments.length - 1];
const image = new Image();
image.onload = () => {
  const canvas = document.createElement('canvas');
  canvas.id = 'expected';
  canvas.width = image.width;
  canvas.height = image.height;
  canvas.style.display = 'none';
  canvas.getContext('2d').drawImage(image, 0, 0);
  document.body.appendChild(canvas);
  done('ok');
};
image.onerror = () => done('error');
image.src = arguments[0];
"""

FERN = """; two entries
fern {
 ; chaosdice: window -2.75 3.2 -0.5 10.5 colours #0000c8 #c80000 #009600 #e68200
 0 0 0 .16 0 0 .01
 .85 .04 -.04 .85 0 1.6 .85
 .2 -.26 .23 .22 0 1.6 .07
 -.15 .28 .26 .24 0 .44 .07
}
diagonal { .5 0 0 .5 0 0 .5
 .5 0 0 .5 .5 .5 .5 }
"""

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def open_page(driver, page, query):
    driver.get(browser.file_url(page) + ("?" + query if query else ""))
    browser.wait_for(driver, "document.body.dataset.ready === '1'", what=query or "the page")


def expected_hash(driver, chaosdice, arguments, folder):
    png = os.path.join(folder, "expected.png")
    subprocess.run([chaosdice, *arguments, "--output", png], check=True, capture_output=True)
    with open(png, "rb") as f:
        address = "data:image/png;base64," + base64.b64encode(f.read()).decode()
    driver.execute_script("const old = document.getElementById('expected'); if (old) old.remove();")
    if driver.execute_async_script(PNG_HASH, address) != "ok":
        return "undecodable"
    return browser.canvas_hash(driver, "expected")


def main(chaosdice, page):
    folder = tempfile.mkdtemp(prefix="chaosdice-page-")
    driver = browser.start(1280, 720)
    try:
        for query, arguments in PICTURES:
            open_page(driver, page, query)
            shown = browser.canvas_hash(driver)
            check(shown == expected_hash(driver, chaosdice, arguments, folder), f"{query}: the command line's PNG ({shown})")
            check(driver.execute_script("return document.getElementById('game').hidden"), f"{query}: no board")

        for query, arguments in BAD:
            result = subprocess.run([chaosdice, *arguments, "--output", os.path.join(folder, "x.png")],
                                    capture_output=True, text=True)
            expected = result.stderr.splitlines()[0].removeprefix("chaosdice: ")
            open_page(driver, page, query)
            shown = driver.execute_script("return document.getElementById('message').textContent")
            check(shown == expected, f"{query}: message {shown!r}")

        # The wheel zooms a preset's picture: a new window, drawn again.
        open_page(driver, page, "preset=2")
        before = browser.canvas_hash(driver)
        driver.execute_script("""
          const c = document.getElementById('picture'), r = c.getBoundingClientRect();
          c.dispatchEvent(new WheelEvent('wheel', {deltaY: -300, deltaMode: 0, clientX: r.left + r.width / 2,
                                                   clientY: r.top + r.height / 2, bubbles: true, cancelable: true}));""")
        # The redraw may begin and end between two looks: wait for the new picture.
        deadline = time.monotonic() + 60
        while (browser.canvas_hash(driver) == before or
               driver.execute_script("return document.body.dataset.state") != "idle") and time.monotonic() < deadline:
            time.sleep(0.1)
        check(browser.canvas_hash(driver) != before, "the wheel zooms the picture")

        # An .ifs file through the file input, its second entry chosen and drawn.
        path = os.path.join(folder, "sbirka.ifs")
        with open(path, "w", encoding="utf-8") as f:
            f.write(FERN)
        open_page(driver, page, "preset=1&points=1000")
        driver.find_element("id", "customIfs").click()
        driver.find_element("id", "openFile").send_keys(path)
        browser.wait_for(driver, "!document.getElementById('entryRow').hidden", 10, "the entry list")
        driver.execute_script("document.getElementById('entry').value = '1'")
        driver.find_element("id", "entryChosen").click()
        rows = driver.execute_script("return document.getElementById('maps').rows.length")
        check(rows == 2, f"the file's second entry in the table ({rows} rows)")
        driver.execute_script("document.getElementById('points').value = '20000'")
        driver.find_element("id", "draw").click()
        browser.wait_for(driver, "document.body.dataset.state === 'idle'", 60, "the drawing")
        dark = driver.execute_script("""
          const d = document.getElementById('picture').getContext('2d').getImageData(0, 0, 700, 700).data;
          let n = 0; for (let i = 0; i < d.length; i += 4) n += d[i] < 128 || d[i + 1] < 128 || d[i + 2] < 128;
          return n;""")
        check(dark > 500, f"the file's IFS is drawn ({dark} coloured pixels)")

        # A classic collection: its one good entry loads, the others are
        # listed under its name, one line each, not as an error.
        path = os.path.join(folder, "classic.ifs")
        with open(path, "wb") as f:
            f.write(CLASSIC)
        driver.find_element("id", "openFile").send_keys(path)
        browser.wait_for(driver, "document.getElementById('editorMessage').textContent.startsWith('Kapradí')", 10,
                         "the classic entry")
        box = driver.find_element("id", "editorMessage")
        lines = box.get_attribute("textContent").split("\n")
        check(lines == ["Kapradí",
                        "classic.ifs:1: trojrozměrné IFS (3D) „cube(3D)“ vynecháno",
                        "classic.ifs:4: položku „neg“ nelze použít: zobrazení 1 má zápornou pravděpodobnost -1"],
              f"the classic collection's message {lines!r}")
        check("error" not in box.get_attribute("class"), "the message is no error")

        # Density on the page's check box: more than a few shades, and the
        # colour by map unchecked.
        driver.find_element("id", "byMap").click()
        driver.find_element("id", "density").click()
        check(not driver.find_element("id", "byMap").is_selected(), "density unchecks colour by map")
        driver.find_element("id", "draw").click()
        browser.wait_for(driver, "document.body.dataset.state === 'idle'", 60, "the density drawing")
        shades = driver.execute_script("""
          const d = document.getElementById('picture').getContext('2d').getImageData(0, 0, 700, 700).data;
          const seen = new Set(); for (let i = 0; i < d.length; i += 4) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
          return seen.size;""")
        check(shades > 10, f"the density drawing has shades ({shades})")

        # The maps as shapes: the triangle's three squares beside the table;
        # dragging the inside of the top one moves its e and f by the drag,
        # rounded as the table shows them; Ctrl+Z takes the drag back and
        # Ctrl+Shift+Z brings it again.
        open_page(driver, page, "preset=1&points=1000")
        driver.find_element("id", "customIfs").click()
        driver.execute_script("""const g = document.getElementById('gallery');
          g.value = 'sierpinski-triangle'; g.dispatchEvent(new Event('change'));""")
        driver.find_element("id", "shapesBox").click()
        browser.wait_for(driver, "!document.getElementById('shapes').hidden", 10, "the shapes")
        # The triangle's three maps, not the fern's four.
        browser.wait_for(driver, "Fractals.call('chaos_shapes_corner', 'string', ['number', 'number'], [2, 0]) !== '' && "
                         "Fractals.call('chaos_shapes_corner', 'string', ['number', 'number'], [3, 0]) === ''",
                         10, "the triangle's shapes drawn")
        colours = driver.execute_script("""
          const c = document.getElementById('shapes'), d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
          const seen = new Set(); for (let i = 0; i < d.length; i += 4) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
          return [...seen];""")
        check(all(c in colours for c in (0x0000c8, 0xc80000, 0x009600)),
              f"the shapes in the maps' colours ({len(colours)} colours)")
        def row(k):
            return driver.execute_script(
                "return [...document.getElementById('maps').rows[arguments[0]].querySelectorAll('input[type=text]')]"
                ".map((i) => i.value)", k)
        before = row(2)
        corners = [tuple(map(float, driver.execute_script(
            "return Fractals.call('chaos_shapes_corner', 'string', ['number', 'number'], [2, arguments[0]])", c).split(",")))
            for c in range(4)]
        inside = (sum(x for x, _ in corners) / 4, sum(y for _, y in corners) / 4)
        dragged = driver.execute_script("""
          const c = document.getElementById('shapes'), r = c.getBoundingClientRect(), k = r.width / c.width;
          const at = (x, y, type, buttons) => c.dispatchEvent(new PointerEvent(type, {
            clientX: r.left + x * k, clientY: r.top + y * k, button: 0, buttons, pointerId: 1, bubbles: true}));
          const [x, y] = arguments[0];
          at(x, y, 'pointerdown', 1); at(x + 18, y, 'pointermove', 1); at(x + 36, y, 'pointermove', 1);
          at(x + 36, y, 'pointerup', 0);
          return [...document.getElementById('maps').rows[2].querySelectorAll('input[type=text]')].map((i) => i.value);""",
          list(inside))
        # f is written again rounded to the table's digits, its value kept.
        check(dragged[:4] == before[:4] and abs(float(dragged[5]) - float(before[5])) < 5e-4,
              f"the inside moves only e ({before} -> {dragged})")
        moved = float(dragged[4]) - float(before[4])
        check(moved > 0, f"e grew by the drag ({moved})")
        # The shapes' own window: the drag of 36 pixels in world units is
        # 36 * (its width) / 360, which the square about the triangle (side
        # about 1) and the shapes' margin put between 0.08 and 0.12.
        check(0.08 < moved < 0.12, f"e moved by about 36 pixels' worth ({moved})")
        canvas = driver.find_element("id", "shapes")
        canvas.send_keys(Keys.CONTROL, "z")
        check(row(2) == before, f"Ctrl+Z takes the drag back ({row(2)})")
        canvas.send_keys(Keys.CONTROL, Keys.SHIFT, "z")
        check(row(2) == dragged, f"Ctrl+Shift+Z brings it again ({row(2)})")

        for width, height in ((1280, 720), (768, 1024)):
            driver.set_window_size(width, height)
            open_page(driver, page, "")
            widths = driver.execute_script(
                "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
            check(widths[0] <= widths[1], f"{width} x {height}: no horizontal scroll bar {widths}")
    finally:
        browser.stop(driver)
    if failures:
        print(f"{len(failures)} failed", file=sys.stderr)
        return 1
    print("chaosdice's page works")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
