"""halvings' page in real headless Chromium, opened from disk: the figure
for a table of addresses equals the desktop command line's PNG pixel for
pixel, "Pokračuj" walks the three phases to the desktop's final picture and
"Konec" goes back to the start, a bad option shows the command line's
message, and the page needs no horizontal scroll bar at 1280 x 720 and
768 x 1024.

    halvings_page_test.py HALVINGS HALVINGS_NATIVE EXPLANATION_BMP PAGE_HTML
"""
import os
import subprocess
import sys
import tempfile
import time

import browser
import png

# (address, the same on the command line; None: the window's own figure)
FIGURES = [
    ("", None),
    ("depth=7", ["--depth", "7"]),
    ("depth=0", ["--depth", "0"]),
    ("depth=3", ["--depth", "3"]),
    ("depth=0011", ["--depth", "0011"]),
]
BAD = [  # (address, the command line that says the same)
    ("depth=15", ["--depth", "15"]),
    ("depth=-1", ["--depth=-1"]),
    ("depth=7&depth=8", ["--depth", "7", "--depth", "8"]),
    ("depth=%207", ["--depth", " 7"]),
]

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def first_difference(a, b):
    if a[:2] != b[:2]:
        return f"size {a[0]} x {a[1]} against {b[0]} x {b[1]}"
    for i in range(0, len(a[2]), 3):
        if a[2][i:i + 3] != b[2][i:i + 3]:
            return f"pixel ({i // 3 % a[0]}, {i // 3 // a[0]}): {tuple(a[2][i:i + 3])} against {tuple(b[2][i:i + 3])}"
    return None


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, width, height, top, pixels = data.split(maxsplit=4)
    if magic != b"P6" or top != b"255":
        raise ValueError(f"{path}: not a binary PPM")
    return int(width), int(height), pixels


def open_page(driver, page, query):
    driver.get(browser.file_url(page) + ("?" + query if query else ""))
    browser.wait_for(driver, "document.body.dataset.ready === '1'", what=query or "the page")


def shown(driver, button):
    return driver.execute_script(f"return !document.getElementById('{button}').hidden")


def main(halvings, native, explanation, page):
    folder = tempfile.mkdtemp(prefix="halvings-page-")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    driver = browser.start(1280, 720)
    try:
        # The figure: the address's depth against the command line's file.
        for query, arguments in FIGURES:
            out = os.path.join(folder, "figure.png")
            subprocess.run([halvings, *(arguments or []), "--output", out], env=env, check=True, capture_output=True)
            open_page(driver, page, query)
            difference = first_difference(browser.canvas_rgb(driver), png.read_rgb(out))
            check(difference is None, f"{query or 'no options'}: the command line's figure ({difference or 'equal'})")
            backing = driver.execute_script("const c = document.getElementById('picture'); return [c.width, c.height]")
            check(backing == [695, 647], f"{query or 'no options'}: the canvas is the picture's size {backing}")

        for query, arguments in BAD:
            done = subprocess.run([halvings, *arguments, "--output", os.path.join(folder, "x.png")],
                                  env=env, capture_output=True, text=True)
            expected = done.stderr.splitlines()[0].removeprefix("halvings: ") if done.stderr else "(nothing)"
            open_page(driver, page, query)
            said = driver.execute_script("return document.getElementById('message').textContent")
            check(done.returncode == 2 and said == expected, f"{query}: message {said!r} (command line: {expected!r})")

        # The presentation: the first "Pokračuj", then its twin until "Konec".
        final = os.path.join(folder, "final.ppm")
        subprocess.run([native, explanation, final], check=True, capture_output=True)
        open_page(driver, page, "depth=3")
        driver.find_element("id", "start").click()
        check(shown(driver, "continue") and not shown(driver, "start"), "the first Pokračuj gives way to its twin")
        presses = 0
        deadline = time.monotonic() + 120
        while not shown(driver, "end") and time.monotonic() < deadline:
            # A press while the frames run counts for the next wait: wait for the wait.
            if driver.execute_script("return Fractals.call('halv_side', 'number')") in (512, 256):
                driver.find_element("id", "continue").click()
                presses += 1
            time.sleep(0.15)
        check(shown(driver, "end") and not shown(driver, "continue"), f"Konec after {presses} presses of Pokračuj")
        browser.wait_for(driver, "document.body.dataset.state === 'end'", 10, "the end of the presentation")
        difference = first_difference(browser.canvas_rgb(driver), read_ppm(final))
        check(difference is None, f"the final picture is the desktop's ({difference or 'equal'})")

        # "Konec" goes back to the start: M and the first "Pokračuj".
        driver.find_element("id", "end").click()
        out = os.path.join(folder, "start.png")
        subprocess.run([halvings, "--depth", "7", "--output", out], env=env, check=True, capture_output=True)
        difference = first_difference(browser.canvas_rgb(driver), png.read_rgb(out))
        check(difference is None and shown(driver, "start"), f"Konec shows the start again ({difference or 'equal'})")

        # Escape ends a presentation on the way, by keyboard alone.
        driver.find_element("id", "start").send_keys("\n")
        check(shown(driver, "continue"), "Enter on Pokračuj starts the presentation")
        driver.switch_to.active_element.send_keys("\ue00c")  # Escape
        browser.wait_for(driver, "document.body.dataset.state === 'start'", 10, "the start after Escape")
        check(shown(driver, "start") and first_difference(browser.canvas_rgb(driver), png.read_rgb(out)) is None,
              "Escape ends the presentation and shows M")

        for width, height in ((1280, 720), (1366, 768), (1920, 1080), (768, 1024)):
            browser.set_viewport(driver, width, height)
            open_page(driver, page, "")
            widths = driver.execute_script(
                "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
            check(widths[0] <= widths[1], f"{width} x {height}: no horizontal scroll bar {widths}")
            bottom = driver.execute_script("return document.getElementById('start').getBoundingClientRect().bottom")
            check(bottom <= height, f"{width} x {height}: Pokračuj on the screen (bottom {bottom})")
    finally:
        browser.stop(driver)
    if failures:
        print(f"{len(failures)} failed", file=sys.stderr)
        return 1
    print("halvings' page works")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
