# growthplot in a real window, zoomed with the wheel: the Hilbert curve from
# the gallery menu, drawn; the window's picture is pixel for pixel the
# command line's picture of the same settings; one notch of the wheel zooms
# in about the cursor, and the picture drawn again is the command line's
# picture of the zoomed window (computed here as the zoom computes it).
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"

program="$FRACTALS_BINARY_DIR/growthplot/growthplot"

xw_start "$program"
panel=$(xw_wait_window "Control Panel")
plane=$(xw_wait_window "2D Graphic Plane")
read -r px py < <(xw_origin "$panel")
read -r pw _ < <(xw_size "$panel")
read -r dx dy < <(xw_origin "$plane")
ix=$((dx + 1)) iy=$((dy + 1))  # Image1 inside Panel1
click_panel() { xw_click $((px + $1)) $((py + $2)); }
image_white() { xw_shot start.png; [ "$(xw_count start.png "$ix" "$iy" 700 700 255,255,255)" -eq 490000 ]; }
xw_wait_until 10 "the image is white at start" image_white

# The gallery menu under "Gallery…" in the preset column; Hilbert curve is its
# third entry.  The menu is a third window of the program while it is open.
menu_open() { [ "$(xw_window_count "$XW_PID")" -gt 2 ]; }
menu_closed() { ! menu_open; }
click_panel $((pw - 67)) 269
xw_wait_until 10 "the gallery menu opens" menu_open
xdotool key Down Down Down Return
xw_wait_until 10 "the gallery menu closes" menu_closed
click_panel 55 21  # Draw

# The window's picture once it stops changing (and, given a second file, once
# it differs from that earlier picture: a loaded machine may start late).
settled_picture() {  # file [earlier]
  local previous="" now i
  for i in $(seq 60); do
    sleep 0.25
    xw_shot shot.png
    convert shot.png -crop "700x700+$ix+$iy" +repage "$1"
    now=$(md5sum <"$1")
    if [ "$now" = "$previous" ] && [ "$(xw_count "$1" 0 0 700 700 255,0,0)" -gt 0 ] &&
      { [ $# -lt 2 ] || [ "$now" != "$(md5sum <"$2")" ]; }; then return 0; fi
    previous=$now
  done
  xw_fail "the picture did not settle"
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

settled_picture hilbert.png
"$program" --gallery "Hilbert curve" --output hilbert-cli.png 2>cli.log || xw_fail "the command line failed: $(cat cli.log)"
n=$(differing hilbert.png hilbert-cli.png)
[ "$n" = 0 ] || xw_fail "the window's Hilbert curve differs from the command line's in $n pixels"
red_before=$(xw_count hilbert.png 0 0 700 700 255,0,0)
[ "$red_before" -gt 10000 ] || xw_fail "the Hilbert curve has only $red_before red pixels"

# One notch up at image pixel (200, 500): the window shrinks to 0.8 about it.
xdotool mousemove --sync $((ix + 200)) $((iy + 500))
sleep 0.2
xdotool click 4
settled_picture zoomed.png hilbert.png
window=$(awk 'BEGIN {
  x1 = -1.04; x2 = 0.06; y1 = -0.06; y2 = 1.04; f = 0.8
  fx = (200 + 0.5) / 700; fy = (500 + 0.5) / 700
  px = x1 + fx * (x2 - x1); py = y2 - fy * (y2 - y1)
  w = (x2 - x1) * f; h = (y2 - y1) * f
  a = px - fx * w; b = a + w; d = py + fy * h; c = d - h
  printf "%.17f,%.17f,%.17f,%.17f", a, b, c, d }')
"$program" --gallery "Hilbert curve" --window "$window" --output zoomed-cli.png 2>cli.log ||
  xw_fail "the command line failed: $(cat cli.log)"
n=$(differing zoomed.png zoomed-cli.png)
[ "$n" = 0 ] || xw_fail "after one notch the picture differs from the command line's for $window in $n pixels"
n=$(differing zoomed.png hilbert.png)
[ "$n" -gt 1000 ] || xw_fail "the wheel did not change the picture ($n pixels differ)"

xw_close "$plane"
xw_wait_exit "$XW_PID" 15
echo "growthplot zoom in a window: ok"
