# chaosdice's page module, run by Node, reads a table of addresses as the
# desktop's option reader does and draws each picture with the desktop's
# pixels; a drawing in progress refuses a second one and ends on Stop.
#   chaosdice_page_test.sh NATIVE NODE MODULE_JS DRIVER_JS
set -euo pipefail
queries=(
  "preset=1&points=200000" "preset=2" "preset=3&points=300000&colour-by-map=1" "preset=4&points=150000"
  "preset=1&window=2,8,-4,8&points=100000" "preset=3&preset=2&points=50000&colour-by-map=0"
  "gallery=levy&points=200000" "gallery=fern&colour-by-map&points=100000"
  "gallery=koch&window=-0.2%2C1.2%2C-0.5%2C0.9&points=50000" "gallery=sierpinski-carpet&points=99999&&"
  ""
  "preset=5" "x=1&preset=2" "ifs=sbirka.ifs" "gallery=fren" "preset=2&points=" "preset=1&window=0,1,0"
  "gallery=fern&window=0,1,0,sqrt(" "points=5" "preset=2&colour-by-map=ano"
  "preset=3&density&points=200000" "gallery=sierpinski-carpet&density=1&points=300000" "preset=2&density=ano"
  "gallery=levy&density&colour-by-map"
)
native=$("$1" "${queries[@]}")
output=$("$2" "$4" "$3" "${queries[@]}")
lines() { grep -E '^(picture|message|board) ' <<<"$1" || true; }
[ "$(lines "$native" | wc -l)" -eq "${#queries[@]}" ] || { echo "FAIL: the desktop side printed: $native" >&2; exit 1; }
if [ "$(lines "$native")" != "$(lines "$output")" ]; then
  echo "FAIL: the page differs from the desktop" >&2
  diff <(lines "$native") <(lines "$output") >&2 || true
  exit 1
fi
grep -q "^while a drawing runs: busy 1, preset -1; after Stop: 0 Kreslení zastaveno po " <<<"$output" ||
  { echo "FAIL: busy or Stop: $output" >&2; exit 1; }
lines "$native"
grep "^while a drawing runs" <<<"$output"
echo "the page's pictures and messages are the desktop's"
