"""halvings' page in English in real headless Chromium: with the browser's
language English and with ?lang=en under a Czech browser, no Czech letter in
the page's visible text, its title and labels, through the start, the
presentation and Share Link's message; a bad address option shows the
English command line's message.

    halvings_language_page_test.py HALVINGS PAGE_HTML
"""
import os
import re
import subprocess
import sys
import tempfile

import browser

CZECH = re.compile("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]")
# Everything a person reads: the visible text and the labels of the elements.
READ = """
const texts = [document.title, document.body.innerText];
for (const e of document.querySelectorAll('[title], [aria-label], [placeholder], [alt]'))
  for (const name of ['title', 'aria-label', 'placeholder', 'alt'])
    if (e.hasAttribute(name)) texts.push(e.getAttribute(name));
for (const b of document.querySelectorAll('button')) texts.push(b.textContent);
return texts;
"""

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def czech_texts(driver):
    return [t for t in driver.execute_script(READ) if CZECH.search(t)]


def open_page(driver, page, query):
    driver.get(browser.file_url(page) + ("?" + query if query else ""))
    browser.wait_for(driver, "document.body.dataset.ready === '1'", what=query or "the page")


def main(halvings, page):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    for browser_language, query in (("en", ""), ("cs", "lang=en")):
        driver = browser.start(1280, 720, language=browser_language)
        where = f"browser {browser_language}, ?{query}"
        try:
            open_page(driver, page, query)
            check(driver.execute_script("return document.documentElement.lang").startswith("en"), f"{where}: <html lang>")
            check(czech_texts(driver) == [], f"{where}: the start in English {czech_texts(driver)}")
            start = driver.execute_script("return document.getElementById('start').textContent")
            check(start == "Continue", f"{where}: the first button says {start!r}")

            driver.find_element("id", "start").click()
            check(czech_texts(driver) == [], f"{where}: the presentation in English {czech_texts(driver)}")
            driver.switch_to.active_element.send_keys("\ue00c")  # Escape: back to the start
            browser.wait_for(driver, "document.body.dataset.state === 'start'", 10, "the start after Escape")

            driver.find_element("id", "share").click()
            browser.wait_for(driver, "!document.getElementById('message').hidden", 10, "Share Link's message")
            check(czech_texts(driver) == [], f"{where}: Share Link's message in English {czech_texts(driver)}")

            # A bad option: the command line's own message in English.
            folder = tempfile.mkdtemp(prefix="halvings-page-en-")
            done = subprocess.run([halvings, "--lang", "en", "--depth", "15", "--output", os.path.join(folder, "x.png")],
                                  env=env, capture_output=True, text=True)
            expected = done.stderr.splitlines()[0].removeprefix("halvings: ") if done.stderr else "(nothing)"
            open_page(driver, page, "depth=15" + ("&" + query if query else ""))
            said = driver.execute_script("return document.getElementById('message').textContent")
            check(done.returncode == 2 and said == expected and "depth" in said,
                  f"{where}: depth=15 says {said!r} (command line: {expected!r})")
            check(czech_texts(driver) == [], f"{where}: the bad option's page in English {czech_texts(driver)}")
        finally:
            browser.stop(driver)
    if failures:
        print(f"{len(failures)} failed", file=sys.stderr)
        return 1
    print("halvings' page speaks English")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
