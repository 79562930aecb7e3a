# The same drawing in the desktop build and in WebAssembly (run by Node)
# gives the same pixels, and the web host gives the thread back to the
# event loop while a drawing sleeps and waits.
#   scene_test.sh NATIVE NODE WASM_JS
set -euo pipefail
native=$("$1" | sed -n 's/^scene //p')
output=$("$2" "$3")
wasm=$(sed -n 's/^scene //p' <<<"$output")
[ -n "$native" ] || { echo "FAIL: the desktop build printed no scene" >&2; exit 1; }
[ "$native" = "$wasm" ] || { echo "FAIL: desktop '$native', WebAssembly '$wasm'" >&2; exit 1; }
grep -qx "host released by the page's timer" <<<"$output" ||
  { echo "FAIL: the web host never let the page's timer run: $output" >&2; exit 1; }
echo "scene $native in both builds; the web host yields"
