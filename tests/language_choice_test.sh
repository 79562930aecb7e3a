#!/usr/bin/env bash
# Which language a program speaks: the user's locale (LANGUAGE, LC_ALL,
# LC_MESSAGES, LANG as Qt reads them), --lang over it, and under the C or
# POSIX locale the program's own language.  Read from the first line of
# --help ("Usage:" / "Použití:"), which the library's catalogue gives.
#   language_choice_test.sh GROWTHPLOT BINOMGRID
set -u
growthplot=$1
binomgrid=$2
failures=0

# program expected env... -- args...
check() {
  local program=$1 expected=$2
  shift 2
  local envs=() args=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do envs+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  args=("$@")
  local first
  first=$(env -i PATH="$PATH" ASAN_OPTIONS="${ASAN_OPTIONS:-}" HOME="${HOME:-/tmp}" "${envs[@]}" "$program" "${args[@]}" --help 2>&1 | head -n 1)
  local got=other
  case "$first" in
    Usage:*) got=en ;;
    Použití:*) got=cs ;;
  esac
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $(basename "$program") ${envs[*]} ${args[*]}: expected $expected, got '$first'"
    failures=$((failures + 1))
  fi
}

# program  expected  environment...  --  arguments...
check "$growthplot" en                                     # no locale at all
check "$binomgrid"  cs
check "$growthplot" en LANG=C
check "$binomgrid"  cs LANG=C
check "$binomgrid"  cs LANG=POSIX
check "$binomgrid"  cs LANG=C.UTF-8
check "$growthplot" cs LANG=cs_CZ.UTF-8
check "$binomgrid"  en LANG=en_US.UTF-8
check "$binomgrid"  en LANG=de_DE.UTF-8                    # any other language: English
check "$growthplot" en LANG=de_DE.UTF-8
check "$growthplot" cs LANG=en_US.UTF-8 LANGUAGE=cs:en     # LANGUAGE's list comes first
check "$binomgrid"  en LANG=cs_CZ.UTF-8 LC_MESSAGES=en_GB.UTF-8
check "$binomgrid"  cs LANG=en_US.UTF-8 LC_ALL=C           # LC_ALL=C: the program's own
check "$growthplot" en LANG=C LANGUAGE=cs                  # LANGUAGE is not read under C
check "$growthplot" cs LANG=C -- --lang cs                 # --lang over everything
check "$binomgrid"  en LANG=cs_CZ.UTF-8 -- --lang en
check "$binomgrid"  en LANG=cs_CZ.UTF-8 -- --lang=EN

# An unknown language is a usage error, told in the language chosen otherwise.
out=$(env -i PATH="$PATH" ASAN_OPTIONS="${ASAN_OPTIONS:-}" LANG=C "$binomgrid" --lang xx 2>&1)
status=$?
if [ $status -ne 2 ] || [ "$out" != "$(printf 'binomgrid: neznámý jazyk „xx“ (jazyky: cs, en)\nNápověda: binomgrid --help')" ]; then
  echo "FAIL: --lang xx: status $status, '$out'"
  failures=$((failures + 1))
fi
out=$(env -i PATH="$PATH" ASAN_OPTIONS="${ASAN_OPTIONS:-}" LANG=C "$growthplot" --lang 2>&1)
status=$?
if [ $status -ne 2 ] || [ "${out%%$'\n'*}" != "growthplot: option --lang needs a value CODE" ]; then
  echo "FAIL: --lang without a value: status $status, '$out'"
  failures=$((failures + 1))
fi

[ $failures -eq 0 ] && echo "all language choices as expected"
exit $((failures > 0))
