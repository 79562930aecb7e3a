"""discmover's page in English in real headless Chromium (?lang=en under a
Czech browser): no Czech letter in the page's visible text, title and labels
through the list, the player, play mode with the hint and a refused move and
Share Link's message; the move list equals the English command line's; a bad
address option shows the English command line's message.

    discmover_language_page_test.py DISCMOVER PAGE_HTML
"""
import re
import subprocess
import sys

import browser

CZECH = re.compile("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]")
# Everything a person reads: the visible text and the labels of the elements.
READ = """
const texts = [document.title, document.body.innerText];
for (const e of document.querySelectorAll('[title], [aria-label], [placeholder], [alt]'))
  for (const name of ['title', 'aria-label', 'placeholder', 'alt'])
    if (e.hasAttribute(name)) texts.push(e.getAttribute(name));
for (const e of document.querySelectorAll('button, label, #pegs')) texts.push(e.textContent);
return texts;
"""
LIST = "return [...document.querySelectorAll('#moves [role=option]')].map((e) => e.textContent + '\\n').join('')"

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def czech_texts(driver):
    return [t for t in driver.execute_script(READ) if CZECH.search(t)]


def text(driver, element_id):
    return driver.execute_script(f"return document.getElementById('{element_id}').textContent")


def open_page(driver, page, query):
    driver.get(browser.file_url(page) + "?" + query)
    browser.wait_for(driver, "document.body.dataset.ready === '1'", what=query)


def main(discmover, page):
    driver = browser.start(1280, 1024, language="cs")
    try:
        open_page(driver, page, "lang=en&discs=3")
        check(czech_texts(driver) == [], f"the start in English {czech_texts(driver)}")
        expected = subprocess.run([discmover, "--lang", "en", "--discs", "3"], capture_output=True, text=True).stdout
        listed = driver.execute_script(LIST)
        check(listed == expected and listed.startswith("  1. Move a disc from 1 to 2\n"),
              f"the list is the English command line's {listed!r}")
        check(text(driver, "statusLabel") == "At the start; the solution takes 7 moves.",
              f"status {text(driver, 'statusLabel')!r}")

        driver.find_element("id", "forward").click()
        check(text(driver, "statusLabel") == "Move 1 of 7", f"a step forward {text(driver, 'statusLabel')!r}")
        driver.find_element("id", "play").click()
        check(text(driver, "play") == "Pause", f"playing: the button says {text(driver, 'play')!r}")
        check(czech_texts(driver) == [], f"playing in English {czech_texts(driver)}")
        driver.find_element("id", "play").click()

        driver.find_element("id", "playYourself").click()
        driver.find_element("id", "hint").click()
        check("next move" in text(driver, "messageLabel"), f"the hint {text(driver, 'messageLabel')!r}")
        driver.find_element("id", "picture").send_keys("3")  # a move from the empty peg 3
        check("no disc" in text(driver, "messageLabel"), f"a refused move {text(driver, 'messageLabel')!r}")
        check(czech_texts(driver) == [], f"play mode in English {czech_texts(driver)}")
        driver.find_element("id", "graph").click()
        check(czech_texts(driver) == [], f"the graph in English {czech_texts(driver)}")

        driver.find_element("id", "share").click()
        browser.wait_for(driver, "!document.getElementById('message').hidden", 10, "Share Link's message")
        check(czech_texts(driver) == [], f"Share Link's message in English {czech_texts(driver)}")

        for query, arguments in (("discs=3&after=8", ["--discs", "3", "--after", "8"]),
                                 ("discs=1&after=2", ["--discs", "1", "--after", "2"])):
            done = subprocess.run([discmover, "--lang", "en", *arguments], capture_output=True, text=True)
            expected = done.stderr.splitlines()[0].removeprefix("discmover: ") if done.stderr else "(nothing)"
            open_page(driver, page, "lang=en&" + query)
            said = text(driver, "message")
            check(done.returncode == 2 and said == expected and "move must be" in said,
                  f"{query}: message {said!r} (command line: {expected!r})")
    finally:
        browser.stop(driver)
    if failures:
        print(f"{len(failures)} failed", file=sys.stderr)
        return 1
    print("discmover's page speaks English")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
