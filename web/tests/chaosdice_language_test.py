"""chaosdice's page in English, in real headless Chromium opened from disk:
with ?lang=en no Czech letter is left in what a person reads (the visible
text, the hidden panels' texts once shown, the gallery's names and sources,
the translated attributes and the editor's messages), and a bad option in the
address shows the desktop command line's message in English; with ?lang=cs
the page keeps its own Czech texts.

    chaosdice_language_test.py CHAOSDICE PAGE_HTML
"""
import re
import subprocess
import sys

import browser

CZECH = re.compile("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]")
# Proper names that keep their letters in English.
NAMES = ["Lévy"]

# What a person reads: the visible text, the texts of the hidden panels and
# options (shown later in a lesson), and the translated attributes.
READABLE = """
const texts = [document.title, document.body.innerText];
for (const element of document.querySelectorAll('fieldset, option, button, label, legend, th, #message, #editorMessage'))
  texts.push(element.textContent);
for (const name of ['title', 'aria-label', 'placeholder', 'alt']) {
  for (const element of document.querySelectorAll(`[${name}]`)) texts.push(element.getAttribute(name));
}
return texts.join('\\n');
"""

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def open_page(driver, page, query):
    driver.get(browser.file_url(page) + "?" + query)
    browser.wait_for(driver, "document.body.dataset.ready === '1'", what=query)


def czech_letters(text):
    for name in NAMES:
        text = text.replace(name, "")
    return sorted(set(CZECH.findall(text)))


def command_line_message(chaosdice, arguments):
    run = subprocess.run([chaosdice, "--lang", "en", *arguments, "--output", "never.png"], capture_output=True,
                         text=True, env={"PATH": "/usr/bin:/bin", "LANG": "C"}, timeout=120)
    return run.stderr.splitlines()[0].removeprefix("chaosdice: ")


def main(chaosdice, page):
    driver = browser.start(language="cs")  # the address's lang= wins over the browser's Czech
    try:
        open_page(driver, page, "lang=en")
        check(driver.execute_script("return document.documentElement.lang") == "en", "<html lang> is en")
        # The panels that a lesson reveals, and the editor with its first entry.
        driver.execute_script("""
            document.getElementById('secret1').click();
            document.getElementById('pictures').hidden = false;
            document.getElementById('customIfs').click();""")
        browser.wait_for(driver, "!document.getElementById('editor').hidden", 10, "the editor")
        browser.wait_for(driver, "document.getElementById('editorMessage').textContent !== ''", 10, "the name")
        check(driver.execute_script("return document.getElementById('editorMessage').textContent") == "Barnsley fern",
              "the gallery's first entry named in English")
        readable = driver.execute_script(READABLE)
        # A window the editor refuses: its message in English too.
        driver.execute_script("""
            document.getElementById('xmin').value = '2';
            document.getElementById('xmax').value = '1';
            document.getElementById('draw').click();""")
        browser.wait_for(driver, "document.getElementById('editorMessage').textContent.startsWith('Window')", 10,
                         "the window's message")
        readable += "\n" + driver.execute_script(READABLE)
        found = czech_letters(readable)
        check(not found, f"no Czech letter in the English page (found {found})")
        for sample in ["Start point", "Mystery box 1", "The computer throws...", "Custom IFS…", "Colour by density",
                       "Probabilities by area", "Sierpiński carpet", "Save Picture…"]:
            check(sample in readable, f"the English page shows {sample!r}")

        # A bad option in the address: the command line's own message.
        for query, arguments in [("preset=9", ["--preset", "9"]),
                                 ("gallery=fren", ["--gallery", "fren"])]:
            open_page(driver, page, "lang=en&" + query)
            shown = driver.execute_script("return document.getElementById('message').textContent")
            expected = command_line_message(chaosdice, arguments)
            check(shown == expected and not czech_letters(shown), f"{query}: message {shown!r}, expected {expected!r}")

        # Czech asked for: the page's own texts.
        open_page(driver, page, "lang=cs")
        readable = driver.execute_script(READABLE)
        for sample in ["Startovací bod", "Tajemné políčko 1", "Barvit podle hustoty", "Uložit obrázek…"]:
            check(sample in readable, f"the Czech page shows {sample!r}")
    finally:
        browser.stop(driver)
    if failures:
        sys.exit(1)
    print("chaosdice's page speaks English under lang=en and Czech under lang=cs")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
