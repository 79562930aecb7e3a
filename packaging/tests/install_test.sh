# Installs the build into a scratch prefix and checks the result: the files
# against the expected table, every desktop entry and its icons, the
# AppStream metadata, and every installed program's --version with no display.
# The scratch prefix stays for the window tests of the installed programs.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
prefix="$PWD/install_scratch"
rm -rf "$prefix"
cmake --install "$FRACTALS_BINARY_DIR" --prefix "$prefix" >/dev/null

# The files, against the table (the browser edition's pages apart: they
# are there only where it was built).
diff -u "$FRACTALS_SOURCE_DIR/packaging/tests/installed_files.txt" \
  <(cd "$prefix" && find . \( -type f -o -type l \) -not -path './share/fraktaly/web/*' | sed 's|^\./||' | LC_ALL=C sort) ||
  fail "installed files differ from packaging/tests/installed_files.txt"
# The browser edition: every page of the built site, nothing else.
if [ -n "${FRACTALS_WEB_SITE:-}" ] && [ -d "$FRACTALS_WEB_SITE" ]; then
  diff -u <(cd "$FRACTALS_WEB_SITE" && ls *.html | LC_ALL=C sort) \
    <(cd "$prefix/share/fraktaly/web" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) ||
    fail "the installed web pages differ from the built site"
  [ -f "$prefix/share/fraktaly/web/index.html" ] || fail "no front page installed"
else
  [ ! -e "$prefix/share/fraktaly/web" ] || fail "web pages installed without a browser edition"
fi

# Desktop entries: valid, Czech and English, the categories, an icon in every size.
for entry in "$prefix"/share/applications/*.desktop; do
  name=$(basename "$entry" .desktop)
  desktop-file-validate "$entry" || fail "$entry is not a valid desktop entry"
  for key in 'Name=' 'Name\[cs\]=' 'Comment=' 'Comment\[cs\]=' 'Categories=Education;Math;$' "Icon=$name\$"; do
    grep -Eq "^$key" "$entry" || fail "$name.desktop: no line $key"
  done
  exe=$(sed -n 's/^Exec=//p' "$entry")
  [ -x "$prefix/bin/$exe" ] || fail "$name.desktop starts $exe, which is not in bin/"
  for size in 48 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$name.png"
    [ "$(identify -format '%wx%h' "$png")" = "${size}x${size}" ] || fail "$png is not ${size}x${size}"
    # Drawn, not blank: more than a handful of colours.
    colours=$(convert "$png" -format '%k' info:)
    [ "$colours" -gt 8 ] || fail "$png has only $colours colours"
  done
  svg="$prefix/share/icons/hicolor/scalable/apps/$name.svg"
  grep -q '<svg ' "$svg" && grep -q '<path ' "$svg" || fail "$svg holds no drawing"
done
[ "$(ls "$prefix"/share/applications/*.desktop | wc -l)" = 6 ] || fail "expected six desktop entries"

appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml || fail "AppStream metadata is not valid"

# Every installed program's --version, without a display.
for exe in fraktaly growthplot chaosdice binomgrid halvings discmover; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$prefix/bin/$exe" --version) ||
    fail "installed $exe --version failed"
  [ "$out" = "$exe $FRACTALS_VERSION" ] || fail "installed $exe --version printed '$out'"
done
echo "install: ok"
