#!/usr/bin/env bash
# discmover in a real X server with a window manager: the window stands at
# (200, 108) with its 800 x 599 client area, the memo shows the one-disc list,
# typing 10 into the spin edit fills the memo; with 3 discs, line 4 of the
# list shows the largest disc on peg 2, the next step and playing move the
# discs on; closing the window ends the program.  Every check waits for the
# screen to show what it checks.
#
# Needs DISPLAY (Xvfb and a window manager), xdotool, xwininfo, xprop, wmctrl
# and ImageMagick.  FRACTALS_BINARY_DIR is the top of the build tree.
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"

binary="${FRACTALS_BINARY_DIR:?FRACTALS_BINARY_DIR is not set}/discmover/discmover"
[[ -x "$binary" ]] || xw_fail "no program at $binary"

work=discmover_window_shots  # kept for a look after a failure
rm -rf "$work"
mkdir "$work"

# Darkest and lightest grey level (0..255) of a w x h region at (x, y).
extremes() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray \
    -format '%[fx:int(255*minima+0.5)] %[fx:int(255*maxima+0.5)]' info:
}
# First row, from y down to y + h - 1 at column x, whose pixel is pure white.
# (awk reads to the end: an early exit would break the pipe under pipefail.)
first_white_row() {
  convert "$1" -crop "1x${4}+${2}+${3}" +repage -depth 8 txt:- |
    awk -F'[,:]' -v top="$3" '!found && /#FFFFFF/ { found = 1; print top + $2 }'
}

XW_LOG="$work/discmover.log" xw_start "$binary"
window=$(xw_wait_window 'Hanojské věže')

# Client area as X sees it, and the frame around it from the window manager.
read -r x0 y0 < <(xw_origin "$window")
read -r width height < <(xw_size "$window")
[[ "$width" == 800 && "$height" == 599 ]] || xw_fail "client area is ${width} x ${height}, expected 800 x 599"
read -r frame_x frame_y < <(xw_frame_origin "$window")
[[ "$frame_x" == 200 && "$frame_y" == 108 ]] || xw_fail "window stands at ($frame_x, $frame_y), expected (200, 108)"

# The memo: the first white row in a column through the middle of the window.
memo_x=$((x0 + 24))
memo_w=300
# The first paint: the window's grey background (not the black of the root),
# the memo below the spin edit, and in it one line of text on white.
first_paint() {  # shot: prints what is missing, nothing when all is there
  local r g b dark light
  IFS=, read -r r g b <<<"$(xw_pixel "$1" $((x0 + 4)) $((y0 + 4)))"
  ((r > 200 && g > 200 && b > 200)) || { echo "no window background at its client corner (pixel $r $g $b)"; return 1; }
  memo_top=$(first_white_row "$1" $((x0 + 100)) "$y0" 599)
  [[ -n "$memo_top" ]] || { echo "no white memo found in the window"; return 1; }
  ((memo_top - y0 < 200)) || { echo "memo starts $((memo_top - y0)) pixels below the top, too low"; return 1; }
  read -r dark light <<<"$(extremes "$1" "$memo_x" "$memo_top" "$memo_w" 26)"
  ((dark < 80 && light == 255)) || { echo "no dark text on white in the memo's first line ($dark..$light)"; return 1; }
}
xw_wait_shot 20 "$work/shot1.png" "the window's first paint" first_paint

# One disc: nothing in the second line, nor below.
read -r dark _ <<<"$(extremes "$work/shot1.png" "$memo_x" $((memo_top + 30)) "$memo_w" 24)"
((dark > 200)) || xw_fail "the one-disc list shows more than one line (grey $dark in the second line)"
read -r dark light <<<"$(extremes "$work/shot1.png" "$memo_x" $((memo_top + 200)) "$memo_w" 100)"
((light == 255 && dark == 255)) || xw_fail "memo below its first lines is not plain white ($dark..$light)"

# Type 10 into the spin edit: its field is the first white on the top row.
spin_x=$(convert "$work/shot1.png" -crop "386x1+${x0}+$((y0 + 28))" +repage -depth 8 txt:- |
  awk -F'[,:]' -v left="$x0" '!found && /#FFFFFF/ { found = 1; print left + $1 }')
[[ -n "$spin_x" ]] || xw_fail "no spin edit field found on the top row"
# Keys go to the active window; the program takes the click and the keys in
# the order they were sent.
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xw_click $((spin_x + 8)) $((y0 + 28))
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 80 10

# Ten discs fill the memo: text in its second line and low in it, and most
# of it changed.
memo_box="353x449+$((x0 + 16))+$((memo_top - 1))"
convert "$work/shot1.png" -crop "$memo_box" +repage "$work/memo1.png"
memo_full() {  # shot
  local dark changed
  read -r dark _ <<<"$(extremes "$1" "$memo_x" $((memo_top + 30)) "$memo_w" 24)"
  ((dark < 80)) || { echo "the memo's second line is still empty (grey $dark)"; return 1; }
  read -r dark _ <<<"$(extremes "$1" "$memo_x" $((memo_top + 300)) "$memo_w" 100)"
  ((dark < 80)) || { echo "the memo is not full of lines (grey $dark low in it)"; return 1; }
  convert "$1" -crop "$memo_box" +repage "$work/memo2.png"
  changed=$(compare -metric AE "$work/memo1.png" "$work/memo2.png" null: 2>&1 || true)
  ((${changed%%.*} > 5000)) || { echo "the memo hardly changed ($changed pixels)"; return 1; }
}
xw_wait_shot 10 "$work/shot2.png" "after typing 10" memo_full
kill -0 "$XW_PID" 2>/dev/null || xw_fail "discmover ended while 10 was typed"

# Three discs; a click on the list's first line and three steps down
# select line 4, the move of the largest disc.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 80 3
xw_click $((x0 + 120)) $((memo_top + 12))
xdotool key --delay 100 Down Down Down

# The picture: the box of its background colour inside the window, once the
# towers are painted.
background='244,240,228'
towers_shown() {  # shot
  box=$(convert "$1" -crop "${width}x${height}+${x0}+${y0}" +repage \
    -fill black +opaque "rgb($background)" -format '%@' info:)
  [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || { echo "no picture of the towers ($box)"; return 1; }
}
xw_wait_shot 10 "$work/shot3.png" "the towers' picture" towers_shown
view_w=${BASH_REMATCH[1]}
view_h=${BASH_REMATCH[2]}
view_x=$((x0 + BASH_REMATCH[3]))
view_y=$((y0 + BASH_REMATCH[4]))
((view_x > x0 + 353 && view_w > 200 && view_h > 200)) || xw_fail "the picture is not right of the list: $box"

# Pixels of a disc's colour in the column of one peg (a third of the picture).
disc_colour=(none '214,39,40' '255,127,14' '232,196,26')
on_peg() {  # shot disc peg
  xw_count "$1" $((view_x + (${3} - 1) * view_w / 3)) "$view_y" $((view_w / 3)) "$view_h" "${disc_colour[$2]}"
}
# Each disc on its peg and on no other: prints what is wrong, nothing when right.
discs_at() {  # shot disc peg [disc peg ...]
  local shot=$1 disc peg count p
  shift
  while (($# >= 2)); do
    disc=$1 peg=$2
    shift 2
    for p in 1 2 3; do
      count=$(on_peg "$shot" "$disc" "$p")
      if [[ "$p" == "$peg" ]]; then
        ((count > 200)) || { echo "disc $disc is not on peg $p ($count pixels of its colour)"; return 1; }
      else
        ((count == 0)) || { echo "disc $disc shows also on peg $p ($count pixels of its colour)"; return 1; }
      fi
    done
  done
}
# A loaded machine may repaint late: each position is waited for.
xw_wait_shot 10 "$work/shot3.png" "line 4 of 3 discs" discs_at 3 2 2 3 1 3

# Right steps to line 5: the smallest disc back to peg 1.
xdotool key Right
xw_wait_shot 10 "$work/shot4.png" "line 5 of 3 discs" discs_at 1 1 3 2

# Space plays: move 6 takes disc 2 from peg 3 onto peg 2; Space again pauses.
xdotool key space
xw_wait_shot 10 "$work/shot5.png" "playing to move 6" discs_at 2 2
xdotool key space
xw_wait_shot 10 "$work/shot6.png" "after playing and pausing" discs_at 2 2 3 2

# Closing the window ends the program, and with success.
xw_close "$window"
xw_wait_exit "$XW_PID" 10
wait "$XW_PID" || xw_fail "discmover ended with status $? after its window was closed"
echo "discmover window test passed"
