#!/usr/bin/env bash
# discmover's graph of positions in a real X server with a window manager:
# with 2 discs in play mode, ticking "Graf stavů" widens the window and shows
# the graph with the start marked at its bottom left corner; a click on the
# neighbouring point along the bottom side (the solution's first move) puts
# the smallest disc on peg 3 and the mark follows; a click on a point two moves away changes nothing.
# Every check waits for the screen to show what it checks.
#
# Needs DISPLAY (Xvfb and a window manager), xdotool, xwininfo, xprop and
# ImageMagick.  FRACTALS_BINARY_DIR is the top of the build tree.
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"

binary="${FRACTALS_BINARY_DIR:?FRACTALS_BINARY_DIR is not set}/discmover/discmover"
[[ -x "$binary" ]] || xw_fail "no program at $binary"

work=discmover_graph_shots  # kept for a look after a failure
rm -rf "$work"
mkdir "$work"

XW_LOG="$work/discmover.log" xw_start "$binary"
window=$(xw_wait_window 'Hanojské věže')
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
read -r x0 y0 < <(xw_origin "$window")
read -r width height < <(xw_size "$window")

# The first white of a row from x to x + w - 1 (absolute), empty when none.
first_white() {  # shot x y w
  convert "$1" -crop "${4}x1+${2}+${3}" +repage -depth 8 txt:- |
    awk -F'[,:]' -v left="$2" '!found && /#FFFFFF/ { found = 1; print left + $1 }'
}
# Bounding box "W H X Y" (absolute) of the pixels of one colour in a region.
colour_box() {  # shot x y w h r,g,b
  local box
  box=$(convert "$1" -crop "${4}x${5}+${2}+${3}" +repage -fill black +opaque "rgb($6)" -format '%@' info:)
  [[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 1
  echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} $(($2 + BASH_REMATCH[3])) $(($3 + BASH_REMATCH[4]))"
}

spin_shown() {  # shot: the spin edit's white field on the top row
  spin_x=$(first_white "$1" "$x0" $((y0 + 28)) 386)
  [[ -n "$spin_x" ]] || { echo "no spin edit field on the top row"; return 1; }
}
xw_wait_shot 20 "$work/shot1.png" "the window's first paint" spin_shown
# The graph's check box: the next white on the top row, past the spin edit.
box_x=$(first_white "$work/shot1.png" $((spin_x + 70)) $((y0 + 27)) $((x0 + 385 - spin_x - 70)))
[[ -n "$box_x" ]] || xw_fail "no check box found right of the spin edit"

xw_click $((spin_x + 8)) $((y0 + 28))
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 80 2

# The towers' picture: the box of the background colour right of the list.
background='244,240,228'
towers_box() {  # shot
  read -r view_w view_h view_x view_y < <(colour_box "$1" "$x0" "$y0" "$width" "$height" "$background") ||
    { echo "no picture of the towers"; return 1; }
  ((view_x > x0 + 353 && view_w > 200 && view_h > 200)) || { echo "the towers' picture is at $view_x $view_y"; return 1; }
}
xw_wait_shot 10 "$work/shot2.png" "the towers' picture" towers_box

# Pixels of a disc's colour in the column of one peg (a third of the towers).
disc_colour=(none '214,39,40' '255,127,14')
on_peg() {  # shot disc peg
  xw_count "$1" $((view_x + (${3} - 1) * view_w / 3)) "$view_y" $((view_w / 3)) "$view_h" "${disc_colour[$2]}"
}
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
xw_wait_shot 10 "$work/shot2.png" "two discs on peg 1" discs_at 1 1 2 1

# "Hraj sám": the first button of the third row below the towers.
xw_click $((view_x + 30)) $((view_y + view_h + 89))
view_dy=$((view_y - y0))
xw_click $((box_x + 6)) $((y0 + 27))

# The graph right of the towers: the window widens (and may move to stay on
# the screen), and the row through the pictures' tops crosses two boxes of
# the background colour, the towers and the graph.  In the graph its grey
# points, and the red mark of the current position at the bottom left.
pictures() {  # shot: sets x0 y0 w h, the towers' view_x view_w and graph_x graph_w
  read -r x0 y0 < <(xw_origin "$window")
  read -r w h < <(xw_size "$window")
  local runs
  runs=$(convert "$1" -crop "${w}x1+${x0}+$((y0 + 20))" +repage -depth 8 txt:- |
    awk -F'[,:]' -v left="$x0" '
      /#F4F0E4/ { if (!inside) { start = $1; inside = 1 } last = $1; next }
      inside { if (last - start > 150) printf "%d %d ", left + start, last - start + 1; inside = 0 }
      END { if (inside && last - start > 150) printf "%d %d ", left + start, last - start + 1 }')
  read -r view_x view_w graph_x graph_w <<<"$runs"
  view_y=$((y0 + view_dy))
  [[ -n "${graph_w:-}" ]] || { echo "not two pictures side by side ($runs)"; return 1; }
}
graph_shown() {  # shot
  pictures "$1" || return 1
  read -r grey_w grey_h grey_x grey_y < <(colour_box "$1" "$graph_x" "$y0" "$graph_w" "$h" '74,74,74') ||
    { echo "no points of the graph"; return 1; }
  read -r mark_w mark_h mark_x mark_y < <(colour_box "$1" "$graph_x" "$y0" "$graph_w" "$h" '214,39,40') ||
    { echo "no mark on the graph"; return 1; }
  ((grey_w > 100 && mark_x < grey_x + grey_w / 4 && mark_y > grey_y + grey_h / 2)) ||
    { echo "no mark at the bottom left of the graph (points $grey_w x $grey_h at $grey_x $grey_y, mark at $mark_x $mark_y)"; return 1; }
}
xw_wait_shot 10 "$work/shot3.png" "the graph" graph_shown
((w > width)) || xw_fail "the window did not widen for the graph ($w)"

# Corner 1 at the mark's centre, corner 2 at the right end of the points on
# the same row: for two discs the bottom side holds four points.
cx=$((mark_x + mark_w / 2))
cy=$((mark_y + mark_h / 2))
right_end=$(convert "$work/shot3.png" -crop "$((graph_x + graph_w - cx))x1+${cx}+${cy}" +repage -depth 8 txt:- |
  awk -F'[,:]' -v left="$cx" '/#4A4A4A/ { last = left + $1 } END { print last }')
[[ -n "$right_end" ]] || xw_fail "no points on the bottom side of the graph"
side=$((right_end - cx))
echo "graph: corner 1 at ($cx, $cy), bottom side $side pixels"

# Two moves away (corner 2 itself is farther still): nothing happens.
xw_click $((cx + 2 * side / 3)) "$cy"
sleep 1
xw_wait_shot 5 "$work/shot4.png" "after a click two moves away" discs_at 1 1 2 1

# The neighbour along the bottom side: disc 1 to peg 3, and the mark follows.
xw_click $((cx + side / 3)) "$cy"
xw_wait_shot 10 "$work/shot5.png" "after a click on the neighbouring point" discs_at 1 3 2 1
mark_moved() {  # shot
  read -r mark_w mark_h mark_x mark_y < <(colour_box "$1" "$graph_x" "$y0" "$graph_w" "$h" '214,39,40') ||
    { echo "no mark on the graph"; return 1; }
  local at=$((mark_x + mark_w / 2))
  ((at > cx + side / 3 - 4 && at < cx + side / 3 + 4)) || { echo "the mark stands at x $at, not $((cx + side / 3))"; return 1; }
}
xw_wait_shot 10 "$work/shot5.png" "the mark on the neighbouring point" mark_moved

xw_close "$window"
xw_wait_exit "$XW_PID" 10
wait "$XW_PID" || xw_fail "discmover ended with status $? after its window was closed"
echo "discmover graph window test passed"
