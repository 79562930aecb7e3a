"""binomgrid's command line in English: --help, a bad option, the --cell
lines and the messages of bad values, with --lang en and from the user's
locale; --lang cs wins over an English locale.  No English line may hold a
Czech letter.

    command_line_languages_test.py BINOMGRID
"""
import os
import re
import subprocess
import sys
import tempfile

CZECH = re.compile("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]")

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def run(binomgrid, arguments, lang=None):
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG")}
    if lang:
        env["LANG"] = lang
    env["QT_QPA_PLATFORM"] = "offscreen"
    return subprocess.run([binomgrid, *arguments], capture_output=True, text=True, encoding="utf-8", env=env)


def main(binomgrid):
    folder = tempfile.mkdtemp()
    out = os.path.join(folder, "x.png")
    en = ["--lang", "en"]
    # arguments, locale, status, the whole standard output or None, the first
    # line of standard error or None (then it must be empty)
    table = [
        (en + ["--cell", "10,4", "--modulus", "3"], None, 0,
         "C(10,4) = 210\nC(10,4) mod 3 = 0\n"
         "Lucas: 10 = (1 0 1)_3, 4 = (0 1 1)_3, C(1,0)·C(0,1)·C(1,1) ≡ 1·0·1 ≡ 0 (mod 3)\n", None),
        (["--cell", "7,4", "--modulus", "5"], "en_US.UTF-8", 0,
         "C(7,4) = 35\nC(7,4) mod 5 = 0\nLucas: 7 = (1 2)_5, 4 = (0 4)_5, C(1,0)·C(2,4) ≡ 1·0 ≡ 0 (mod 5)\n", None),
        (en + ["--bogus"], None, 2, "", "binomgrid: unknown option '--bogus'"),
        (en + ["--cell", "10;4"], None, 2, "",
         "binomgrid: --cell: expected Q,J (a row and a position in it, e.g. --cell 10,4), not '10;4'"),
        (en + ["--cell", "100001,5"], None, 2, "",
         "binomgrid: row Q must be a whole number from 0 to 100000, not '100001'"),
        (en + ["--cell", "10,11"], None, 2, "",
         "binomgrid: position J must be a whole number from 0 to Q (here 0 to 10), not '11'"),
        (en + ["--cell", "10,4", "--parity"], None, 2, "",
         "binomgrid: the options --cell and --parity cannot be given together"),
        (en + ["--modulus", "17", "--output", out], None, 2, "",
         "binomgrid: the modulus must be a whole number from 2 to 16, not '17'"),
        (["--modulus", "x", "--output", out], "en_GB.UTF-8", 2, "",
         "binomgrid: the modulus must be a whole number from 2 to 16, not 'x'"),
        (en + ["--parity", "--modulus", "3"], None, 2, "",
         "binomgrid: the options --parity and --modulus cannot be given together"),
        (en + ["--modulus", "4"], None, 2, "", "binomgrid: the option --modulus also needs --output FILE"),
        (en + ["--output", out], None, 2, "", "binomgrid: the option --output also needs --parity or --modulus N"),
        (["--lang", "cs", "--modulus", "17", "--output", out], "en_US.UTF-8", 2, "",
         "binomgrid: modul musí být celé číslo od 2 do 16, ne „17“"),
    ]
    for arguments, lang, status, stdout, first_error in table:
        name = " ".join(arguments) + (f" under LANG={lang}" if lang else "")
        r = run(binomgrid, arguments, lang)
        check(r.returncode == status, f"{name}: status {r.returncode}, expected {status}")
        check(r.stdout == stdout, f"{name}: output {r.stdout!r}")
        if first_error is None:
            check(r.stderr == "", f"{name}: no error, got {r.stderr!r}")
        else:
            lines = r.stderr.splitlines()
            check(lines[:1] == [first_error], f"{name}: error {lines[:1]!r}")
            if "--lang cs" not in " ".join(arguments):
                check(len(lines) == 2 and lines[1] == "Try: binomgrid --help", f"{name}: the hint {lines[1:]!r}")
        if "--lang cs" not in " ".join(arguments):
            check(not CZECH.search(r.stdout + r.stderr), f"{name}: no Czech letter")

    for arguments, lang in ((en + ["--help"], None), (["--help"], "en_US.UTF-8")):
        name = " ".join(arguments) + (f" under LANG={lang}" if lang else "")
        r = run(binomgrid, arguments, lang)
        check(r.returncode == 0, f"{name}: status {r.returncode}")
        check(not CZECH.search(r.stdout + r.stderr), f"{name}: no Czech letter")
        for shown in ("--parity", "--parity --output parity.png", "--modulus N", "--cell Q,J", "Lucas's theorem",
                      "--output FILE", "--size WxH", "--lang CODE", "Pascal's triangle"):
            check(shown in r.stdout, f"{name}: shows {shown!r}")

    if failures:
        print(f"{len(failures)} failure(s)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
