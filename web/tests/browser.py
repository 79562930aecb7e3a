"""Real headless Chromium for the page tests (Debian's chromium and
chromedriver through Selenium; nothing downloads a browser)."""
import os
import shutil
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def start(width=1280, height=1024, language="cs"):
    """A headless Chromium whose window is width x height and whose language
    (navigator.languages, which the pages follow) is `language`.  A page's
    tests see it in its program's own language: Czech by default, growthplot's
    tests ask for English."""
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--allow-file-access-from-files", f"--window-size={width},{height}",
                     "--force-device-scale-factor=1", f"--lang={language}"):
        options.add_argument(argument)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    # A profile of its own, so that runs never share state.
    profile = tempfile.mkdtemp(prefix="fractals-chromium-")
    options.add_argument(f"--user-data-dir={profile}")
    service = Service(executable_path=shutil.which("chromedriver") or "/usr/bin/chromedriver")
    driver = webdriver.Chrome(service=service, options=options)
    driver.set_script_timeout(120)
    driver.fractals_profile = profile
    set_viewport(driver, width, height)
    return driver


def set_viewport(driver, width, height):
    """The page's viewport exactly width x height CSS pixels (a headless
    window's size would include room for the browser's own bars)."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})


def stop(driver):
    profile = getattr(driver, "fractals_profile", None)
    try:
        driver.quit()
    finally:
        if profile:
            shutil.rmtree(profile, ignore_errors=True)


def file_url(path):
    return "file://" + os.path.abspath(path)


def wait_for(driver, script, seconds=60, what="the page"):
    """Polls a JavaScript expression until it is truthy; returns its value."""
    deadline = time.monotonic() + seconds
    while True:
        value = driver.execute_script("return " + script)
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"{what}: '{script}' still false after {seconds} s")
        time.sleep(0.05)


# The canvas's pixels hashed as the C++ side hashes a surface (FNV-1a over
# blue, green, red of each pixel, row by row): "W x H hash".
CANVAS_HASH = """
const canvas = document.getElementById(arguments[0]);
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
let hash = 0xcbf29ce484222325n;
const prime = 0x100000001b3n, mask = 0xffffffffffffffffn;
for (let i = 0; i < data.length; i += 4) {
  hash = ((hash ^ BigInt(data[i + 2])) * prime) & mask;
  hash = ((hash ^ BigInt(data[i + 1])) * prime) & mask;
  hash = ((hash ^ BigInt(data[i])) * prime) & mask;
}
return canvas.width + ' x ' + canvas.height + ' ' + hash.toString(16).padStart(16, '0');
"""


def canvas_hash(driver, canvas_id="picture"):
    return driver.execute_script(CANVAS_HASH, canvas_id)


# The canvas's pixels as bytes: red, green, blue of each pixel, row by row.
CANVAS_RGB = """
const canvas = document.getElementById(arguments[0]);
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const rgb = new Uint8Array(canvas.width * canvas.height * 3);
for (let i = 0, j = 0; i < data.length; i += 4, j += 3) {
  rgb[j] = data[i]; rgb[j + 1] = data[i + 1]; rgb[j + 2] = data[i + 2];
}
let text = '';
for (let i = 0; i < rgb.length; i += 0x8000) text += String.fromCharCode.apply(null, rgb.subarray(i, i + 0x8000));
return [canvas.width, canvas.height, btoa(text)];
"""


def canvas_rgb(driver, canvas_id="picture"):
    """(width, height, bytes) of the canvas, three bytes a pixel."""
    import base64
    width, height, data = driver.execute_script(CANVAS_RGB, canvas_id)
    return width, height, base64.b64decode(data)
