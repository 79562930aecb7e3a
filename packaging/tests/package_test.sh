# The Debian package of the Release build: cpack -G DEB, its files against
# the table, dependencies from the linked libraries, no maintainer scripts,
# lintian without errors, and the programs' --version from the unpacked
# package.
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch="$PWD/package_scratch"
rm -rf "$scratch" && mkdir -p "$scratch"
cpack -G DEB --config "$FRACTALS_BINARY_DIR/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack -G DEB failed"; }
debs=("$scratch"/*.deb)
[ ${#debs[@]} = 1 ] && [ -s "${debs[0]}" ] || fail "expected one .deb in $scratch"
deb=${debs[0]}
echo "package: $deb"

# The browser edition's pages apart: the package has them where it was built.
diff -u <(sed 's|^|usr/|' "$FRACTALS_SOURCE_DIR/packaging/tests/installed_files.txt") \
  <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | grep -v '^usr/share/fraktaly/web/' |
    LC_ALL=C sort) ||
  fail "the package's files differ from packaging/tests/installed_files.txt under usr/"
if [ -n "${FRACTALS_WEB_SITE:-}" ] && [ -d "$FRACTALS_WEB_SITE" ]; then
  diff -u <(cd "$FRACTALS_WEB_SITE" && ls *.html | sed 's|^|usr/share/fraktaly/web/|' | LC_ALL=C sort) \
    <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | grep '^usr/share/fraktaly/web/' |
      LC_ALL=C sort) ||
    fail "the package's web pages differ from the built site"
fi
# Whole listings first: grep -q would leave early and break the pipe.
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | LC_ALL=C sort -u)
[ "$owners" = "root/root" ] || fail "files not owned by root: $owners"

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libc6 libstdc++6 fonts-liberation2; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
[ -n "$(dpkg-deb -f "$deb" Description | sed -n 2p)" ] || fail "no long description"
controls=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | LC_ALL=C sort | tr '\n' ' ')
[ "$controls" = "control md5sums " ] || fail "unexpected control files: $controls"
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/fraktaly/copyright)
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' <<<"$copyright" ||
  fail "no machine-readable copyright"

# lintian refuses nothing: warnings are listed, errors fail.
lintian --allow-root "$deb" >"$scratch/lintian.txt" 2>&1 || true
cat "$scratch/lintian.txt"
grep -q '^E: ' "$scratch/lintian.txt" && fail "lintian reports errors"

dpkg-deb -x "$deb" "$scratch/root"
for exe in fraktaly growthplot chaosdice binomgrid halvings discmover; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$scratch/root/usr/bin/$exe" --version) || fail "$exe --version failed"
  [ "$out" = "$exe $FRACTALS_VERSION" ] || fail "$exe --version printed '$out'"
done
echo "package: ok"
