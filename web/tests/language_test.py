"""The pages' languages in real headless Chromium, opened from disk.

The front page follows ?lang= and else the browser's language (Czech for cs,
English for any other): in English no Czech letter is left in its visible
text or its translated attributes, in Czech it shows its own texts, and its
links carry a lang= given to it on to the programs' pages.

The language test page (web/tests/language.html, its catalogue in
web/tests/catalogues: Czech, English and Slovak) shows the mechanism at
work: its HTML texts and attributes translated, texts told apart by their
comments, plural forms by each language's rule (Slovak, which has no rule of
its own, takes English's), %1..%9 filled in a translation's own order, the
module's texts (g2d::Translate, the library's own catalogue graph2d among
them) in the page's language, lang= kept out of the program's options and
kept in a shared link.  Every program's page starts under lang= without a
message about its options.

    language_test.py SITE_FOLDER LANGUAGE_TEST_PAGE TRANSLATIONS_FOLDER
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

import browser

CZECH = re.compile("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]")
HERE = os.path.dirname(os.path.abspath(__file__))

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def read_catalogue(path):
    """{(context, source, comment): translation or [forms]} of a .ts file,
    finished texts only."""
    texts = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            if message.get("numerus") == "yes":
                texts[key] = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts[key] = translation.text or ""
    return texts


def plural_form(code, n):
    if code == "cs":
        return 0 if n == 1 else 1 if 2 <= n <= 4 else 2
    return 0 if n == 1 else 1  # English's rule, also for a language without a rule


def open_page(driver, path, query=""):
    driver.get(browser.file_url(path) + ("?" + query if query else ""))
    browser.wait_for(driver, "document.readyState === 'complete'", 30, path)


# What a person reads on the page: its visible text, its title and the
# attributes that the page translates.
READABLE = """
const texts = [document.title, document.body.innerText];
for (const name of ['title', 'aria-label', 'placeholder', 'alt']) {
  for (const element of document.querySelectorAll(`[${name}]`)) texts.push(element.getAttribute(name));
}
return texts.join('\\n');
"""


def check_front_page(driver, site, chromium, query, code, catalogue):
    what = f"front page, Chromium {chromium}, '{query}'"
    open_page(driver, os.path.join(site, "index.html"), query)
    readable = driver.execute_script(READABLE)
    check(driver.execute_script("return document.documentElement.lang") == code, f"{what}: <html lang={code}>")
    heading = driver.execute_script("return document.querySelector('h1').textContent")
    check(heading == catalogue[("index page", "Fraktály a rekurze", "")], f"{what}: the heading '{heading}'")
    names = driver.execute_script("return [...document.querySelectorAll('a.name')].map((a) => a.textContent)")
    check(len(names) == 5 and all((("index page", n, "") in catalogue.keys() or n in catalogue.values())
                                  for n in names), f"{what}: the programs' names {names}")
    if code == "en":
        czech = sorted(set(CZECH.findall(readable)))
        check(not czech, f"{what}: no Czech letter in the page's texts (found {czech})")
    else:
        check(bool(CZECH.search(readable)), f"{what}: the page's own Czech texts")
        check(readable.count("Fraktály a rekurze") == 2, f"{what}: the Czech title and heading")
    links = driver.execute_script("return [...document.querySelectorAll('a.name')].map((a) => a.getAttribute('href'))")
    asked = re.search(r"lang=([^&]*)", query)
    suffix = f"?lang={asked.group(1)}" if asked else ""
    check(links == [f"{p}.html{suffix}" for p in ("growthplot", "chaosdice", "binomgrid", "halvings", "discmover")],
          f"{what}: the links {links}")


def translate_in_module(driver, context, source, comment="", n=-1):
    return driver.execute_script(
        "return Fractals.call('lang_translate', 'string', ['string', 'string', 'string', 'number'], arguments[0])",
        [context, source, comment, n])


def translate_in_script(driver, context, source, comment="", n=None):
    return driver.execute_script("return qsTranslate(...arguments[0])",
                                 [context, source, comment] + ([] if n is None else [n]))


def open_test_page(driver, page, query):
    open_page(driver, page, query)
    browser.wait_for(driver, "document.body.dataset.ready === '1' || document.body.dataset.state === 'failed'", 60,
                     "the language test page")
    check(driver.execute_script("return document.body.dataset.ready") == "1", f"the test page starts ({query})")


def check_test_page(driver, page, code, query, samples, graph2d):
    what = f"test page, '{query}'"
    open_test_page(driver, page, query)
    sample = samples.get(code, {})

    def expected(context, source, comment=""):
        return sample.get((context, source, comment), source)

    check(driver.execute_script("return Fractals.language") == code, f"{what}: Fractals.language is {code}")
    check(driver.execute_script("return document.documentElement.lang") == code, f"{what}: <html lang={code}>")
    shown = driver.execute_script("""
      const $ = (id) => document.getElementById(id);
      return [document.title, $('heading').textContent, $('state').textContent, $('button-text').textContent,
              $('plain').textContent, $('next').title, $('next').getAttribute('aria-label'), $('discs').placeholder,
              $('tower').alt];""")
    page_texts = [expected("language page", "Zkouška jazyků"), expected("language page", "Dva kotouče a\u00a0kolík"),
                  expected("language page", "Konec", "stav"), expected("language page", "Konec", "tlačítko"),
                  "Kotouč", expected("language page", "Další tah"), expected("language page", "Další tah"),
                  expected("language page", "Počet kotoučů"), expected("language page", "Věž")]
    # A text whose translation is its source stays as the HTML writes it (with
    # its white space, which the browser shows collapsed).
    shown = [re.sub(r"[ \t\n\r\f]+", " ", text).strip(" ") for text in shown]
    check(shown == page_texts, f"{what}: the HTML's texts and attributes {shown}")

    # Plural forms, in the script and in the module alike.
    forms = sample.get(("sample", "%n kotoučů", ""), ["%n kotoučů"])
    for n in (0, 1, 2, 4, 5, 11, 21, 22):
        want = forms[min(plural_form(code, n), len(forms) - 1)].replace("%n", str(n))
        got = (translate_in_script(driver, "sample", "%n kotoučů", "", n),
               translate_in_module(driver, "sample", "%n kotoučů", "", n))
        check(got == (want, want), f"{what}: {n} discs: {got}, expected {want}")

    # Comments tell texts apart; an unknown comment finds the text without
    # one (here there is none: the source stands); an unfinished text is the
    # source.
    cases = [("sample", "Kotouč", ""), ("sample", "Konec", "tlačítko"), ("sample", "Konec", "jiný"),
             ("sample", "Rozpracováno", ""), ("elsewhere", "Kotouč", "")]
    for context, source, comment in cases:
        want = expected(context, source, comment)
        got = (translate_in_script(driver, context, source, comment), translate_in_module(driver, context, source, comment))
        check(got == (want, want), f"{what}: [{context}] {source!r} ({comment}): {got}, expected {want!r}")

    # Arguments go where the translation puts them.
    want = expected("sample", "%1 kotoučů na kolíku %2").replace("%1", "3").replace("%2", "B")
    got = (driver.execute_script("return Fractals.format(qsTranslate('sample', '%1 kotoučů na kolíku %2'), 3, 'B')"),
           driver.execute_script("return Fractals.call('lang_format', 'string', ['string', 'string', 'string', "
                                 "'string'], ['sample', '%1 kotoučů na kolíku %2', '3', 'B'])"))
    check(got == (want, want), f"{what}: the arguments in the translation's order: {got}")

    # The library's catalogue reaches the module: every text of it.
    library = graph2d.get(code, {})
    wrong = []
    for (context, source, comment), translation in library.items():
        for n in ((1, 2, 5) if isinstance(translation, list) else (-1,)):
            want = translation[min(plural_form(code, n), len(translation) - 1)] if n >= 0 else translation
            want = want.replace("%n", str(n)) if n >= 0 else want
            if translate_in_module(driver, context, source, comment, n) != want:
                wrong.append(source)
    check(len(library) > 0 or code not in graph2d, f"{what}: the library's catalogue has texts")
    if code not in graph2d:
        # No library catalogue in this language: its texts stand as written.
        context, source, comment = next(iter(graph2d["en"]))
        check(translate_in_module(driver, context, source, comment) == source, f"{what}: the library's source text")
    check(not wrong, f"{what}: the library's texts in the module ({len(library)} texts; wrong: {wrong[:3]})")


def check_address(driver, page):
    open_test_page(driver, page, "lang=en&discs=3&lang-note=x")
    options = driver.execute_script("return Fractals.addressOptions()")
    check(options == [["discs", "3"], ["lang-note", "x"]], f"lang= is not a program option: {options}")
    for query, shared, want in [("lang=en&discs=3", "discs=4", "?discs=4&lang=en"), ("discs=3", "discs=4", "?discs=4"),
                                ("lang=en", "", "?lang=en"), ("lang=xx", "a=1", "?a=1&lang=xx")]:
        open_test_page(driver, page, query)
        address = driver.execute_async_script(
            "const done = arguments[arguments.length - 1]; Fractals.shareLink(arguments[0]).then(done, (e) => done('' + e));",
            shared)
        check(address.endswith("language.html" + want), f"Share Link from '{query}': {address}")
        message = driver.execute_script("return document.getElementById('message').textContent")
        check(address in message, f"Share Link from '{query}' shows the address: {message!r}")


def check_program_pages(driver, site):
    """Every program's page takes lang= as its language, not as an option of
    its program: it starts without a message."""
    pages = sorted(name for name in os.listdir(site) if name.endswith(".html") and name != "index.html")
    check(len(pages) > 0, f"program pages in {site}")
    for name in pages:
        for code in ("en", "cs"):
            open_page(driver, os.path.join(site, name), f"lang={code}")
            browser.wait_for(driver, "document.body.dataset.ready === '1' || "
                             "['idle', 'failed'].includes(document.body.dataset.state)", 120, name)
            state = driver.execute_script("return [document.documentElement.lang, document.body.dataset.state, "
                                          "document.getElementById('message').hidden]")
            check(state[0] == code and state[1] != "failed" and state[2] is True,
                  f"{name}?lang={code}: [lang, state, message hidden] {state}")


def main(site, page, translations):
    web = {code: read_catalogue(os.path.join(translations, f"web_{code}.ts")) for code in ("cs", "en")}
    graph2d = {code: read_catalogue(os.path.join(translations, f"graph2d_{code}.ts")) for code in ("cs", "en")}
    samples = {code: read_catalogue(os.path.join(HERE, "catalogues", f"sample_{code}.ts")) for code in ("cs", "en", "sk")}
    for chromium, runs in [("cs", [("", "cs"), ("lang=en", "en"), ("lang=xx", "cs")]),
                           ("en", [("", "en"), ("lang=cs", "cs")]),
                           ("de", [("", "en")])]:
        driver = browser.start(1024, 768, language=chromium)
        try:
            for query, code in runs:
                check_front_page(driver, site, chromium, query, code, web[code])
            if chromium == "cs":
                for query, code in [("", "cs"), ("lang=en", "en"), ("lang=sk", "sk"), ("lang=EN", "en")]:
                    check_test_page(driver, page, code, query, samples, graph2d)
                check_address(driver, page)
                check_program_pages(driver, site)
            elif chromium == "de":
                check_test_page(driver, page, "en", "", samples, graph2d)
        finally:
            browser.stop(driver)
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    sys.exit(main(*sys.argv[1:]))
