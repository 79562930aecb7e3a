"""The pages' text tools: page_texts.py (the texts of HTML and scripts for
lupdate) and catalogue_json.py (a catalogue as JSON, the catalogues built
into a page), on the small catalogues in web/tests/catalogues (three
languages, plural forms, comments, an unfinished text).

    page_text_tools_test.py [LUPDATE]

With LUPDATE, the texts gathered are also read by lupdate itself.
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
import catalogue_json  # noqa: E402
import page_texts  # noqa: E402

SAMPLES = os.path.join(HERE, "catalogues")
LUPDATE = sys.argv[1] if len(sys.argv) > 1 else None


def sample(code):
    return os.path.join(SAMPLES, f"sample_{code}.ts")


def write(folder, name, text):
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


TS_HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="cs_CZ">\n'


class Convert(unittest.TestCase):
    def test_english_sample(self):
        catalogue = catalogue_json.convert(sample("en"))
        self.assertEqual(catalogue["language"], "en")
        texts = catalogue["contexts"]["sample"]
        self.assertEqual(texts["Kotouč"], "Disc")
        self.assertEqual(texts["%n kotoučů"], ["%n disc", "%n discs"])
        # A text with a comment is found under source + U+0004 + comment only.
        self.assertEqual(texts["Konec\u0004tlačítko"], "End")
        self.assertNotIn("Konec", texts)
        # The unfinished text is left out: the page shows the source.
        self.assertNotIn("Rozpracováno", texts)
        self.assertEqual(catalogue["contexts"]["language page"]["Konec\u0004stav"], "Finished")

    def test_plural_forms_per_language(self):
        table = [("cs", ["%n kotouč", "%n kotouče", "%n kotoučů"]),
                 ("en", ["%n disc", "%n discs"]),
                 ("sk", ["%n disk", "%n disky", "%n diskov"])]
        for code, forms in table:
            with self.subTest(code=code):
                catalogue = catalogue_json.convert(sample(code))
                self.assertEqual(catalogue["language"], code)
                self.assertEqual(catalogue["contexts"]["sample"]["%n kotoučů"], forms)

    def test_left_out(self):
        with tempfile.TemporaryDirectory() as folder:
            path = write(folder, "x_cs.ts", TS_HEAD + """<context><name>kept</name>
<message><source>a</source><translation>A</translation></message>
<message><source>gone</source><translation type="vanished">G</translation></message>
<message><source>old</source><translation type="obsolete">O</translation></message>
<message><source>empty</source><translation></translation></message>
<message numerus="yes"><source>%n x</source><translation><numerusform></numerusform><numerusform></numerusform></translation></message>
</context>
<context><name>all unfinished</name>
<message><source>b</source><translation type="unfinished">B</translation></message>
</context></TS>
""")
            catalogue = catalogue_json.convert(path)
        self.assertEqual(catalogue["contexts"], {"kept": {"a": "A"}})

    def test_bad_catalogues(self):
        with tempfile.TemporaryDirectory() as folder:
            cases = [
                ("nolanguage.ts", TS_HEAD + "</TS>\n"),
                ("x_c1.ts", TS_HEAD + "</TS>\n"),
                ("broken_cs.ts", TS_HEAD + "<context><name>a</name>\n"),
                ("other_cs.ts", '<?xml version="1.0"?>\n<html></html>\n'),
            ]
            for name, text in cases:
                with self.subTest(name=name):
                    with self.assertRaises(catalogue_json.Problem) as raised:
                        catalogue_json.convert(write(folder, name, text))
                    self.assertIn(name, str(raised.exception))

    def test_language_codes_from_names(self):
        for name, code in [("graph2d_cs.ts", "cs"), ("web_en.json", "en"), ("growthplot_pt_BR.ts", "pt_BR")]:
            self.assertEqual(catalogue_json.language_of(name), code)


class Embed(unittest.TestCase):
    def embedded(self, page_text, catalogues):
        with tempfile.TemporaryDirectory() as folder:
            paths = []
            for i, catalogue in enumerate(catalogues):
                paths.append(write(folder, f"c{i}_{catalogue['language']}.json", json.dumps(catalogue)))
            page = write(folder, "demo.html", page_text)
            catalogue_json.embed(page, paths)
            with open(page, encoding="utf-8") as f:
                return f.read()

    def test_languages_merged_before_head_end(self):
        first = {"language": "cs", "contexts": {"a": {"x": "X1", "y": "Y"}}}
        second = {"language": "cs", "contexts": {"a": {"x": "X2", "z": "Z"}, "b": {"w": "W"}}}
        third = {"language": "sk", "contexts": {"a": {"x": "Xsk"}}}
        page = self.embedded("<html><head><title>t</title></head><body>b</body></html>", [first, second, third])
        m = re.search(r'<title>t</title><script type="application/json" id="catalogues" data-context="demo page">'
                      r'(.*)</script>\n</head>', page)
        self.assertIsNotNone(m, page)
        self.assertEqual(json.loads(m.group(1)), {
            "cs": {"a": {"x": "X1", "y": "Y", "z": "Z"}, "b": {"w": "W"}},  # the first catalogue's text stands
            "sk": {"a": {"x": "Xsk"}},
        })

    def test_texts_cannot_end_the_script(self):
        tricky = {"language": "en", "contexts": {"a": {"x": "</script><script>alert(1)</script> <!-- y"}}}
        page = self.embedded("<head></head>", [tricky])
        block = page[page.index('id="catalogues"'):page.rindex("</script>")]
        self.assertNotIn("</", block)
        self.assertNotIn("<!--", block)
        data = json.loads(block[block.index(">") + 1:])
        self.assertEqual(data["en"]["a"]["x"], tricky["contexts"]["a"]["x"])

    def test_page_without_head(self):
        with self.assertRaises(catalogue_json.Problem):
            self.embedded("<body>no head</body>", [{"language": "en", "contexts": {}}])


HTML_CASES = [  # (html, the texts as (source, comment))
    ("<p data-tr>a <b>bold</b>\n   word</p>", [("a bold word", "")]),
    ("<div data-tr>x<div>y</div>z</div><div>not</div>", [("xyz", "")]),
    ("<p data-tr>one<br>two</p>", [("onetwo", "")]),
    ("<div data-tr>x<div data-tr=\"in\">y</div>z</div>", [("y", "in"), ("xyz", "")]),
    ("<p data-tr>Tom &amp; Jerry,&nbsp;n&nbsp;−&nbsp;1</p>", [("Tom & Jerry,\u00a0n\u00a0−\u00a01", "")]),
    ("<button data-tr=\"tlačítko\"> Konec </button>", [("Konec", "tlačítko")]),
    ('<img alt="" src="a.png"><img alt="  Věž\n nahoře " src="b.png">', [("Věž nahoře", "")]),
    ('<input placeholder="Počet"><a title="Nápověda" aria-label="Nápověda" href="#">?</a>',
     [("Počet", ""), ("Nápověda", ""), ("Nápověda", "")]),
    ('<p data-tr title="Tip">Text</p>', [("Tip", ""), ("Text", "")]),
    ("<p>unmarked</p><script>qsTranslate('x', 'not from HTML')</script>", []),
]


class HtmlTexts(unittest.TestCase):
    def test_cases(self):
        for html_text, expected in HTML_CASES:
            with self.subTest(html=html_text):
                texts = page_texts.html_texts(html_text, "demo page")
                self.assertEqual([(t[1], t[2]) for t in texts], expected)
                self.assertTrue(all(t[0] == "demo page" for t in texts))

    def test_errors(self):
        for html_text in ["<img data-tr src='x'>", "<p data-tr>never closed", "<p data-tr> <b></b> </p>",
                          "<br data-tr/>"]:
            with self.subTest(html=html_text):
                with self.assertRaises(page_texts.Problem):
                    page_texts.html_texts(html_text, "demo page")

    def test_test_page_agrees_with_its_catalogue(self):
        # The language test page's texts are exactly its catalogue's context.
        with open(os.path.join(HERE, "language.html"), encoding="utf-8") as f:
            texts = page_texts.html_texts(f.read(), page_texts.page_context("language.html"))
        keys = {catalogue_json.key_of(source, comment) for _, source, comment, _, _ in texts}
        for code in ("cs", "en", "sk"):
            with self.subTest(code=code):
                self.assertEqual(keys, set(catalogue_json.convert(sample(code))["contexts"]["language page"]))


SCRIPT_CASES = [  # (script, the texts as (context, source, comment, plural))
    ("qsTranslate('c', \"s\");", [("c", "s", "", None)]),
    ("x = qsTranslate('c', 's', 'note');", [("c", "s", "note", None)]),
    ("qsTranslate('c', '%n discs', '', count + 1)", [("c", "%n discs", "", "n")]),
    ("qsTranslate('c', '%n discs', null, n)", [("c", "%n discs", "", "n")]),
    ("qsTranslate(\n  'c', // the page\n  'long ' +\n  \"text\")", [("c", "long text", "", None)]),
    ("qsTranslate('c', `plain template`)", [("c", "plain template", "", None)]),
    ("qsTranslate('c', 'it\\'s \\u00e1\\n')", [("c", "it's á\n", "", None)]),
    ("const t = [QT_TRANSLATE_NOOP('c', 'table'), QT_TRANSLATE_NOOP('c', 'row', 'r')];",
     [("c", "table", "", None), ("c", "row", "r", None)]),
    ("function qsTranslate(context, source, comment, n) { return source; }", []),
    ("other.qsTranslate('c', 's'); my_qsTranslate('c', 's');", []),
]


class ScriptTexts(unittest.TestCase):
    def test_cases(self):
        for script, expected in SCRIPT_CASES:
            with self.subTest(script=script):
                self.assertEqual([t[:4] for t in page_texts.script_texts(script, "x.js")], expected)

    def test_texts_that_are_not_literals_are_left_with_a_warning(self):
        for script in ["qsTranslate(context, 's')", "qsTranslate('c', `a ${b}`)", "qsTranslate('c', 'a' + b)"]:
            with self.subTest(script=script):
                self.assertEqual(page_texts.script_texts(script, "x.js"), [])

    def test_backslash_is_refused(self):
        with self.assertRaises(page_texts.Problem):
            page_texts.lines_for(page_texts.script_texts("qsTranslate('c', 'a\\\\b')", "x.js"), "x.js")


@unittest.skipUnless(LUPDATE, "lupdate not given")
class ReadByLupdate(unittest.TestCase):
    def test_lupdate_reads_the_gathered_texts(self):
        script = ("qsTranslate('c', \"say \\\"hi\\\"\", 'greeting');\n"
                  "qsTranslate('c', '%n discs', '', n);\n"
                  "qsTranslate('c', 'á\\tb');\n")
        texts = page_texts.script_texts(script, "x.js")
        texts += page_texts.html_texts("<p data-tr>two\n lines</p><img alt='Věž'>", "demo page")
        with tempfile.TemporaryDirectory() as folder:
            gathered = write(folder, "gathered.js", "".join(page_texts.lines_for(texts, "x")))
            ts = os.path.join(folder, "out_en.ts")
            subprocess.run([LUPDATE, "-silent", "-locations", "none", gathered, "-ts", ts], check=True)
            import xml.etree.ElementTree as ET
            found = set()
            for context in ET.parse(ts).getroot().iter("context"):
                for message in context.iter("message"):
                    found.add((context.findtext("name"), message.findtext("source"), message.findtext("comment") or "",
                               message.get("numerus") == "yes"))
        self.assertEqual(found, {("c", 'say "hi"', "greeting", False), ("c", "%n discs", "", True),
                                 ("c", "á\tb", "", False), ("demo page", "two lines", "", False),
                                 ("demo page", "Věž", "", False)})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
