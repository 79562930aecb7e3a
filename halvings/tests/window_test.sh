# halvings in a real window, started in scratch folders: the green figure and
# its background file "podklad.bmp" (in a folder of its own under the cache
# folder, never in the current one, gone when the program ends), a cache
# folder it may not write (the error box, the program going on), the panel
# staying above the drawing window when the picture is clicked, the
# presentation clicked through to
# "Close" with its formulas and coloured images, a click made during the
# frames answering the next wait, closing the drawing window during a wait or
# during the frames ending the program at once, and closing the panel with
# Alt+F4 ending it too; SIGTERM, and the loss of its X server, ending it
# without leaving its working folder behind.
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"

program="$FRACTALS_BINARY_DIR/halvings/halvings"
scratch_root="$PWD/window_scratch"
rm -rf "$scratch_root"

# Image1 stands at (1, 1) in Panel1 at (23, 0) of the drawing window.
IMAGE_DX=24 IMAGE_DY=1

start_halvings() {  # NAME [RUNNER...]: starts the program in a fresh folder, its cache folder in it
  local dir="$scratch_root/$1"
  shift
  mkdir -p "$dir/cache"
  cd "$dir"
  export XDG_CACHE_HOME="$dir/cache"
  XW_LOG="$dir/program.log" xw_start "$@" "$program"
  DRAW=$(xw_wait_window "2D - Curves")
  PANEL=$(xw_wait_window "Control Panel ")
  read -r OX OY < <(xw_origin "$DRAW")
  read -r PX PY < <(xw_origin "$PANEL")
}

img() { echo $((OX + IMAGE_DX + $1)) $((OY + IMAGE_DY + $2)); }

# The buttons: "Continue" at (7, 7), its twin at (8, 8), "Close" at (96, 8),
# each 75 x 25 on the panel.
click_continue() { xw_click $((PX + 45)) $((PY + 20)); }
click_close() { xw_click $((PX + 133)) $((PY + 20)); }

# Dark (caption) pixels in a box of a screenshot.
dark_count() {  # FILE X Y W H
  convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace Gray -threshold 40% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
continue_caption() { dark_count "$1" $((PX + 15)) $((PY + 12)) 60 16; }
close_caption() { dark_count "$1" $((PX + 104)) $((PY + 12)) 60 16; }

# Image pixels of a colour in an image box (edges included).
image_count() {  # FILE LEFT TOP RIGHT BOTTOM R,G,B
  local x y
  read -r x y < <(img "$2" "$3")
  xw_count "$1" "$x" "$y" $(($4 - $2 + 1)) $(($5 - $3 + 1)) "$6"
}

# Screenshots until the image box holds at least MIN pixels of the colour.
wait_image_count() {  # WHAT SECONDS LEFT TOP RIGHT BOTTOM R,G,B MIN
  local i n=0
  for i in $(seq $(($2 * 4))); do
    xw_shot shot.png
    n=$(image_count shot.png "$3" "$4" "$5" "$6" "$7")
    [ "$n" -ge "$8" ] && return 0
    sleep 0.25
  done
  xw_fail "$1: only $n pixels of $7 in ($3, $4)..($5, $6) after $2 s"
}

# A checksum of the whole image on the screen (xw_box_sum).
image_sum() {
  local x y
  read -r x y < <(img 0 0)
  xw_box_sum "$x" "$y" 695 647
}

# Waits until the image on the screen differs from the checksum: the frames
# of a phase have begun.
wait_image_change() {  # WHAT SECONDS SUM
  local x y
  read -r x y < <(img 0 0)
  xw_wait_box_change "$x" "$y" 695 647 "$3" "$2" "$1" >/dev/null
}

wait_image_pixel() {  # WHAT SECONDS X Y R,G,B
  local x y
  read -r x y < <(img "$3" "$4")
  XW_SHOT=shot.png xw_wait_pixel "$x" "$y" "$5" "$2" "$1"
}

# Steps that only paste get a few seconds; a phase plays in about two seconds
# in the Release build but far longer in the sanitizer build.
PASTE_S=10 PHASE_S=150
GREEN=20,200,0 M1=90,20,0 M2=20,0,200 M3=200,0,200
DARKRED=63,0,0 BLUE=0,0,255 PURPLE=127,0,127 BLACK=0,0,0

# ------------------------------------------------------------------ run 1
start_halvings presentation
[ "$OX $OY" = "50 50" ] || xw_fail "drawing window at ($OX, $OY), expected (50, 50)"
[ "$PX $PY" = "50 50" ] || xw_fail "control panel at ($PX, $PY), expected (50, 50)"
read -r w h < <(xw_size "$DRAW")
[ "$w $h" = "890 647" ] || xw_fail "drawing window's client area is $w x $h, expected 890 x 647"

# The figure M in green, its vertices on their pixels, and the background file.
wait_image_pixel "M's vertex S1" 30 116 485 $GREEN
work=""
for i in $(seq 50); do
  work=$(find "$XDG_CACHE_HOME" -name podklad.bmp -size +0)
  [ -n "$work" ] && break
  sleep 0.1
done
[ -n "$work" ] || xw_fail "podklad.bmp was not written under the cache folder $XDG_CACHE_HOME"
[ "$(echo "$work" | wc -l)" = 1 ] || xw_fail "more than one podklad.bmp: $work"
case "$work" in
  "$XDG_CACHE_HOME"/halvings/*/podklad.bmp) ;;
  *) xw_fail "podklad.bmp at $work, expected in a folder of its own in $XDG_CACHE_HOME/halvings" ;;
esac
[ ! -e podklad.bmp ] || xw_fail "podklad.bmp written in the current folder"
read -r bw bh < <(od -An -tu4 -j18 -N8 "$work")
bits=$(od -An -tu2 -j28 -N2 "$work" | tr -d ' ')
[ "$bw $bh $bits" = "695 647 24" ] || xw_fail "podklad.bmp is $bw x $bh with $bits bits, expected 695 x 647 with 24"
[ "$(xw_pixel "$work" 116 485)" = "$GREEN" ] || xw_fail "podklad.bmp does not hold the figure"
xw_shot start.png
read -r x y < <(img 579 485); xw_expect start.png "$x" "$y" $GREEN "M's vertex S2"
read -r x y < <(img 347 84); top1=$(xw_pixel start.png "$x" "$y")
read -r x y < <(img 348 84); top2=$(xw_pixel start.png "$x" "$y")
[ "$top1" = "$GREEN" ] || [ "$top2" = "$GREEN" ] || xw_fail "M's vertex S3 not on (347 or 348, 84)"
read -r x y < <(img 347 380); xw_expect start.png "$x" "$y" 255,255,255 "M's middle hole"
n=$(image_count start.png 100 60 600 500 $GREEN)
[ "$n" -gt 15000 ] || xw_fail "only $n green pixels in the figure"
[ "$(continue_caption start.png)" -gt 20 ] || xw_fail "no \"Continue\" at the start"
[ "$(close_caption start.png)" -eq 0 ] || xw_fail "\"Close\" shown at the start"

# A click into the picture leaves the panel above the drawing window: in the
# window manager's stacking order (bottom to top) the panel comes later, and
# "Continue" is still on the screen.
stacking_index() {  # WINDOW-ID: its place in the stacking order, from 0 at the bottom
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g' | tr ' ' '\n' |
    awk -v id="$(printf '0x%x' "$1")" 'tolower($0) == id { print NR - 1; found = 1 } END { if (!found) print -1 }'
}
for spot in "400 300" "600 600" "250 150"; do
  read -r x y < <(img $spot)
  xw_click "$x" "$y"
  # The click has reached the window manager once the drawing window is active.
  xw_wait_active "$DRAW" 10 "the drawing window after a click at image ($spot)"
  d=$(stacking_index "$DRAW") p=$(stacking_index "$PANEL")
  [ "$d" -ge 0 ] && [ "$p" -ge 0 ] || xw_fail "panel ($p) or drawing window ($d) missing from _NET_CLIENT_LIST_STACKING"
  [ "$p" -gt "$d" ] || xw_fail "after a click at image ($spot) the drawing window ($d) stands over the panel ($p)"
  xw_shot clicked.png
  [ "$(continue_caption clicked.png)" -gt 20 ] || xw_fail "\"Continue\" hidden after a click at image ($spot)"
done

# Phase 1: the formulas, the label S1, then the frames.
click_continue
wait_image_count "formulas of M1" $PASTE_S 23 306 193 390 $DARKRED 100
[ "$(continue_caption shot.png)" -gt 20 ] || xw_fail "no twin \"Continue\" after the first click"
click_continue
wait_image_pixel "dot on S1" $PASTE_S 116 485 $BLACK
before=$(image_sum)
click_continue
wait_image_change "the frames of phase 1" $PASTE_S "$before"
# A click during the frames is held until the wait after them, which it ends.
click_continue
wait_image_count "formulas of M2, after the click made during phase 1" $PHASE_S 509 305 687 390 $BLUE 100
xw_shot phase1.png
n=$(image_count phase1.png 116 285 346 485 $M1)
[ "$n" -gt 3000 ] || xw_fail "phase 1 left only $n pixels of M1's colour"

# Phase 2.
click_continue
wait_image_pixel "dot on S2" $PASTE_S 579 485 $BLACK
click_continue
wait_image_count "M2 in its colour" $PHASE_S 349 285 579 485 $M2 3000

# Phase 3.
click_continue
wait_image_count "formulas of M3" $PHASE_S 124 123 298 207 $PURPLE 100
click_continue
wait_image_count "label S3" $PASTE_S 340 44 363 76 $PURPLE 10
click_continue
wait_image_count "M3 in its colour" $PHASE_S 232 84 463 283 $M3 3000

# The union formula, and "Close" alone.
click_continue
wait_image_count "union formula" $PHASE_S 151 534 531 610 $BLACK 200
end=$((SECONDS + PASTE_S))
until xw_shot end.png; [ "$(close_caption end.png)" -gt 20 ]; do
  [ "$SECONDS" -lt "$end" ] || xw_fail "no \"Close\" at the end"
  sleep 0.25
done
for c in $DARKRED $BLUE $PURPLE; do
  n=$(image_count end.png 151 534 531 610 "$c")
  [ "$n" -gt 20 ] || xw_fail "union formula: only $n pixels of $c"
done
for part in "116 285 346 485 $M1" "349 285 579 485 $M2" "232 84 463 283 $M3"; do
  read -r l t r b c <<<"$part"
  n=$(image_count end.png "$l" "$t" "$r" "$b" "$c")
  [ "$n" -gt 3000 ] || xw_fail "final picture: only $n pixels of $c in ($l, $t)..($r, $b)"
done
n=$(image_count end.png 100 60 600 500 $GREEN)
[ "$n" -le 20 ] || xw_fail "$n green pixels of M left after phase 3"
[ "$(close_caption end.png)" -gt 20 ] || xw_fail "no \"Close\" at the end"
[ "$(continue_caption end.png)" -eq 0 ] || xw_fail "a \"Continue\" is still shown at the end"
cp end.png "$scratch_root/end.png"

click_close
xw_wait_exit "$XW_PID" 10
[ ! -e "$(dirname "$work")" ] || xw_fail "the working folder $(dirname "$work") is left after the end"
[ ! -e podklad.bmp ] || xw_fail "podklad.bmp written in the current folder"

# ------------------------------------------------------------------ run 2
# Closing the drawing window during a wait ends the program at once.
start_halvings close_in_wait
wait_image_pixel "M's vertex S1" 30 116 485 $GREEN
click_continue
wait_image_count "formulas of M1" $PASTE_S 23 306 193 390 $DARKRED 100
xw_close "$DRAW"
xw_wait_exit "$XW_PID" 3

# ------------------------------------------------------------------ run 3
# ... and during the frames of a phase.
start_halvings close_in_frames
wait_image_pixel "M's vertex S1" 30 116 485 $GREEN
click_continue
wait_image_count "formulas of M1" $PASTE_S 23 306 193 390 $DARKRED 100
click_continue
wait_image_pixel "dot on S1" $PASTE_S 116 485 $BLACK
before=$(image_sum)
click_continue
wait_image_change "the frames of phase 1" $PASTE_S "$before"
xw_close "$DRAW"
xw_wait_exit "$XW_PID" 3

# ------------------------------------------------------------------ run 4
# A cache folder the program may not write: the error box names the file, and
# after it the figure is there and the program goes on.  Root writes into any
# folder, so then the program runs as nobody.
runner=()
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || xw_fail "setpriv is needed to run the program as nobody"
  runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
mkdir -p "$scratch_root/readonly_cache/cache"
chmod 555 "$scratch_root/readonly_cache/cache"
start_halvings readonly_cache "${runner[@]}"
BOX=$(xw_wait_window "halvings" 30)
[ ! -e podklad.bmp ] || xw_fail "podklad.bmp written in the current folder"
xdotool windowactivate --sync "$BOX" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Return
xw_wait_gone halvings 5 "the error box after Return"
wait_image_pixel "M's vertex S1 after the error box" 30 116 485 $GREEN
kill -0 "$XW_PID" 2>/dev/null || xw_fail "the program ended after the error box"
click_continue
wait_image_count "formulas of M1 after the error box" $PASTE_S 23 306 193 390 $DARKRED 100
xw_close "$DRAW"
xw_wait_exit "$XW_PID" 5
chmod 755 "$XDG_CACHE_HOME"
[ -z "$(find "$XDG_CACHE_HOME" -mindepth 1)" ] || xw_fail "something was written into the read-only cache folder"

# ------------------------------------------------------------------ run 5
# Closing the panel with Alt+F4 ends the program: nothing else on the screen
# could continue or end the presentation.
start_halvings close_panel
wait_image_pixel "M's vertex S1" 30 116 485 $GREEN
xdotool windowactivate --sync "$PANEL" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+F4
xw_wait_exit "$XW_PID" 3

# ------------------------------------------------------------------ run 6
# SIGTERM during a wait for "Continue": the program ends, killed by the
# signal as before, and its working folder is gone.
start_halvings sigterm
wait_image_pixel "M's vertex S1" 30 116 485 $GREEN
work=$(find "$XDG_CACHE_HOME" -name podklad.bmp)
[ -n "$work" ] || xw_fail "no podklad.bmp before SIGTERM"
click_continue
wait_image_count "formulas of M1" $PASTE_S 23 306 193 390 $DARKRED 100
kill -TERM "$XW_PID"
status=0
wait "$XW_PID" || status=$?
[ "$status" = $((128 + 15)) ] || xw_fail "after SIGTERM the program ended with status $status, expected 143"
[ ! -e "$(dirname "$work")" ] || xw_fail "the working folder $(dirname "$work") is left after SIGTERM"

# ------------------------------------------------------------------ run 7
# The X server goes away under the program: Qt ends it through exit(), which
# removes the working folder too.  A server of its own, so that the shared
# one stays.
dir="$scratch_root/x_server_lost"
mkdir -p "$dir/cache"
cd "$dir"
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 >xvfb.log 2>&1 &
xvfb=$!
XW_PIDS+=("$xvfb")
read -r -t 10 -u "$displayfd" own_display || xw_fail "the X server of its own did not start"
exec {displayfd}>&-
DISPLAY=":$own_display" XDG_CACHE_HOME="$dir/cache" XW_LOG="$dir/program.log" xw_start "$program"
work=""
for i in $(seq 100); do
  work=$(find "$dir/cache" -name podklad.bmp -size +0)
  [ -n "$work" ] && break
  sleep 0.1
done
[ -n "$work" ] || xw_fail "podklad.bmp was not written on the X server of its own"
kill "$xvfb"
xw_wait_exit "$XW_PID" 10
[ ! -e "$(dirname "$work")" ] || xw_fail "the working folder $(dirname "$work") is left after the X server went away"

echo "halvings window: ok"
