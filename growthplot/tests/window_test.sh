# growthplot in a real window: the panel and the drawing window side by side;
# Draw with the start values gives the red Koch curve where the world window
# (-0.1 .. 1.1, -0.5 .. 0.7 on 700 x 700 pixels) puts it; Plant 2 then adds
# the dark green plant over it; Clear paints white; closing the panel only
# hides it, closing the drawing window ends the program; Exit ends it during
# a long drawing.
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"

program="$FRACTALS_BINARY_DIR/growthplot/growthplot"

xw_start "$program"
panel=$(xw_wait_window "Control Panel")
plane=$(xw_wait_window "2D Graphic Plane")
read -r px py < <(xw_origin "$panel")
read -r pw _ < <(xw_size "$panel")
read -r dx dy < <(xw_origin "$plane")
read -r dw dh < <(xw_size "$plane")
[ "$dw" -ge 702 ] && [ "$dh" -ge 702 ] || xw_fail "drawing window client is ${dw}x${dh}, expected 702 x 702"
[ "$dx" -gt "$((px + 300))" ] || xw_fail "drawing window at x=$dx does not stand right of the panel at x=$px"

# Image1 stands at (1, 1) inside Panel1 at (0, 0) of the drawing window.
ix=$((dx + 1)) iy=$((dy + 1))
# Controls of the panel, relative to its client area (its layout is fixed).
click_panel() { xw_click $((px + $1)) $((py + $2)); }
draw() { click_panel 55 21; }
clear_image() { click_panel 151 21; }
exit_button() { click_panel 342 21; }
# The preset column keeps its width at the panel's right edge.
check_preset() { click_panel $((pw - 115)) "$1"; }  # 31 Koch Curve, 81 Koch Island, 133 Plant 2
set_subst() { click_panel 180 272; xdotool key ctrl+a type "$1"; }

image_px() { echo $((ix + $1)) $((iy + $2)); }
expect_image() {  # image-x image-y colour what
  local x y
  read -r x y < <(image_px "$1" "$2")
  xw_expect "$SHOT" "$x" "$y" "$3" "$4"
}
count_image() {  # image-x image-y w h colour
  local x y
  read -r x y < <(image_px "$1" "$2")
  xw_count "$SHOT" "$x" "$y" "$3" "$4" "$5"
}

red=255,0,0
green=4,123,22
white=255,255,255

# The whole image white (SHOT: a fresh screenshot), or some of it drawn.
image_white() { SHOT=start.png; xw_shot "$SHOT"; [ "$(count_image 0 0 700 700 $white)" -eq 490000 ]; }
image_drawn() { ! image_white; }
# A settled picture in the screenshot $1, which becomes SHOT.
settled() { read -r x y < <(image_px 0 0); xw_wait_region_settled "$1" "$x" "$y" 700 700 20; SHOT=$1; }

xw_wait_until 10 "the image is white at start" image_white

# --- Draw with the start values: the Koch curve, N = 2, red.
draw
read -r wx wy < <(image_px 350 240)
XW_SHOT=wait.png xw_wait_pixel "$wx" "$wy" "$red" 10 "the top of the Koch curve"
settled koch.png
# The base line y = 0 on row 408 from column 58 (x = 0) to 642 (x = 1), the top
# (0.5, sqrt(3)/6) on row 240; the two small peaks on row 352 at columns 156 and 544.
expect_image 58 408 "$red" "start of the curve at (0, 0)"
expect_image 90 408 "$red" "first segment on the base line"
expect_image 641 408 "$red" "last segment reaches (1, 0)"
expect_image 643 408 "$white" "nothing beyond (1, 0)"
expect_image 350 240 "$red" "the top peak"
expect_image 156 352 "$red" "the left small peak"
expect_image 544 352 "$red" "the right small peak"
expect_image 350 300 "$white" "inside the top peak"
n=$(count_image 0 409 700 291 $red)
[ "$n" -eq 0 ] || xw_fail "$n red pixels below the base line: the peaks must point upward"
n=$(count_image 0 0 700 240 $red)
[ "$n" -eq 0 ] || xw_fail "$n red pixels above the top peak"
n=$(count_image 0 0 700 700 $red)
[ "$n" -gt 850 ] && [ "$n" -lt 1100 ] || xw_fail "the curve of 16 segments has $n red pixels, expected about 970"

# --- Plant 2 (N = 8) over it, without Clear: dark green, a wide trunk at x = 0.
check_preset 133
draw
read -r wx wy < <(image_px 350 600)
XW_SHOT=wait.png xw_wait_pixel "$wx" "$wy" "$green" 20 "the plant's trunk"
settled plant.png
# Window -1 .. 1, -0.1 .. 1.9: the foot of the trunk at (350, 665), 16 pixels wide.
n=$(count_image 330 600 40 1 $green)
[ "$n" -ge 14 ] && [ "$n" -le 18 ] || xw_fail "the trunk is $n pixels wide, expected 16"
n=$(count_image 0 0 700 700 $green)
[ "$n" -gt 8000 ] || xw_fail "only $n dark green pixels: the plant is missing"
expect_image 90 408 "$red" "the Koch curve stays under the plant"

# --- Clear paints the image white.
clear_image
XW_SHOT=wait.png xw_wait_pixel "$wx" "$wy" "$white" 10 "Clear"

# --- Closing the panel only hides it.
xw_close "$panel"
panel_hidden() { ! xdotool search --onlyvisible --name "^Control Panel\$" >/dev/null 2>&1; }
xw_wait_until 10 "the panel hides" panel_hidden
kill -0 "$XW_PID" 2>/dev/null || xw_fail "closing the panel ended the program"
xdotool search --onlyvisible --name "^2D Graphic Plane\$" >/dev/null || xw_fail "the drawing window went away with the panel"

# --- Closing the drawing window ends the program.
xw_close "$plane"
xw_wait_exit "$XW_PID" 15

# --- Exit ends the program during a long drawing (Koch Island, N = 10).
xw_start "$program"
panel=$(xw_wait_window "Control Panel")
xw_wait_window "2D Graphic Plane" >/dev/null
read -r px py < <(xw_origin "$panel")
read -r pw _ < <(xw_size "$panel")
xw_wait_until 10 "the image is white at start" image_white
check_preset 81
set_subst 10
draw
xw_wait_until 20 "the long drawing begins" image_drawn
exit_button
xw_wait_exit "$XW_PID" 15

echo "growthplot windows: ok"
