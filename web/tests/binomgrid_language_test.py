"""binomgrid's page in English in real headless Chromium: with ?lang=en, and
from the browser's language alone, no text the page shows or names (the
visible text, titles, labels for assistive technology) has a Czech letter,
also with the panel open and a cell chosen; a bad option of the address
shows the command line's English message; the presentation shows the
English pictures as the desktop decodes them.

    binomgrid_language_test.py BINOMGRID BINOMGRID_PACK PROGRAM_FOLDER PAGE_HTML
"""
import os
import re
import subprocess
import sys
import tempfile

from selenium.webdriver.common.action_chains import ActionChains

import browser
from binomgrid_browser_test import NUMBER_WAITS, Clicker, desktop_decoding, next_wait, same_picture

CZECH = re.compile("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]")

# Every text of the page a person reads or hears: the title, the visible
# text, and the titles, labels and placeholders of every element.
PAGE_TEXTS = """
const texts = [document.title, document.body.innerText];
for (const e of document.querySelectorAll('*')) {
  for (const name of ['title', 'aria-label', 'placeholder', 'alt']) {
    const value = e.getAttribute(name);
    if (value) texts.push(value);
  }
}
return texts;
"""

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def open_page(driver, page, query=""):
    driver.get(browser.file_url(page) + ("?" + query if query else ""))
    browser.wait_for(driver, "document.body.dataset.ready === '1'", what=query or "the page")


def czech_texts(driver):
    return [t for t in driver.execute_script(PAGE_TEXTS) if CZECH.search(t)]


def main(binomgrid, pack_tool, program_folder, page):
    folder = tempfile.mkdtemp(prefix="binomgrid-page-en-")
    driver = browser.start(1280, 1024, language="en")
    try:
        # The address's picture opens the panel; a click chooses a cell.
        for query in ("lang=en&modulus=7", "modulus=7"):
            open_page(driver, page, query)
            check(driver.execute_script("return document.documentElement.lang") == "en", f"{query}: <html lang=en>")
            check(not driver.execute_script("return document.getElementById('residues').hidden"), f"{query}: panel open")
            canvas = driver.find_element("id", "picture")
            ActionChains(driver).move_to_element_with_offset(canvas, 0, 100).click().perform()
            browser.wait_for(driver, "document.getElementById('cellReason').value !== ''", 10, f"{query}: a cell")
            reason = driver.execute_script("return document.getElementById('cellReason').value")
            check(reason.startswith("Lucas's theorem: "), f"{query}: the reason {reason[:30]!r}")
            found = czech_texts(driver)
            check(not found, f"{query}: no Czech letter ({found[:3]})")

        # A bad option: the command line's English message.
        result = subprocess.run([binomgrid, "--lang", "en", "--modulus", "17", "--output",
                                 os.path.join(folder, "x.png")], capture_output=True, text=True)
        expected = result.stderr.splitlines()[0].removeprefix("binomgrid: ")
        open_page(driver, page, "lang=en&modulus=17")
        shown = driver.execute_script("return document.getElementById('message').textContent")
        check(result.returncode == 2 and shown == expected and not CZECH.search(shown), f"modulus=17: message {shown!r}")
        open_page(driver, page, "lang=en&size=800x800")
        shown = driver.execute_script("return document.getElementById('message').textContent")
        check(shown.startswith("--size works only on the command line"), f"size=: message {shown!r}")
        check(not czech_texts(driver), "size=: no Czech letter")

        # The presentation: its first slide is the English picture.
        open_page(driver, page, "lang=en")
        driver.find_element("id", "present").click()
        waits = next_wait(driver, 0, "the apex")
        clicker = Clicker(driver)
        for click in range(1, NUMBER_WAITS + 1):
            clicker.click()
            waits = next_wait(driver, waits, f"click {click}")
        found = czech_texts(driver)
        check(not found, f"during the presentation: no Czech letter ({found[:3]})")
        english = os.path.join(program_folder, "en", "Data", "SS_01.jpg")
        ok, where = same_picture(browser.canvas_rgb(driver), desktop_decoding(pack_tool, english, folder))
        check(ok, f"the first slide is en/Data/SS_01.jpg as the desktop decodes it ({where})")
    finally:
        browser.stop(driver)
    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
