"""binomgrid --cell Q,J [--modulus N] against Python's own integers: the exact
value for a table of cells up to row 100000, the residue for every modulus,
and the Lucas line for the primes 2 to 13 read back digit by digit; bad
values end with status 2 and one line.

    cell_command_line_test.py BINOMGRID
"""
import math
import re
import subprocess
import sys

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)  # C(100000, 50000) has 30,101 digits

CELLS = [(0, 0), (1, 1), (10, 4), (52, 5), (689, 344), (1000, 500), (4096, 1365), (59049, 29524),
         (65535, 32767), (99991, 12345), (100000, 1), (100000, 99999), (100000, 50000), (100000, 100000)]
PRIMES = [2, 3, 5, 7, 11, 13]
BAD = [  # arguments, the start of the message
    (["--cell", "100001,5"], "řádek Q musí být celé číslo od 0 do 100000"),
    (["--cell", "10,11"], "pozice J musí být celé číslo od 0 do Q (zde 0 až 10)"),
    (["--cell", "10;4"], "--cell: čeká se Q,J"),
    (["--cell", "-3,1"], "řádek Q musí být celé číslo"),
    (["--cell", "10,4", "--modulus", "17"], "modul musí být celé číslo od 2 do 16"),
    (["--cell", "10,4", "--modulus", "1"], "modul musí být celé číslo od 2 do 16"),
    (["--cell", "10,4", "--cell", "3,1"], "volba --cell je zadána víckrát"),
    (["--cell", "10,4", "--parity"], "volby --cell a --parity nelze zadat zároveň"),
    (["--cell", "10,4", "--output", "x.png"], "volba --cell nic nekreslí"),
    (["--cell"], "volbě --cell chybí hodnota"),
]

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def run(binomgrid, arguments):
    return subprocess.run([binomgrid, *arguments], capture_output=True, text=True, encoding="utf-8")


def digits(n, p):
    """n in base p, most significant first."""
    out = []
    while n:
        out.insert(0, n % p)
        n //= p
    return out or [0]


def check_lucas(line, q, j, p):
    m = re.fullmatch(r"Lucas: (\d+) = \(([\d ]+)\)_(\d+), (\d+) = \(([\d ]+)\)_(\d+), (.+) ≡ (.+) ≡ (\d+) \(mod (\d+)\)",
                     line)
    if not m:
        return f"not a Lucas line: {line!r}"
    qd = [int(d) for d in m[2].split()]
    jd = [int(d) for d in m[5].split()]
    if (int(m[1]), int(m[4])) != (q, j) or {int(m[3]), int(m[6]), int(m[10])} != {p}:
        return f"q, j or p wrong: {line!r}"
    if qd != digits(q, p) or len(jd) != len(qd) or sum(d * p ** k for k, d in enumerate(reversed(jd))) != j:
        return f"digits wrong: {line!r}"
    pairs = re.findall(r"C\((\d+),(\d+)\)", m[7])
    if [(int(a), int(b)) for a, b in pairs] != list(zip(qd, jd)) or m[7] != "·".join(f"C({a},{b})" for a, b in pairs):
        return f"small coefficients wrong: {line!r}"
    factors = [int(f) for f in m[8].split("·")]
    if factors != [math.comb(a, b) % p for a, b in zip(qd, jd)]:
        return f"factors wrong: {line!r}"
    if int(m[9]) != math.prod(factors) % p or int(m[9]) != math.comb(q, j) % p:
        return f"residue wrong: {line!r}"
    return ""


def main(binomgrid):
    for q, j in CELLS:
        exact = math.comb(q, j)
        result = run(binomgrid, ["--cell", f"{q},{j}"])
        check(result.returncode == 0 and result.stdout == f"C({q},{j}) = {exact}\n" and result.stderr == "",
              f"C({q},{j}): the exact value ({len(str(exact))} digits)")
        for n in range(2, 17):
            result = run(binomgrid, ["--cell", f"{q},{j}", "--modulus", str(n)])
            lines = result.stdout.splitlines()
            good = result.returncode == 0 and lines[:2] == [f"C({q},{j}) = {exact}", f"C({q},{j}) mod {n} = {exact % n}"]
            if n in PRIMES:
                problem = check_lucas(lines[2], q, j, n) if len(lines) == 3 else f"{len(lines)} lines"
                check(good and not problem, f"C({q},{j}) mod {n} with Lucas {problem}")
            else:
                check(good and len(lines) == 2, f"C({q},{j}) mod {n}, no Lucas line for a composite")

    for arguments, message in BAD:
        result = run(binomgrid, arguments)
        lines = result.stderr.splitlines()
        check(result.returncode == 2 and result.stdout == "" and lines[0].startswith("binomgrid: " + message)
              and lines[1:] == ["Nápověda: binomgrid --help"], f"{' '.join(arguments)}: status 2, {lines[:1]}")

    result = run(binomgrid, ["--help"])
    check(result.returncode == 0 and "--cell Q,J" in result.stdout and "--cell 10,4 --modulus 3" in result.stdout,
          "--help lists --cell with an example")
    if failures:
        print(f"{len(failures)} failed", file=sys.stderr)
        return 1
    print("binomgrid --cell: ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
