# chaosdice's own IFS in a real X server: after the automatic run, "Vlastní
# IFS…" opens the editor inside the screen; Ctrl+O opens the file dialog, the
# path of a fern file is typed into it, and Ctrl+Return draws the fern: the
# picture on the screen is the command line's picture of the same file pixel
# for pixel.  Then one wheel notch zooms in and the picture keeps its density.
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"
program="$FRACTALS_BINARY_DIR/chaosdice/chaosdice"

# Places on the panel's client area (ControlPanel.cpp), and boxes inside
# the captions of "A teď losuje počítač..." and "Vlastní IFS…".
CHECKBOX2="20 303" BUTTON2="130 372" CUSTOM_IFS="130 445"
BUTTON2_BOX="20 360 220 24" CUSTOM_IFS_BOX="40 436 180 18"

fern="$PWD/fern-window-test.ifs"
cat >"$fern" <<'IFS'
; Barnsley's fern, as IFS collections have long carried it
fern {
  ; chaosdice: window -2.75 3.2 -0.5 10.5
  0     0     0    0.16 0 0    0.01
  0.85  0.04 -0.04 0.85 0 1.6  0.85
  0.2  -0.26  0.23 0.22 0 1.6  0.07
 -0.15  0.28  0.26 0.24 0 0.44 0.07
}
IFS
# What the editor's first drawing of it must show.
"$program" --ifs "$fern" --output expected-fern.png || xw_fail "the command line could not draw the fern"

xw_start "$program"
draw=$(xw_wait_window "2D Graphic Window")
panel=$(xw_wait_window "Control Panel")
read -r ox oy < <(xw_origin "$draw")
ix=$((ox + 1)) iy=$((oy + 1))
read -r px py < <(xw_origin "$panel")
press() {
  local x y
  read -r x y <<<"$1"
  xw_click $((px + x)) $((py + y))
}
box() {  # "x y w h" on the panel -> the same box on the screen
  local x y w h
  read -r x y w h <<<"$1"
  echo $((px + x)) $((py + y)) "$w" "$h"
}

before=$(xw_box_sum $(box "$BUTTON2_BOX"))
press "$CHECKBOX2"
xw_wait_box_change $(box "$BUTTON2_BOX") "$before" 10 "A teď losuje počítač... shown" >/dev/null
press "$BUTTON2"
echo "automatic run from $(date +%T)"
# The run ends by showing the preset buttons and "Vlastní IFS…" (dark text).
XW_SHOT=run.png xw_wait_dark $(box "$CUSTOM_IFS_BOX") 31 120 "the automatic run's end"
echo "automatic run done at $(date +%T)"
press "$CUSTOM_IFS"
editor=$(xw_wait_window "Vlastní IFS")

# The editor lies inside the screen.
read -r sw sh < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
read -r ex ey < <(xw_origin "$editor")
read -r ew eh < <(xw_size "$editor")
[ "$ex" -ge 0 ] && [ "$ey" -ge 0 ] && [ $((ex + ew)) -le "$sw" ] && [ $((ey + eh)) -le "$sh" ] ||
  xw_fail "editor at ${ex},${ey} size ${ew}x${eh} leaves the ${sw}x${sh} screen"

# Ctrl+O, the path typed into the file dialog, Return.
xdotool windowactivate --sync "$editor"
xdotool key --clearmodifiers ctrl+o
dialog=$(xw_wait_window "Otevřít IFS")
xdotool windowactivate --sync "$dialog"
xdotool type --delay 10 "$fern"
xdotool key Return
for i in $(seq 50); do
  xdotool search --onlyvisible --name "^Otevřít IFS\$" >/dev/null 2>&1 || break
  [ "$i" -lt 50 ] || xw_fail "the file dialog did not close"
  sleep 0.1
done

# Ctrl+Return draws; the fern's stem stands at x = 0: column 324, row 640 is y = 0.44.
xdotool windowactivate --sync "$editor"
xdotool key --clearmodifiers ctrl+Return
# The drawing window to the front, over the editor, as the user's click would;
# the key has reached the editor already, since X delivers events in order.
xdotool windowactivate --sync "$draw"
XW_SHOT=drawn.png xw_wait_pixel $((ix + 324)) $((iy + 640)) 0,0,0 30 "the fern's stem"
# image FILE: the drawing window's picture cut out of a screenshot.
image() {
  xw_shot screen.png
  convert screen.png -crop "700x700+${ix}+${iy}" +repage "$1"
}
# The rest of the million points, until the picture is the command line's.
for i in $(seq 120); do
  image shown-fern.png
  differ=$(compare -metric AE shown-fern.png expected-fern.png null: 2>&1 || true)
  [ "$differ" = "0" ] && break
  [ "$i" -lt 120 ] || xw_fail "the drawn fern differs from the command line's in $differ pixels"
  sleep 0.5
done
before=$(xw_count shown-fern.png 0 0 700 700 0,0,0)

# One notch of the wheel into the fern's middle: drawn again until the
# picture stands still, as dense as before.
xdotool mousemove $((ix + 420)) $((iy + 300)) click 4
cp shown-fern.png shown-zoomed.png
for i in $(seq 120); do
  sleep 1
  cp shown-zoomed.png previous.png
  image shown-zoomed.png
  changed=$(compare -metric AE shown-zoomed.png shown-fern.png null: 2>&1 || true)
  still=$(compare -metric AE shown-zoomed.png previous.png null: 2>&1 || true)
  [ "$changed" != "0" ] && [ "$still" = "0" ] && break
  [ "$i" -lt 120 ] || xw_fail "the zoomed picture did not settle (changed $changed, moving $still)"
done
after=$(xw_count shown-zoomed.png 0 0 700 700 0,0,0)
[ "$after" -gt $((before * 9 / 10)) ] || xw_fail "zoomed fern has $after black pixels, the original $before"

xw_close "$draw"
xw_wait_exit "$XW_PID" 10
echo "chaosdice IFS window: ok ($before black pixels, $after after one notch)"
