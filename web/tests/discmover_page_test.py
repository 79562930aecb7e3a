"""discmover's page in real headless Chromium, opened from disk: its move
list for 1..10 discs is the command line's, the towers after a move (from
the address, a click on a line, End) are the command line's --after
position and are painted so, the play mode solves 3 discs by key presses
with its hint, refusals and undo, a disc can be dragged, a bad option shows
the command line's message, and the page needs no horizontal scroll bar.
The graph of all positions (address option graph, or its check box) is the
command line's --graph picture pixel for pixel, follows the playback, names
a point's position on hover, and a click on a neighbouring point in play
mode makes that move while other clicks do nothing.

    discmover_page_test.py DISCMOVER PAGE_HTML
"""
import os
import re
import subprocess
import sys
import tempfile
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import browser
import png

POSITIONS = [(1, 0), (1, 1), (3, 5), (4, 15), (6, 21), (10, 517), (10, 1023)]  # (discs, after)
BAD = [  # (address, the command line that says the same)
    ("discs=3&after=8", ["--discs", "3", "--after", "8"]),
    ("discs=2&discs=3", ["--discs", "2", "--discs", "3"]),
    ("after=2", ["--after", "2"]),
    ("discs=4&after=x", ["--discs", "4", "--after", "x"]),
]

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def run(discmover, *arguments):
    return subprocess.run([discmover, *arguments], capture_output=True, text=True)


def open_page(driver, page, query=""):
    driver.get(browser.file_url(page) + ("?" + query if query else ""))
    browser.wait_for(driver, "document.body.dataset.ready === '1'", what=query or "the page")


def state(driver):
    return driver.execute_script("return Fractals.call('dm_state', 'json')")


def text(driver, element_id):
    return driver.execute_script(f"return document.getElementById('{element_id}').textContent")


# Every disc of the towers as the module lays them out, and the canvas's
# colour a quarter of the way into it, at half its height (clear of its
# number, its outline and its rounded corners).
PAINTED = """
const canvas = document.getElementById('picture');
const scene = Fractals.call('dm_scene', 'json', [], [canvas.width, canvas.height, 0, 0, 0]);
const context = canvas.getContext('2d');
return scene.discs.map((d) => {
  const [x, y, w, h] = d.rect;
  const p = context.getImageData(Math.floor(x + w / 4), Math.floor(y + h / 2), 1, 1).data;
  const hex = '#' + [p[0], p[1], p[2]].map((c) => c.toString(16).padStart(2, '0')).join('');
  return [d.disc, d.colour, hex, x + w / 2, y + h];
});
"""


def check_towers(driver, discmover, discs, after, how):
    expected = run(discmover, "--discs", str(discs), "--after", str(after)).stdout.splitlines()
    pegs = state(driver)["pegs"]
    check(pegs == expected, f"{discs} discs after {after} ({how}): {pegs}")
    painted = driver.execute_script(PAINTED)
    check(len(painted) == discs and all(d[1] == d[2] for d in painted),
          f"{discs} discs after {after} ({how}): every disc painted in its colour "
          f"{[d for d in painted if d[1] != d[2]]}")
    # Each disc stands over its peg's third of the picture, in the peg's order from the bottom.
    width = driver.execute_script("return document.getElementById('picture').width")
    columns = {}
    for disc, _, _, centre, bottom in painted:
        columns.setdefault(int(centre * 3 // width) + 1, []).append((bottom, disc))
    drawn = [f"{peg}:" + "".join(f" {d}" for _, d in sorted(columns.get(peg, []), reverse=True)) for peg in (1, 2, 3)]
    check(drawn == expected, f"{discs} discs after {after} ({how}): the picture shows {drawn}")


def first_difference(a, b):
    if a[:2] != b[:2]:
        return f"size {a[0]} x {a[1]} against {b[0]} x {b[1]}"
    for i in range(0, len(a[2]), 3):
        if a[2][i:i + 3] != b[2][i:i + 3]:
            return f"pixel ({i // 3 % a[0]}, {i // 3 // a[0]}): {tuple(a[2][i:i + 3])} against {tuple(b[2][i:i + 3])}"
    return None


# The graph's canvas against the command line's picture of the same size.
def check_graph_picture(driver, discmover, discs, after, how):
    shown = browser.canvas_rgb(driver, "graphPicture")
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "graph.png")
        arguments = ["--discs", str(discs), "--graph", "--output", out, "--size", f"{shown[0]}x{shown[1]}"]
        if after is not None:
            arguments += ["--after", str(after)]
        done = run(discmover, *arguments)
        check(done.returncode == 0, f"the command line draws the graph ({done.stderr.strip()})")
        difference = first_difference(shown, png.read_rgb(out))
    check(difference is None, f"{discs} discs after {after} ({how}): the graph is the command line's ({difference})")


# Moves the pointer to a point of the graph (numbered as the module numbers
# them) and clicks it when asked.
def at_graph_point(driver, index, click):
    canvas = driver.find_element("id", "graphPicture")
    x, y = driver.execute_script(
        "const c = document.getElementById('graphPicture');"
        "return Fractals.call('dm_graph_point', 'json', ['number', 'number', 'number'], [arguments[0], c.width, c.height])"
        ".map((v, i) => v * (i ? c.getBoundingClientRect().height / c.height : c.getBoundingClientRect().width / c.width));",
        index)
    chain = ActionChains(driver).move_to_element_with_offset(canvas, round(x - canvas.size["width"] / 2),
                                                             round(y - canvas.size["height"] / 2))
    (chain.click() if click else chain).perform()


def check_graph(driver, discmover, page):
    # From the address, after move 5 of 3 discs: the command line's picture.
    open_page(driver, page, "discs=3&after=5&graph")
    check(driver.execute_script("return !document.getElementById('graphPicture').hidden && "
                                "document.getElementById('graph').checked"), "graph in the address shows the graph")
    check_graph_picture(driver, discmover, 3, 5, "address")
    # Stepping on moves the walked path and the mark with the towers.
    driver.find_element("id", "forward").click()
    check_graph_picture(driver, discmover, 3, 6, "a step forward")

    # The check box shows and hides it, the start marked.
    open_page(driver, page, "discs=4")
    check(driver.execute_script("return document.getElementById('graphPicture').hidden"), "no graph unless asked for")
    driver.find_element("id", "graph").click()
    check_graph_picture(driver, discmover, 4, 0, "check box")
    driver.find_element("id", "graph").click()
    check(driver.execute_script("return document.getElementById('graphPicture').hidden"), "the check box hides it again")

    # Play mode on 2 discs.  Points are numbered by the pegs, base 3 from
    # the smallest disc: 2 = disc 1 on peg 3; 6 = disc 2 on peg 3.
    open_page(driver, page, "discs=2&graph")
    driver.find_element("id", "playYourself").click()
    at_graph_point(driver, 6, True)  # two moves away: nothing
    check(state(driver)["pegs"] == ["1: 2 1", "2:", "3:"], f"a click two moves away does nothing {state(driver)['pegs']}")
    at_graph_point(driver, 2, True)
    check(state(driver)["pegs"] == ["1: 2", "2:", "3: 1"], f"a click on a neighbour moves disc 1 to peg 3 {state(driver)['pegs']}")
    at_graph_point(driver, 5, False)  # hover: disc 1 on peg 3, disc 2 on peg 2
    title = driver.execute_script("return document.getElementById('graphPicture').title")
    check(title == "1:  2: 2  3: 1", f"hover names the position ({title!r})")
    at_graph_point(driver, 5, True)
    check(state(driver)["pegs"] == ["1:", "2: 2", "3: 1"], f"a second click moves disc 2 {state(driver)['pegs']}")
    check(text(driver, "statusLabel") == "Tahy: 2 (nejméně 3)", f"two moves made ({text(driver, 'statusLabel')!r})")

    # More discs than the graph is drawn for: a bare background, no points.
    open_page(driver, page, "discs=8&graph")
    drawn = driver.execute_script("const c = document.getElementById('graphPicture');"
                                  "return Fractals.call('dm_graph_paint', 'number', ['number', 'number'], [c.width, c.height])")
    check(drawn == 0, "8 discs: no graph drawn")

    done = run(discmover, "--discs", "3", "--graph=2")
    expected = done.stderr.splitlines()[0].removeprefix("discmover: ")
    open_page(driver, page, "discs=3&graph=2")
    said = text(driver, "message")
    check(said == expected, f"graph=2: message {said!r} (command line: {expected!r})")


def press(driver, keys):
    driver.switch_to.active_element.send_keys(keys)


def main(discmover, page):
    driver = browser.start(1280, 720)
    try:
        # The list, for every number of discs the window lists.
        for n in range(1, 11):
            open_page(driver, page, f"discs={n}")
            shown = driver.execute_script(
                "return [...document.querySelectorAll('#moves [role=option]')].map((e) => e.textContent + '\\n').join('')")
            expected = run(discmover, "--discs", str(n)).stdout
            check(shown == expected, f"{n} discs: the command line's {len(expected.splitlines())} lines")

        # Typing into the field rebuilds the list and goes back to the start.
        open_page(driver, page, "discs=5&after=9")
        field = driver.find_element("id", "discs")
        field.send_keys(Keys.BACKSPACE, "3")
        lines = driver.execute_script("return document.querySelectorAll('#moves [role=option]').length")
        check(lines == 7 and state(driver)["step"] == 0, f"typing 3 lists 7 moves from the start ({lines})")
        check(text(driver, "statusLabel") == "Začátek, řešení má 7 tahů.", f"status {text(driver, 'statusLabel')!r}")

        for discs, after in POSITIONS:
            open_page(driver, page, f"discs={discs}&after={after}")
            check_towers(driver, discmover, discs, after, "address")

        # A click on a line of the list, then End, on 10 discs.
        open_page(driver, page, "discs=10")
        line = driver.find_element("id", "move-700")
        driver.execute_script("arguments[0].scrollIntoView()", line)
        line.click()
        check_towers(driver, discmover, 10, 700, "click on line 700")
        check(text(driver, "statusLabel") == "Tah 700 z 1023", f"status {text(driver, 'statusLabel')!r}")
        press(driver, Keys.END)
        check_towers(driver, discmover, 10, 1023, "End")
        press(driver, Keys.LEFT)
        check(state(driver)["step"] == 1022, "Left steps back")

        for query, arguments in BAD:
            done = run(discmover, *arguments)
            expected = done.stderr.splitlines()[0].removeprefix("discmover: ")
            open_page(driver, page, query)
            said = text(driver, "message")
            check(done.returncode == 2 and said == expected, f"{query}: message {said!r} (command line: {expected!r})")
        # The number of discs: the command line's message with the window's
        # limit (11 is refused as the command line refuses 31).
        for value, told in (("0", "0"), ("abc", "abc"), ("+3", "+3"), ("11", "31")):
            expected = run(discmover, "--discs", told).stderr.splitlines()[0].removeprefix("discmover: ")
            expected = expected.replace(f"„{told}“", f"„{value}“")
            open_page(driver, page, "discs=" + urllib.parse.quote(value))
            said = text(driver, "message")
            check(said == expected.replace("od 1 do 30", "od 1 do 10"), f"discs={value}: message {said!r}")

        # Play mode by keyboard alone: Tab to "Hraj sám", Space, then pegs by keys.
        open_page(driver, page, "discs=3")
        driver.find_element("id", "playYourself").send_keys(Keys.SPACE)
        check(state(driver)["playMode"] and driver.switch_to.active_element.get_attribute("id") == "picture",
              "Space on Hraj sám starts play mode with the towers focused")
        press(driver, "3")
        check(text(driver, "messageLabel") == "Tento tah nejde: na kolíku není žádný kotouč.",
              f"an empty peg refused ({text(driver, 'messageLabel')!r})")
        driver.find_element("id", "hint").click()
        driver.execute_script("document.getElementById('picture').focus()")
        press(driver, "1")
        check(state(driver)["source"] == 1, "1 picks peg 1")
        press(driver, Keys.ESCAPE)
        check(state(driver)["source"] == 0, "Escape lets the picked peg go")
        check(text(driver, "messageLabel") == "Další tah je na řádku 1: z 1 na 2.", f"hint {text(driver, 'messageLabel')!r}")
        press(driver, "13")
        check(text(driver, "messageLabel").startswith("Mimo nejkratší řešení. Nejlepší tah: z 3 na 2"),
              f"off the solution ({text(driver, 'messageLabel')!r})")
        press(driver, "13")  # disc 2 onto disc 1
        check(text(driver, "messageLabel") == "Tento tah nejde: větší kotouč nesmí ležet na menším.",
              f"larger on smaller refused ({text(driver, 'messageLabel')!r})")
        press(driver, Keys.BACKSPACE)
        check(text(driver, "statusLabel") == "Tahy: 0 (nejméně 7)", f"Backspace undoes ({text(driver, 'statusLabel')!r})")
        for move in run(discmover, "--discs", "3").stdout.splitlines():
            source, target = re.search(r"z (\d) na (\d)$", move).groups()
            press(driver, source + target)
        check(text(driver, "statusLabel") == "Vyřešeno! Počet tahů: 7 (nejméně 7).",
              f"3 discs solved by keys ({text(driver, 'statusLabel')!r})")
        check(state(driver)["pegs"] == ["1:", "2: 3 2 1", "3:"], f"all discs on peg 2 {state(driver)['pegs']}")

        # A disc dragged with the mouse from peg 1 to peg 3.
        open_page(driver, page, "discs=4")
        driver.find_element("id", "playYourself").click()
        canvas = driver.find_element("id", "picture")
        width = canvas.size["width"]
        ActionChains(driver).move_to_element_with_offset(canvas, -width // 3, canvas.size["height"] // 4).click_and_hold() \
            .move_by_offset(width // 3, -20).move_by_offset(width // 3, 0).release().perform()
        check(state(driver)["pegs"] == ["1: 4 3 2", "2:", "3: 1"], f"a drag moves disc 1 to peg 3 {state(driver)['pegs']}")

        # Playback: Přehrát plays to the end at the fastest speed and stops there.
        open_page(driver, page, "discs=4")
        driver.execute_script("const s = document.getElementById('speed'); s.value = '100';"
                              "s.dispatchEvent(new Event('input'));")
        driver.find_element("id", "play").click()
        check(driver.find_element("id", "play").text == "Pozastavit", "Přehrát becomes Pozastavit")
        browser.wait_for(driver, "Fractals.call('dm_state', 'json').step === 15 && "
                         "!Fractals.call('dm_state', 'json').playing", 20, "the playback's end")
        check_towers(driver, discmover, 4, 15, "played to the end")
        check(driver.find_element("id", "play").text == "Přehrát", "Pozastavit becomes Přehrát again")

        check_graph(driver, discmover, page)

        for (width, height), query in [(size, query) for query in ("discs=10&after=1000", "discs=7&after=100&graph")
                                       for size in ((1280, 720), (1366, 768), (1920, 1080), (768, 1024))]:
            browser.set_viewport(driver, width, height)
            open_page(driver, page, query)
            widths = driver.execute_script(
                "return [document.documentElement.scrollWidth, document.documentElement.clientWidth]")
            check(widths[0] <= widths[1], f"{query}, {width} x {height}: no horizontal scroll bar {widths}")
            bottom = driver.execute_script("return document.getElementById('messageLabel').getBoundingClientRect().bottom")
            check(bottom <= height, f"{query}, {width} x {height}: the controls on the screen (bottom {bottom})")
    finally:
        browser.stop(driver)
    if failures:
        print(f"{len(failures)} failed", file=sys.stderr)
        return 1
    print("discmover's page works")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
