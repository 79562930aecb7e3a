# The same drawings in the desktop build and in WebAssembly (run by Node)
# give the same pixels: a scene over the whole core, then the programs' own
# presets; and the web host gives the thread back to the event loop while a
# drawing sleeps and waits.
#   scene_test.sh NATIVE NODE WASM_JS
set -euo pipefail
native=$("$1")
output=$("$2" "$3")
drawings() { grep -E '^(scene|drawing) ' <<<"$1" || true; }
[ "$(drawings "$native" | wc -l)" -ge 9 ] || { echo "FAIL: the desktop build printed too little: $native" >&2; exit 1; }
if [ "$(drawings "$native")" != "$(drawings "$output")" ]; then
  echo "FAIL: the pictures differ" >&2
  diff <(drawings "$native") <(drawings "$output") >&2 || true
  exit 1
fi
grep -qx "host released by the page's timer" <<<"$output" ||
  { echo "FAIL: the web host never let the page's timer run: $output" >&2; exit 1; }
drawings "$native"
echo "the same pixels in both builds; the web host yields"
