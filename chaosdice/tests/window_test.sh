# chaosdice in a real X server: the board and a throw by hand with face 3;
# then the program's end three ways: closing the drawing window during the
# automatic run, "Konec" with no run, and "Konec" during the run.
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"
program="$FRACTALS_BINARY_DIR/chaosdice/chaosdice"

# Places on the panel's client area (ControlPanel.cpp): the face "3", the
# check box "Tajemné políčko 1", "A teď losuje počítač..." and "Konec"; and
# boxes "x y w h" inside the captions of the last two and the throw display.
FACE3="106 197" CHECKBOX2="20 303" BUTTON2="130 372" KONEC="130 502"
BUTTON2_BOX="20 360 220 24" KONEC_BOX="20 490 220 24" THROWS_BOX="132 252 115 24"

start() {
  xw_start "$program"
  draw=$(xw_wait_window "2D Graphic Window")
  panel=$(xw_wait_window "Control Panel")
  read -r ox oy < <(xw_origin "$draw")
  ix=$((ox + 1)) iy=$((oy + 1))  # Image1 at (1, 1) in Panel1 at (0, 0)
  read -r px py < <(xw_origin "$panel")
}
press() {  # "x y" on the panel
  local x y
  read -r x y <<<"$1"
  xw_click $((px + x)) $((py + y))
}
check() {  # file image-x image-y colour what
  xw_expect "$1" $((ix + $2)) $((iy + $3)) "$4" "$5"
}
box() {  # "x y w h" on the panel -> the same box on the screen
  local x y w h
  read -r x y w h <<<"$1"
  echo $((px + x)) $((py + y)) "$w" "$h"
}
panel_ready() {  # the panel painted: the caption of "Konec" shows
  xw_wait_dark $(box "$KONEC_BOX") 20 10 "caption of Konec"
}
start_run() {  # "Tajemné políčko 1", then the automatic run, once it throws
  local before
  before=$(xw_box_sum $(box "$BUTTON2_BOX"))
  press "$CHECKBOX2"
  xw_wait_box_change $(box "$BUTTON2_BOX") "$before" 10 "A teď losuje počítač... shown" >/dev/null
  before=$(xw_box_sum $(box "$THROWS_BOX"))
  press "$BUTTON2"
  xw_wait_box_change $(box "$THROWS_BOX") "$before" 10 "the first automatic throw counted" >/dev/null
}

# --- The board, then face 3 --------------------------------------------------
start
read -r dw dh < <(xw_size "$draw")
[ "$dw" -ge 702 ] && [ "$dh" -ge 702 ] || xw_fail "drawing window client ${dw}x${dh}"
[ "$ox" -gt $((px + 261)) ] || xw_fail "drawing window ($ox) not right of the panel ($px)"
# The board is painted once its last vertex shows.
xw_wait_pixel $((ix + 350)) $((iy + 130)) 255,0,0 10 "vertex C"
panel_ready
xw_shot board.png
check board.png 150 300 180,180,180 "grid line x = 1"
check board.png 350 300 180,180,180 "grid line x = 3"
check board.png 400 550 180,180,180 "grid line y = 1"
check board.png 400 650 0,0,0 "x axis"
check board.png 50 300 0,0,0 "y axis"
check board.png 56 650 0,0,0 "x axis near A"
check board.png 50 600 0,0,0 "y axis near A"
check board.png 652 651 255,0,0 "vertex B"
check board.png 350 130 255,0,0 "vertex C"
check board.png 351 651 255,255,255 "no point at (3, 0) yet"
for spec in "30 620 A" "655 620 B" "350 95 C"; do
  read -r lx ly name <<<"$spec"
  n=$(xw_count board.png $((ix + lx)) $((iy + ly)) 25 32 255,0,0)
  [ "$n" -gt 20 ] || xw_fail "label $name: only $n red pixels"
done

press "$FACE3"
# The new point (3, 0) at pixel (350, 650): its marker disc under a black cross.
xw_wait_pixel $((ix + 351)) $((iy + 651)) 0,0,255 10 "marker disc of the new point (3, 0)"
xw_shot throw.png
check throw.png 351 651 0,0,255 "marker disc at (3, 0)"
check throw.png 348 648 0,0,255 "marker disc at (3, 0), upper left"
check throw.png 350 645 0,0,0 "cross at (3, 0), vertical arm over the grid line"
check throw.png 350 657 0,0,0 "cross at (3, 0), below the axis"
check throw.png 343 650 0,0,0 "cross at (3, 0), horizontal arm"
check throw.png 50 650 0,0,0 "A is now a black point"
check throw.png 56 650 255,255,255 "white cross over A erased the x axis"
check throw.png 58 650 255,255,255 "white cross over A erased the x axis, arm end"
check throw.png 60 650 0,0,0 "x axis beyond the white cross"

# --- Closing the drawing window during the automatic run ends the program ----
start_run  # and inside the run's first pauses
kill -0 "$XW_PID" 2>/dev/null || xw_fail "chaosdice ended before its window was closed"
xw_close "$draw"
xw_wait_exit "$XW_PID" 10

# --- "Konec" ends the program --------------------------------------------------
start
panel_ready
press "$KONEC"
xw_wait_exit "$XW_PID" 10

# --- "Konec" during the automatic run: the run finishes, then the end ------------
start
panel_ready
start_run
kill -0 "$XW_PID" 2>/dev/null || xw_fail "chaosdice ended before Konec"
press "$KONEC"
xw_wait_exit "$XW_PID" 30
echo "chaosdice window: ok"
