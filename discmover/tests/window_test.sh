#!/usr/bin/env bash
# discmover in a real X server with a window manager: the window stands at
# (200, 108) with its 800 x 599 client area, the memo shows the one-disc list,
# typing 10 into the spin edit fills the memo; with 3 discs, line 4 of the
# list shows the largest disc on peg 2, the next step and playing move the
# discs on; closing the window ends the program.
#
# Needs DISPLAY (Xvfb and a window manager), xdotool, xwininfo, xprop and
# ImageMagick.  FRACTALS_BINARY_DIR is the top of the build tree.
set -euo pipefail

fail() {
  echo "discmover window test: $*" >&2
  exit 1
}

[[ -n "${DISPLAY:-}" ]] || fail "DISPLAY is not set; run under Xvfb with a window manager"
for tool in xdotool xwininfo xprop convert compare import; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done
binary="${FRACTALS_BINARY_DIR:?FRACTALS_BINARY_DIR is not set}/discmover/discmover"
[[ -x "$binary" ]] || fail "no program at $binary"

title='Hanojské věže'
work=discmover_window_shots  # kept for a look after a failure
rm -rf "$work"
mkdir "$work"
pid=
cleanup() {
  if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT

# Colour of one screen pixel as "r g b", 0..255.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}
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

"$binary" >"$work/discmover.log" 2>&1 &
pid=$!

window=
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || fail "discmover ended before showing its window: $(cat "$work/discmover.log")"
  window=$(xdotool search --name "^${title}\$" 2>/dev/null | head -n 1 || true)
  [[ -n "$window" ]] && xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable' && break
  window=
  sleep 0.2
done
[[ -n "$window" ]] || fail "no viewable window named \"$title\" within 20 s"

# Client area as X sees it, and the frame around it from the window manager.
info=$(xwininfo -id "$window")
field() { awk -F: -v key="$1" '$1 ~ key { gsub(/ /, "", $2); print $2; exit }' <<<"$info"; }
x0=$(field 'Absolute upper-left X')
y0=$(field 'Absolute upper-left Y')
width=$(field '^ *Width')
height=$(field '^ *Height')
[[ "$width" == 800 && "$height" == 599 ]] || fail "client area is ${width} x ${height}, expected 800 x 599"
extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
if [[ -n "$extents" ]]; then
  IFS=, read -r left _ top _ <<<"$extents"
  frame_x=$((x0 - left))
  frame_y=$((y0 - top))
else
  frame_x=$x0
  frame_y=$y0
fi
[[ "$frame_x" == 200 && "$frame_y" == 108 ]] || fail "window stands at ($frame_x, $frame_y), expected (200, 108)"

sleep 0.5  # let the first paint land
import -window root "$work/shot1.png"

# The window is there: its grey background, not the black of the root.
read -r r g b <<<"$(pixel "$work/shot1.png" $((x0 + 4)) $((y0 + 4)))"
((r > 200 && g > 200 && b > 200)) || fail "no window background at its client corner (pixel $r $g $b)"

# The memo: the first white row in a column through the middle of the window.
memo_x=$((x0 + 24))
memo_w=300
memo_top=$(first_white_row "$work/shot1.png" $((x0 + 100)) "$y0" 599)
[[ -n "$memo_top" ]] || fail "no white memo found in the window"
((memo_top - y0 < 200)) || fail "memo starts $((memo_top - y0)) pixels below the top, too low"
read -r dark light <<<"$(extremes "$work/shot1.png" "$memo_x" $((memo_top + 200)) "$memo_w" 100)"
((light == 255 && dark == 255)) || fail "memo below its first lines is not plain white ($dark..$light)"

# One disc: text in the first line, nothing in the second.
read -r dark light <<<"$(extremes "$work/shot1.png" "$memo_x" "$memo_top" "$memo_w" 26)"
((dark < 80 && light == 255)) || fail "no dark text on white in the memo's first line ($dark..$light)"
read -r dark _ <<<"$(extremes "$work/shot1.png" "$memo_x" $((memo_top + 30)) "$memo_w" 24)"
((dark > 200)) || fail "the one-disc list shows more than one line (grey $dark in the second line)"

# Type 10 into the spin edit: its field is the first white on the top row.
spin_x=$(convert "$work/shot1.png" -crop "386x1+${x0}+$((y0 + 28))" +repage -depth 8 txt:- |
  awk -F'[,:]' -v left="$x0" '!found && /#FFFFFF/ { found = 1; print left + $1 }')
[[ -n "$spin_x" ]] || fail "no spin edit field found on the top row"
# No --sync: it waits long when the pointer already stands on the spot.
xdotool mousemove $((spin_x + 8)) $((y0 + 28))
sleep 0.2
xdotool click 1
sleep 0.3
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 80 10
sleep 1
kill -0 "$pid" 2>/dev/null || fail "discmover ended while 10 was typed"
import -window root "$work/shot2.png"

read -r dark _ <<<"$(extremes "$work/shot2.png" "$memo_x" $((memo_top + 30)) "$memo_w" 24)"
((dark < 80)) || fail "after typing 10 the memo's second line is still empty (grey $dark)"
read -r dark _ <<<"$(extremes "$work/shot2.png" "$memo_x" $((memo_top + 300)) "$memo_w" 100)"
((dark < 80)) || fail "after typing 10 the memo is not full of lines (grey $dark low in it)"
memo_box="353x449+$((x0 + 16))+$((memo_top - 1))"
convert "$work/shot1.png" -crop "$memo_box" +repage "$work/memo1.png"
convert "$work/shot2.png" -crop "$memo_box" +repage "$work/memo2.png"
changed=$(compare -metric AE "$work/memo1.png" "$work/memo2.png" null: 2>&1 || true)
((${changed%%.*} > 5000)) || fail "the memo hardly changed after typing 10 ($changed pixels)"

# Three discs; a click on the list's first line and three steps down
# select line 4, the move of the largest disc.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 80 3
sleep 0.5
xdotool mousemove $((x0 + 120)) $((memo_top + 12))
sleep 0.2
xdotool click 1
sleep 0.3
xdotool key --delay 100 Down Down Down
sleep 0.5
import -window root "$work/shot3.png"

# The picture: the box of its background colour inside the window.
background='244,240,228'
box=$(convert "$work/shot3.png" -crop "${width}x${height}+${x0}+${y0}" +repage \
  -fill black +opaque "rgb($background)" -format '%@' info:)
[[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no picture of the towers in the window ($box)"
view_w=${BASH_REMATCH[1]}
view_h=${BASH_REMATCH[2]}
view_x=$((x0 + BASH_REMATCH[3]))
view_y=$((y0 + BASH_REMATCH[4]))
((view_x > x0 + 353 && view_w > 200 && view_h > 200)) || fail "the picture is not right of the list: $box"

# Pixels of a disc's colour in the column of one peg (a third of the picture).
disc_colour=(none '214,39,40' '255,127,14' '232,196,26')
on_peg() {  # shot disc peg
  xw_count_colour "$1" $((view_x + (${3} - 1) * view_w / 3)) "$view_y" $((view_w / 3)) "$view_h" "${disc_colour[$2]}"
}
xw_count_colour() {
  local marker="rgb(1,2,3)"
  convert "$1" -crop "$4x$5+$2+$3" +repage \
    -fill "$marker" -opaque "rgb($6)" -fill white +opaque "$marker" -fill black -opaque "$marker" \
    -format '%[fx:int((1-mean)*w*h+0.5)]' info:
}
disc_problem() {  # shot disc peg what: prints what is wrong, nothing when right
  local peg count
  for peg in 1 2 3; do
    count=$(on_peg "$1" "$2" "$peg")
    if [[ "$peg" == "$3" ]]; then
      ((count > 200)) || { echo "$4: disc $2 is not on peg $peg ($count pixels of its colour)"; return; }
    else
      ((count == 0)) || { echo "$4: disc $2 shows also on peg $peg ($count pixels of its colour)"; return; }
    fi
  done
}
# Takes screenshots until every disc stands where expected (a loaded machine
# may repaint late); fails with the last problem after 10 s.
expect_position() {  # name what disc peg [disc peg ...]
  local name=$1 what=$2 problem= i
  shift 2
  local pairs=("$@")
  for _ in $(seq 1 40); do
    import -window root "$work/$name.png"
    problem=
    for ((i = 0; i < ${#pairs[@]}; i += 2)); do
      problem=$(disc_problem "$work/$name.png" "${pairs[i]}" "${pairs[i + 1]}" "$what")
      [[ -z "$problem" ]] || break
    done
    [[ -z "$problem" ]] && return 0
    sleep 0.25
  done
  fail "$problem"
}
expect_position shot3 "line 4 of 3 discs" 3 2 2 3 1 3

# Right steps to line 5: the smallest disc back to peg 1.
xdotool key Right
expect_position shot4 "line 5 of 3 discs" 1 1 3 2

# Space plays: move 6 takes disc 2 from peg 3 onto peg 2; Space again pauses.
xdotool key space
moved=
for _ in $(seq 1 40); do
  sleep 0.25
  import -window root "$work/shot5.png"
  if (($(on_peg "$work/shot5.png" 2 3) == 0)) && (($(on_peg "$work/shot5.png" 2 2) > 200)); then
    moved=1
    break
  fi
done
xdotool key space
[[ -n "$moved" ]] || fail "playing did not bring disc 2 onto peg 2 within 10 s"
expect_position shot6 "after playing and pausing" 2 2 3 2

# Closing the window ends the program.
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4
for _ in $(seq 1 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$pid" 2>/dev/null; then
  fail "discmover still runs 10 s after its window was closed"
fi
wait "$pid" || fail "discmover ended with status $? after its window was closed"
pid=
echo "discmover window test passed"
