"""The scene drawn by WebAssembly in real headless Chromium, opened from
disk, shows in its canvas exactly the desktop build's pixels.

    scene_browser_test.py NATIVE SCENE_HTML
"""
import subprocess
import sys

import browser


def main(native, page):
    printed = subprocess.run([native], check=True, capture_output=True, text=True).stdout
    scenes = [line.removeprefix("scene ") for line in printed.splitlines() if line.startswith("scene ")]
    if len(scenes) != 1:
        print(f"FAIL: the desktop build printed {len(scenes)} scene lines:\n{printed}", file=sys.stderr)
        return 1
    expected = scenes[0]
    driver = browser.start()
    try:
        driver.get(browser.file_url(page))
        browser.wait_for(driver, "document.title === 'Scene ready'", what="scene page")
        shown = browser.canvas_hash(driver)
    finally:
        browser.stop(driver)
    if shown != expected:
        print(f"FAIL: the canvas shows {shown}, the desktop draws {expected}", file=sys.stderr)
        return 1
    print(f"canvas {shown}: the desktop's pixels")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
