"""The site as a teacher carries it: packed as the archive, unpacked into a
scratch folder and opened from disk.  In Chromium the front page's links
open every program's page; in Firefox every page starts, and the pictures of
growthplot and chaosdice equal their command lines' pixel for pixel.

    site_test.py SITE_FOLDER GROWTHPLOT_PROGRAM CHAOSDICE_PROGRAM
"""
import os
import re
import subprocess
import sys
import tempfile
import time
import zipfile

import browser
import firefox
import png

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
import pack_site  # noqa: E402

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)
    return condition


def wait_for(driver, script, seconds, what):
    deadline = time.monotonic() + seconds
    while True:
        value = driver.execute_script("return " + script)
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: '{script}' still false after {seconds} s")
        time.sleep(0.1)


STARTED = ("document.body.dataset.state === 'failed' || "
           "(document.body.dataset.readyMs !== undefined && document.body.dataset.state !== 'drawing')")


def png_hash(path):
    """The picture hashed as browser.CANVAS_HASH hashes a canvas."""
    width, height, rgb = png.read_rgb(path)
    value = 0xcbf29ce484222325
    for i in range(0, len(rgb), 3):
        for byte in (rgb[i + 2], rgb[i + 1], rgb[i]):
            value = ((value ^ byte) * 0x100000001b3) & 0xffffffffffffffff
    return f"{width} x {height} {value:016x}"


def native_hash(program, arguments, scratch):
    out = os.path.join(scratch, "native.png")
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    subprocess.run([program, *arguments, "--output", out], env=env, check=True, capture_output=True, timeout=300)
    return png_hash(out)


def unpack(site, scratch):
    archive = os.path.join(scratch, "fraktaly-web.zip")
    pages = pack_site.pack(site, archive, "fraktaly-web")
    with zipfile.ZipFile(archive) as z:
        z.extractall(os.path.join(scratch, "usb"))
    return os.path.join(scratch, "usb", "fraktaly-web"), pages


def front_page_in_chromium(folder, pages):
    driver = browser.start(1280, 720)
    try:
        driver.get(browser.file_url(os.path.join(folder, "index.html")))
        links = driver.execute_script(
            "return [...document.querySelectorAll('.programs a.name')].map(a => a.getAttribute('href'))")
        check(links == ["growthplot.html", "chaosdice.html", "binomgrid.html", "halvings.html", "discmover.html"],
              f"the front page's links: {links}")
        check(driver.execute_script("return document.documentElement.scrollWidth <= window.innerWidth"),
              "the front page scrolls sideways at 1280x720")
        for index, link in enumerate(links):
            driver.get(browser.file_url(os.path.join(folder, "index.html")))
            driver.execute_script("document.querySelectorAll('.programs a.name')[arguments[0]].click()", index)
            wait_for(driver, f"location.pathname.endsWith('/{link}') && ({STARTED})", 60, f"{link} from the front page")
            check(driver.execute_script("return document.body.dataset.state") != "failed",
                  f"{link} failed to start: {driver.execute_script('return document.body.textContent')[:300]}")
    finally:
        browser.stop(driver)


def pages_in_firefox(folder, pages, growthplot, chaosdice, scratch):
    fox = firefox.Firefox()
    try:
        for page in pages:
            fox.get(browser.file_url(os.path.join(folder, page)))
            wait_for(fox, STARTED if page != "index.html" else "document.body.dataset.state", 60, f"{page} in Firefox")
            check(fox.execute_script("return document.body.dataset.state") != "failed", f"{page} failed in Firefox")
        for page, query, program, arguments in [
                ("growthplot.html", "preset=Koch%20Island&subst=4", growthplot, ["--preset", "Koch Island", "--subst", "4"]),
                ("chaosdice.html", "preset=2", chaosdice, ["--preset", "2"])]:
            fox.get(browser.file_url(os.path.join(folder, page)) + "?" + query)
            wait_for(fox, "document.body.dataset.readyMs !== undefined && document.body.dataset.state === 'idle'",
                     120, f"{page}?{query} in Firefox")
            shown = fox.execute_script(browser.CANVAS_HASH.replace("arguments[0]", "'picture'"))
            expected = native_hash(program, arguments, scratch)
            check(shown == expected, f"{page}?{query} in Firefox shows {shown}, the command line draws {expected}")
    finally:
        fox.quit()


def main(site, growthplot, chaosdice):
    with tempfile.TemporaryDirectory(prefix="fractals-site-") as scratch:
        folder, pages = unpack(site, scratch)
        print("unpacked:", ", ".join(pages))
        front_page_in_chromium(folder, pages)
        pages_in_firefox(folder, pages, growthplot, chaosdice, scratch)
    if failures:
        print(f"{len(failures)} failures", file=sys.stderr)
        return 1
    print("the site from disk: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
