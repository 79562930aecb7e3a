# The command line of the programs that read one, with no display at all:
# --help and --version print and exit 0, a bad option or a stray argument
# prints one line and a hint on stderr and exits 2, all in the program's
# language.
set -euo pipefail
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch="$PWD/command_line_scratch"
rm -rf "$scratch" && mkdir -p "$scratch"

# program  language
programs=(
  "growthplot/growthplot en"
  "chaosdice/chaosdice cs"
  "binomgrid/binomgrid cs"
  "halvings/halvings cs"
  "discmover/discmover cs"
  "launcher/fraktaly cs"
)

# args | status | the one stream with output | its first line in English | in Czech
# (extended regexes, @ = the name)
cases=(
  "--help|0|out|^Usage: @ \[OPTION\]\$|^Použití: @ \[VOLBA\]\$"
  "-h|0|out|^Usage: @ |^Použití: @ "
  "--version|0|out|^@ $FRACTALS_VERSION\$|^@ $FRACTALS_VERSION\$"
  "-v|0|out|^@ $FRACTALS_VERSION\$|^@ $FRACTALS_VERSION\$"
  "--frobnicate|2|err|^@: unknown option '--frobnicate'\$|^@: neznámá volba „--frobnicate“\$"
  "-q|2|err|^@: unknown option '-q'\$|^@: neznámá volba „-q“\$"
  "--help=yes|2|err|^@: option --help takes no value\$|^@: volba --help nemá hodnotu\$"
  "picture.png|2|err|^@: unexpected argument 'picture.png'\$|^@: nečekaný argument „picture.png“\$"
)

for entry in "${programs[@]}"; do
  read -r path language <<<"$entry"
  name=$(basename "$path")
  for row in "${cases[@]}"; do
    IFS='|' read -r args status stream english czech <<<"$row"
    pattern=$english
    [ "$language" = cs ] && pattern=$czech
    pattern=${pattern//@/$name}
    set +e
    timeout 20 "$FRACTALS_BINARY_DIR/$path" $args >"$scratch/out" 2>"$scratch/err"
    got=$?
    set -e
    what="$name $args"
    [ "$got" = "$status" ] || fail "$what: exit status $got, expected $status; stderr: $(head -c 300 "$scratch/err")"
    other=err
    [ "$stream" = err ] && other=out
    [ ! -s "$scratch/$other" ] || fail "$what: unexpected std$other: $(head -c 300 "$scratch/$other")"
    head -n 1 "$scratch/$stream" | grep -Eq -- "$pattern" ||
      fail "$what: first line '$(head -n 1 "$scratch/$stream")' does not match '$pattern'"
    if [ "$status" = 2 ]; then
      [ "$(wc -l <"$scratch/err")" = 2 ] || fail "$what: expected one line and a hint, got: $(cat "$scratch/err")"
      hint="Try: $name --help"
      [ "$language" = cs ] && hint="Nápověda: $name --help"
      [ "$(sed -n 2p "$scratch/err")" = "$hint" ] || fail "$what: no hint '$hint' to --help"
    fi
    if [ "$args" = --help ]; then
      grep -q -- "--version" "$scratch/out" || fail "$what: --version missing from the help"
      if [ "$language" = cs ]; then
        grep -q "Volby:" "$scratch/out" || fail "$what: help not in Czech"
      else
        grep -q "Options:" "$scratch/out" || fail "$what: help not in English"
      fi
    fi
  done
done
echo "command line: ok"
