"""growthplot's page in Czech (?lang=cs in a browser that asks for English):
every text a person reads differs from the English page's but for the few
that read the same in both languages, a handful of captions are the Czech
ones, and the program's messages and the status line come in Czech too.

    growthplot_language_page_test.py SITE_FOLDER
"""
import os
import sys

import browser

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)
    return condition


def open_page(driver, site, query):
    driver.get(browser.file_url(os.path.join(site, "growthplot.html")) + "?" + query)
    browser.wait_for(driver, "['idle', 'failed'].includes(document.body.dataset.state)", 120, what=query)


# Every text of the panel a person reads, in document order: the marked
# elements, the preset captions, the gallery's names, the attributes read out.
TEXTS = """
const texts = [];
const add = (where, text) => texts.push([where, (text || '').replace(/\\s+/g, ' ').trim()]);
for (const e of document.querySelectorAll('[data-tr]')) add(e.id || e.tagName, e.textContent);
for (const e of document.querySelectorAll('#presets label')) add('preset', e.textContent);
for (const e of document.querySelectorAll('#gallery option')) add('gallery', e.textContent);
for (const name of ['aria-label', 'placeholder'])
  for (const e of document.querySelectorAll(`[${name}]`)) add(e.id + ' ' + name, e.getAttribute(name));
return texts;
"""

# The texts that read the same in both languages.
SAME_IN_BOTH = {"Axiom", "Stop", "Terdragon"}


def message(driver):
    return driver.execute_script("const b = document.getElementById('message'); return b.hidden ? '' : b.textContent;")


def status(driver):
    return driver.execute_script("return document.getElementById('status').textContent;")


def main(site):
    driver = browser.start(language="en")
    try:
        open_page(driver, site, "lang=en")
        english = driver.execute_script(TEXTS)
        open_page(driver, site, "lang=cs")
        czech = driver.execute_script(TEXTS)
        check(driver.execute_script("return document.documentElement.lang;") == "cs", "the page's lang is cs")
        check(len(english) == len(czech) and len(english) > 50, f"{len(english)} and {len(czech)} texts")
        for (where, en), (_, cs) in zip(english, czech):
            if en and en not in SAME_IN_BOTH:
                check(en != cs, f"{where}: {en!r} is left in English")
        shown = {text for _, text in czech}
        for caption in ["Kreslit", "Přizpůsobit okno", "2D okno", "Počet substitucí", "Přepisovací pravidlo F->",
                        "Klasické symboly", "Sdílet odkaz", "Kochův ostrov", "Sierp. křivka 1", "Heighwayův drak",
                        "Galerie…", "Uložit obrázek (PNG)", "x od"]:
            check(caption in shown, f"the Czech page shows {caption!r}")
        # A bad option in the address: the program's message in Czech.
        open_page(driver, site, "lang=cs&subst=11")
        check(message(driver) == "--subst „11“ není celé číslo od 0 do 10", f"subst=11: {message(driver)!r}")
        open_page(driver, site, "lang=cs&colour=red")
        check(message(driver) == "neznámá volba „--colour“", f"colour=red: {message(driver)!r}")
        # The status line's count of segments, in its plural form.
        for query, wanted in [("lang=cs&preset=Koch%20Curve&subst=2", "16 úseček"),
                              ("lang=cs&preset=Koch%20Curve&subst=0", "1 úsečka"),
                              ("lang=en&preset=Koch%20Curve&subst=2", "16 segments")]:
            open_page(driver, site, query)
            browser.wait_for(driver, "Number(document.body.dataset.draws || 0) > 0", 120, what=query)
            check(status(driver) == wanted, f"{query}: the status says {status(driver)!r}")
    finally:
        browser.stop(driver)
    if failures:
        print(f"{len(failures)} failures", file=sys.stderr)
        return 1
    print("growthplot's page in Czech: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
