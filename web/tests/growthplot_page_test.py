"""growthplot's page in real headless Chromium, opened from disk: its
picture equals the desktop command line's for the same options, and its
panel works as the desktop's does.

    growthplot_page_test.py GROWTHPLOT_PROGRAM SITE_FOLDER
"""
import os
import subprocess
import sys
import tempfile
import urllib.parse

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select

import browser
import png

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)
    return condition


def native_picture(program, arguments, scratch):
    """The command line's picture for these options, as (w, h, rgb)."""
    out = os.path.join(scratch, "native.png")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    done = subprocess.run([program, *arguments, "--output", out], env=env, capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        raise AssertionError(f"{arguments}: the command line failed: {done.stderr}")
    return png.read_rgb(out)


def first_difference(a, b):
    if a[:2] != b[:2]:
        return f"size {a[0]} x {a[1]} against {b[0]} x {b[1]}"
    for i in range(0, len(a[2]), 3):
        if a[2][i:i + 3] != b[2][i:i + 3]:
            return f"pixel ({i // 3 % a[0]}, {i // 3 // a[0]}): {tuple(a[2][i:i + 3])} against {tuple(b[2][i:i + 3])}"
    return None


def open_page(driver, site, query=""):
    url = browser.file_url(os.path.join(site, "growthplot.html")) + ("?" + query if query else "")
    driver.get(url)
    browser.wait_for(driver, "['idle', 'failed'].includes(document.body.dataset.state)", 120, what=url)


def draws(driver):
    return int(driver.execute_script("return Number(document.body.dataset.draws || 0)"))


def wait_drawn(driver, before):
    browser.wait_for(driver, f"Number(document.body.dataset.draws || 0) > {before} && "
                     "document.body.dataset.state === 'idle'", 120, what="a drawing")


def message(driver):
    box = driver.find_element(By.ID, "message")
    return "" if box.get_attribute("hidden") is not None else box.text


def field(driver, name):
    return driver.find_element(By.ID, name).get_attribute("value")


def set_field(driver, name, value):
    element = driver.find_element(By.ID, name)
    element.clear()
    element.send_keys(value)


def same_as_command_line(driver, program, arguments, scratch, what):
    difference = first_difference(browser.canvas_rgb(driver), native_picture(program, arguments, scratch))
    return check(difference is None, f"{what}: the page's picture differs from the command line's: {difference}")


def options_table(driver, program, site, scratch):
    # Address options and the command line's for the same picture.
    cases = [
        ("preset=Koch%20Island&subst=4", ["--preset", "Koch Island", "--subst", "4"]),
        ("gallery=Hilbert%20curve", ["--gallery", "Hilbert curve"]),
        ("preset=Plant%202&subst=5&random=0.01", ["--preset", "Plant 2", "--subst", "5", "--random", "0.01"]),
        ("axiom=X&rule-f=F&rule=X%3DX%2BYF%2B&rule=Y%3D-FX-Y&angle=90&window=-1,1,-1,1&subst=8",
         ["--axiom", "X", "--rule-f", "F", "--rule", "X=X+YF+", "--rule", "Y=-FX-Y", "--angle", "90",
          "--window", "-1,1,-1,1", "--subst", "8"]),
        ("preset=sierp.%20curve%202&subst=6&length=1/2", ["--preset", "Sierp. Curve 2", "--subst", "6", "--length", "1/2"]),
    ]
    for query, arguments in cases:
        open_page(driver, site, query)
        check(message(driver) == "", f"{query}: a message {message(driver)!r}")
        same_as_command_line(driver, program, arguments, scratch, query)


def bad_options(driver, program, site):
    # The page says what the command line says (without the program's name).
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for query, arguments in [("subst=11", ["--subst", "11"]), ("preset=Koch", ["--preset", "Koch"]),
                             ("window=0,1,2", ["--window", "0,1,2"]), ("rule=F%3DFF", ["--rule", "F=FF"])]:
        done = subprocess.run([program, *arguments], env=env, capture_output=True, text=True, timeout=60)
        expected = done.stderr.splitlines()[0].removeprefix("growthplot: ")
        open_page(driver, site, query)
        check(message(driver) == expected, f"{query}: the page says {message(driver)!r}, the command line {expected!r}")
    open_page(driver, site, "colour=red")
    check("unknown option '--colour'" in message(driver), f"an unknown option: {message(driver)!r}")


def panel(driver, program, site, scratch):
    open_page(driver, site)
    check(draws(driver) == 0, "a page without options draws nothing until Draw")
    # Draw, then Stop during Koch Island N = 10.
    driver.find_element(By.CSS_SELECTOR, "#presets input[value='1']").click()
    check(field(driver, "axiom") == "F--F--F", f"Koch Island's axiom: {field(driver, 'axiom')!r}")
    set_field(driver, "subst", "10")
    before = draws(driver)
    # Stop pressed two frames after Draw: the drawing has yielded to the
    # page by then (it does so once a frame) and ends there.
    driver.execute_script("""
      document.getElementById('draw').click();
      requestAnimationFrame(() => requestAnimationFrame(() => document.getElementById('stop').click()));""")
    wait_drawn(driver, before)
    status = driver.find_element(By.ID, "status").text
    check("(stopped)" in status and status != "3,145,728 segments (stopped)",
          f"Stop during Koch Island N = 10: the status says {status!r}")

    # A gallery entry, then Draw on a cleared picture.
    Select(driver.find_element(By.ID, "gallery")).select_by_visible_text("Hilbert curve")
    driver.find_element(By.ID, "clear").click()
    before = draws(driver)
    driver.find_element(By.ID, "draw").click()
    wait_drawn(driver, before)
    same_as_command_line(driver, program, ["--gallery", "Hilbert curve"], scratch, "the gallery's Hilbert curve")

    # A bad field: the desktop's message, nothing lost.
    set_field(driver, "angle", "sixty")
    before = draws(driver)
    driver.find_element(By.ID, "draw").click()
    wait_drawn(driver, before)
    check(message(driver) != "", "Draw with the angle 'sixty' says nothing")
    check(field(driver, "angle") == "sixty", "the bad angle is kept for mending")

    # Open a definition file through the file input.
    lsys = os.path.join(scratch, "plant.lsys")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    subprocess.run([program, "--preset", "Plant 1", "--subst", "4", "--save", lsys], env=env, check=True, timeout=60)
    driver.find_element(By.ID, "openFile").send_keys(lsys)
    browser.wait_for(driver, "document.getElementById('subst').value === '4'", 10, what="the opened file's fields")
    check(field(driver, "axiom") == "F", f"the opened file's axiom: {field(driver, 'axiom')!r}")
    driver.find_element(By.ID, "clear").click()
    before = draws(driver)
    driver.find_element(By.ID, "draw").click()
    wait_drawn(driver, before)
    same_as_command_line(driver, program, ["--open", lsys], scratch, "an opened .lsys file")

    # A broken file: its file:line message, the fields as they were.
    broken = os.path.join(scratch, "broken.lsys")
    with open(broken, "w", encoding="utf-8") as f:
        f.write("this is no definition\n")
    driver.find_element(By.ID, "openFile").send_keys(broken)
    browser.wait_for(driver, "!document.getElementById('message').hidden", 10, what="the broken file's message")
    check("broken.lsys" in message(driver), f"the broken file's message: {message(driver)!r}")
    check(field(driver, "axiom") == "F", "a broken file changed the fields")


def zoom(driver, program, site, scratch):
    # One wheel notch towards the screen zooms in about the pointer; the
    # window fields say where, and the command line draws the same window.
    open_page(driver, site, "preset=Koch%20Curve&subst=4")
    before = draws(driver)
    old = [field(driver, k) for k in ("x1", "x2", "y1", "y2")]
    driver.execute_script("""
      const c = document.getElementById('picture'), r = c.getBoundingClientRect();
      c.dispatchEvent(new WheelEvent('wheel', {deltaY: -100, deltaMode: 0, clientX: r.left + r.width / 4,
                                              clientY: r.top + r.height / 2, bubbles: true, cancelable: true}));""")
    wait_drawn(driver, before)
    new = [field(driver, k) for k in ("x1", "x2", "y1", "y2")]
    widths = (float(old[1]) - float(old[0]), float(new[1]) - float(new[0]))
    check(abs(widths[1] / widths[0] - 0.8) < 1e-9, f"one notch zooms by 0.8: {old} -> {new}")
    same_as_command_line(driver, program, ["--preset", "Koch Curve", "--subst", "4", "--window", ",".join(new)],
                         scratch, "the zoomed picture")
    # Home goes back to the texts typed before zooming.
    before = draws(driver)
    driver.find_element(By.ID, "picture").send_keys("\ue011")  # Home
    wait_drawn(driver, before)
    check([field(driver, k) for k in ("x1", "x2", "y1", "y2")] == old, "Home gives the window's texts back")


def layouts(driver, site):
    # No horizontal scrolling and the whole picture in view, on a projector
    # and on a tablet held upright (where the panel goes below).
    for width, height in [(1280, 720), (1366, 768), (1920, 1080), (768, 1024)]:
        browser.set_viewport(driver, width, height)
        open_page(driver, site, "preset=Koch%20Island&subst=3")
        seen = driver.execute_script("""
          const r = document.getElementById('picture').getBoundingClientRect();
          const p = document.getElementById('panel').getBoundingClientRect();
          return {scroll: document.documentElement.scrollWidth, inner: window.innerWidth,
                  left: r.left, top: r.top, right: r.right, bottom: r.bottom, panelTop: p.top,
                  innerHeight: window.innerHeight};""")
        what = f"{width}x{height}"
        check(seen["scroll"] <= seen["inner"], f"{what}: scrolls sideways ({seen['scroll']} > {seen['inner']})")
        check(seen["left"] >= 0 and seen["top"] >= 0 and seen["right"] <= width and seen["bottom"] <= height,
              f"{what}: the picture is not wholly in view: {seen}")
        if height > width:
            check(seen["panelTop"] >= seen["bottom"], f"{what}: the panel is not below the picture: {seen}")
        ready = int(driver.execute_script("return Number(document.body.dataset.readyMs)"))
        print(f"{what}: ready {ready} ms after the page was opened")
    browser.set_viewport(driver, 1280, 1024)


CORPUS = os.path.realpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "growthplot", "tests", "classic"))


def classic_collections(driver, program, site, scratch):
    # Open… of a .l file lists its entries; Open Entry fills the fields with
    # the classic symbols and a fitted window; Draw draws what --entry draws.
    shapes = os.path.join(CORPUS, "shapes.l")
    open_page(driver, site)
    check(driver.find_element(By.ID, "collection").get_attribute("hidden") is not None,
          "the entry list shows before a collection is opened")
    driver.find_element(By.ID, "openFile").send_keys(shapes)
    browser.wait_for(driver, "!document.getElementById('collection').hidden", 10, what="the entry list")
    names = [o.text for o in Select(driver.find_element(By.ID, "entries")).options]
    check(names == ["KochCurve", "dragon", "Hilbert", "Plant", "Symbols"], f"the listed entries: {names}")
    Select(driver.find_element(By.ID, "entries")).select_by_visible_text("Hilbert")
    driver.find_element(By.ID, "openEntry").click()
    check(field(driver, "axiom") == "X", f"Hilbert's axiom: {field(driver, 'axiom')!r}")
    check(driver.find_element(By.ID, "classic").is_selected(), "an entry of a .l file without Classic symbols")
    check(field(driver, "x1") != "-1", "the window was not fitted to the entry")
    driver.find_element(By.ID, "clear").click()
    before = draws(driver)
    driver.find_element(By.ID, "draw").click()
    wait_drawn(driver, before)
    same_as_command_line(driver, program, ["--open", shapes, "--entry", "Hilbert"], scratch, "Hilbert from shapes.l")
    # The symbols the classic walk ignores are named under the fields.
    set_field(driver, "axiom", "X&F")
    ignored = driver.find_element(By.ID, "ignored")
    check(ignored.get_attribute("hidden") is None and ignored.text == "Ignored symbols: &",
          f"the ignored symbols: {ignored.text!r}")
    driver.find_element(By.ID, "classic").click()
    check(ignored.get_attribute("hidden") is not None, "ignored symbols shown without Classic symbols")

    # A broken entry cannot be opened; its reason is shown.
    driver.find_element(By.ID, "openFile").send_keys(os.path.join(CORPUS, "layouts.l"))
    browser.wait_for(driver, "document.getElementById('entries').options.length === 8", 10, what="layouts.l's list")
    Select(driver.find_element(By.ID, "entries")).select_by_visible_text("NoAngle (cannot be drawn)")
    check(not driver.find_element(By.ID, "openEntry").is_enabled(), "Open Entry on a broken entry")
    report = driver.find_element(By.ID, "entryReport").text
    check("NoAngle: line 16: the entry has no Angle." in report, f"the broken entry's reason: {report!r}")

    # entry= in the address: the page asks for the collection, then draws
    # that entry (named in any case) as the command line does.
    open_page(driver, site, "entry=DRAGON")
    check("Open the .l collection that holds the entry \"DRAGON\"" in message(driver), f"{message(driver)!r}")
    before = draws(driver)
    driver.find_element(By.ID, "openFile").send_keys(shapes)
    wait_drawn(driver, before)
    check(field(driver, "axiom") == "FX", f"the dragon's axiom: {field(driver, 'axiom')!r}")
    same_as_command_line(driver, program, ["--open", shapes, "--entry", "dragon"], scratch, "entry=DRAGON")
    # fit= as --fit.
    open_page(driver, site, "gallery=Hilbert%20curve&subst=3&fit")
    same_as_command_line(driver, program, ["--gallery", "Hilbert curve", "--subst", "3", "--fit"], scratch, "fit")


def main(program, site):
    driver = browser.start(language="en")
    try:
        with tempfile.TemporaryDirectory(prefix="growthplot-page-") as scratch:
            options_table(driver, program, site, scratch)
            bad_options(driver, program, site)
            panel(driver, program, site, scratch)
            zoom(driver, program, site, scratch)
            classic_collections(driver, program, site, scratch)
            layouts(driver, site)
    finally:
        browser.stop(driver)
    size = os.path.getsize(os.path.join(site, "growthplot.html"))
    print(f"growthplot.html: {size} bytes")
    check(size < 3 * 1024 * 1024, f"growthplot.html is {size} bytes, over 3 MB")
    if failures:
        print(f"{len(failures)} failures", file=sys.stderr)
        return 1
    print("growthplot's page: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
