"""Debian's firefox-esr, headless, driven through its own remote protocol
(Marionette: length-prefixed JSON over a local socket), so that no driver
program has to be fetched."""
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time


class Firefox:
    def __init__(self, width=1280, height=1024, language="cs"):
        """language: the browser's (navigator.languages), which the pages
        follow; Czech by default, as browser.start's Chromium."""
        binary = shutil.which("firefox-esr") or shutil.which("firefox")
        if not binary:
            raise RuntimeError("firefox-esr is not installed")
        self.profile = tempfile.mkdtemp(prefix="fractals-firefox-")
        port = free_port()
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            for name, value in [("marionette.port", port), ("browser.shell.checkDefaultBrowser", False),
                                ("datareporting.policy.dataSubmissionEnabled", False),
                                ("toolkit.telemetry.reportingpolicy.firstRun", False),
                                ("browser.startup.homepage_override.mstone", "ignore"),
                                ("app.update.disabledForTesting", True),
                                ("intl.accept_languages", language)]:
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        env = dict(os.environ, MOZ_HEADLESS="1")
        self.process = subprocess.Popen(
            [binary, "--marionette", "--headless", "--no-remote", "--profile", self.profile,
             f"--width={width}", f"--height={height}", "about:blank"],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.socket = connect(port, self.process)
        self.buffer = b""
        self.next_id = 0
        self.read()  # the greeting
        self.command("WebDriver:NewSession", {"strictFileInteractability": True})

    def read(self):
        while b":" not in self.buffer:
            self.receive()
        length, _, rest = self.buffer.partition(b":")
        size = int(length)
        self.buffer = rest
        while len(self.buffer) < size:
            self.receive()
        message, self.buffer = self.buffer[:size], self.buffer[size:]
        return json.loads(message)

    def receive(self):
        chunk = self.socket.recv(1 << 16)
        if not chunk:
            raise RuntimeError("Firefox closed the connection")
        self.buffer += chunk

    def command(self, name, parameters):
        self.next_id += 1
        body = json.dumps([0, self.next_id, name, parameters]).encode()
        self.socket.sendall(str(len(body)).encode() + b":" + body)
        while True:
            kind, number, error, result = self.read()
            if kind == 1 and number == self.next_id:
                if error:
                    raise RuntimeError(f"{name}: {error.get('error')}: {error.get('message')}")
                return result

    def get(self, url):
        self.command("WebDriver:Navigate", {"url": url})

    def execute_script(self, script, *args):
        return self.command("WebDriver:ExecuteScript", {"script": script, "args": list(args)})["value"]

    def quit(self):
        try:
            self.command("Marionette:Quit", {"flags": ["eForceQuit"]})
        except (RuntimeError, OSError):
            pass
        try:
            self.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def connect(port, process, seconds=60):
    deadline = time.monotonic() + seconds
    while True:
        try:
            return socket.create_connection(("127.0.0.1", port), timeout=120)
        except OSError:
            if process.poll() is not None:
                raise RuntimeError(f"Firefox ended at start (status {process.returncode})")
            if time.monotonic() > deadline:
                raise RuntimeError(f"Firefox did not open its remote port {port} in {seconds} s")
            time.sleep(0.2)
