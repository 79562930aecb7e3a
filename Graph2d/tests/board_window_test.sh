# The drawing window opens at 700 x 700 and shows the chaos game's board:
# grid, both axes, the three red vertex discs and the labels A, B, C.
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"

xw_start "$FRACTALS_BINARY_DIR/Graph2d/tests/graph2d_board_demo"
win=$(xw_wait_window "2D Graphic Window")
read -r ox oy < <(xw_origin "$win")
# Image1 stands at (1, 1) inside Panel1 at (0, 0).
ix=$((ox + 1)) iy=$((oy + 1))
# The last thing the demo draws before it shows the window is the label C;
# vertex C's disc (350, 130) is red once the picture is on the screen.
XW_SHOT=board.png xw_wait_pixel $((ix + 350)) $((iy + 130)) 255,0,0 10 "vertex C disc"
xw_shot board.png

px() { echo $((ix + $1)) $((iy + $2)); }
check() {  # image-x image-y colour what
  local x y
  read -r x y < <(px "$1" "$2")
  xw_expect board.png "$x" "$y" "$3" "$4"
}
# The image is 700 x 700: its last pixel is white, the panel's border beyond it is not.
check 699 699 255,255,255 "bottom right pixel of the image"
check 350 5 255,255,255 "top of the image"
# Grid lines (180, 180, 180) at x = 1..6 -> columns 150..650, y = 1..6 -> rows 550..50.
check 150 300 180,180,180 "vertical grid line x = 1"
check 650 120 180,180,180 "vertical grid line x = 6"
check 400 550 180,180,180 "horizontal grid line y = 1"
# Axes in black: x axis on row 650 to column 689, y axis on column 50.
check 400 650 0,0,0 "x axis"
check 688 650 0,0,0 "x axis near its arrow"
check 50 300 0,0,0 "y axis"
# Ticks cover rows 647..652 on the x axis and columns 47..52 on the y axis.
check 150 647 0,0,0 "x tick at 1, top"
check 150 652 0,0,0 "x tick at 1, bottom"
check 150 653 255,255,255 "x tick ends at row 652"
check 47 450 0,0,0 "y tick at 2, left"
check 52 450 0,0,0 "y tick at 2, right"
# The vertex discs: B at (650, 650), C at (350, 130).
check 650 650 255,0,0 "vertex B disc"
check 652 651 255,0,0 "vertex B disc, off centre"
check 350 130 255,0,0 "vertex C disc"
# The labels: red glyph pixels in their boxes.
for spec in "30 620 A" "655 620 B" "350 95 C"; do
  read -r lx ly name <<<"$spec"
  read -r x y < <(px "$lx" "$ly")
  n=$(xw_count board.png "$x" "$y" 25 32 255,0,0)
  [ "$n" -gt 20 ] || xw_fail "label $name: only $n red pixels in its box"
done
# Tick labels: dark glyph pixels below the tick at 3 (corner at (353, 655)),
# none in the empty cell beside it.
read -r x y < <(px 353 655)
n=$(xw_count_dark board.png "$x" "$y" 10 12)
[ "$n" -gt 3 ] || xw_fail "tick label 3: only $n dark pixels"
read -r x y < <(px 380 600)
n=$(xw_count_dark board.png "$x" "$y" 10 12)
[ "$n" -eq 0 ] || xw_fail "empty grid cell: $n dark pixels"

xw_close "$win"
xw_wait_exit "$XW_PID" 10
echo "board window: ok"
