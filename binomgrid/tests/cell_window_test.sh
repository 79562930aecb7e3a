# binomgrid's cells in a real window: a whole presentation by key presses,
# then a click on a cell of the parity picture opens the panel's cell
# section, with the ring around the clicked pixel and the cell's texts; a
# cell with a long number fills more of the value's box; an arrow key moves
# the ring; a residue's check box greys its cells on the screen.
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"

program="$FRACTALS_BINARY_DIR/binomgrid/binomgrid"
frames="$(dirname "$program")/Data/Anim"
[ -d "$frames" ] || xw_fail "no Data/Anim beside the program"

xw_start "$program"
draw=$(xw_wait_window "Pascalův trojúhelník")
panel=$(xw_wait_window "Control Panel")
read -r ox oy < <(xw_origin "$draw")
ix=$((ox + 1)) iy=$((oy + 1))  # Image1 at (1, 1) in Panel1
read -r px py < <(xw_origin "$panel")
click_panel() { xw_click $((px + $1)) $((py + $2)); }
# Dark pixels in a box of the panel, from a screenshot.
panel_ink() { xw_count_dark "$1" $((px + $2)) $((py + $3)) "$4" "$5"; }
next() {  # WHAT: one Space, then a wait until the image shows something new
  xdotool key --clearmodifiers space
  shown=$(xw_wait_box_change "$ix" "$iy" 700 700 "$shown" 60 "$1")
}

xw_wait_outer_size "$panel" 278 100 10 "compact panel with its frame"
XW_SHOT=start.png xw_wait_pixel $((ix + 699)) $((iy + 699)) 255,255,255 30 "white image at start"
shown=$(xw_box_sum "$ix" "$iy" 700 700)
click_panel 64 26  # "Trojúhelník"
shown=$(xw_wait_box_change "$ix" "$iy" 700 700 "$shown" 30 "the apex after \"Trojúhelník\"")
xw_wait_active "$draw" 10 "the drawing window during the presentation"
for i in $(seq $((136 + 27))); do next "wait $i of the presentation"; done
xdotool key --clearmodifiers space  # the animation
end=$((SECONDS + 30))
while true; do
  xw_shot anim.png
  convert anim.png -crop "700x700+$ix+$iy" +repage frame.png
  error=$( (compare -metric RMSE frame.png "$frames/S_Ci14.jpg" null: 2>&1 || true) | sed 's/.*(\(.*\))/\1/')
  awk -v e="$error" 'BEGIN { exit !(e < 0.08) }' && break
  [ "$SECONDS" -lt "$end" ] || xw_fail "the animation's last frame not shown after 30 s"
  sleep 0.1
done
xdotool key --clearmodifiers space  # the parity picture
XW_SHOT=parity.png xw_wait_pixel $((ix + 95)) $((iy + 521)) 0,200,0 60 "parity picture, row 511"
xdotool key --clearmodifiers space  # the panel opens
xw_wait_outer_size "$panel" 278 535 10 "open panel with its frame"
xw_shot open.png
read -r pw ph < <(xw_size "$panel")
n=$(panel_ink open.png 6 474 266 $((ph - 475)))
[ "$n" -eq 0 ] || xw_fail "the cell section shows before a cell is chosen: $n dark pixels"

# Cell (10, 4) of the parity picture: pixel (350 - 10/2 + 4, 10 + 10).
xw_click $((ix + 349)) $((iy + 20))
xw_wait_outer_size "$panel" 278 715 10 "the panel grown by the cell section"
XW_SHOT=cell.png xw_wait_pixel $((ix + 345)) $((iy + 16)) 0,0,0 10 "the ring around cell (10, 4)"
xw_expect cell.png $((ix + 353)) $((iy + 24)) 0,0,0 "the ring's bottom right corner"
xw_expect cell.png $((ix + 346)) $((iy + 17)) 255,255,255 "the ring's inner white"
xw_expect cell.png $((ix + 349)) $((iy + 20)) 255,255,255 "cell (10, 4) itself, even (210)"
for box in "place 6 478 266 20" "name 6 500 266 20" "value 12 526 200 20" "residue 6 588 266 20" \
           "reason 12 614 250 54"; do
  read -r what x y w h <<<"$box"
  n=$(panel_ink cell.png "$x" "$y" "$w" "$h")
  [ "$n" -gt 20 ] || xw_fail "no $what text for cell (10, 4): $n dark pixels"
done
# "210" holds one line of the value's box: its second line stays empty.
n=$(panel_ink cell.png 12 546 200 16)
[ "$n" -eq 0 ] || xw_fail "a second line of digits for 210: $n dark pixels"
value_210=$(xw_box_sum $((px + 6)) $((py + 522)) 266 62)

# Cell (500, 250), 150 digits: the value's box has several lines.
xw_click $((ix + 350)) $((iy + 510))
XW_SHOT=long.png xw_wait_pixel $((ix + 346)) $((iy + 506)) 0,0,0 10 "the ring around cell (500, 250)"
n=$(panel_ink long.png 12 546 200 16)
[ "$n" -gt 20 ] || xw_fail "no second line of digits for C(500, 250): $n dark pixels"

[ "$(xw_box_sum $((px + 6)) $((py + 522)) 266 62)" != "$value_210" ] || xw_fail "the value's box still shows 210"

# Left moves the ring one pixel, to cell (500, 249).
xdotool windowactivate --sync "$draw" >/dev/null 2>&1 || true
xdotool key --clearmodifiers Left
XW_SHOT=left.png xw_wait_pixel $((ix + 345)) $((iy + 506)) 0,0,0 10 "the ring one pixel left after Left"

# mod 3, then residue 1 left out: its cells grey on the screen.
click_panel 40 $((92 + 24 * 2 + 8))  # "mod 3" in the row of residue 2
XW_SHOT=mod3.png xw_wait_pixel $((ix + 6)) $((iy + 699)) 255,0,0 120 "mod 3, row 689 left end"
xw_expect mod3.png $((ix + 350)) $((iy + 11)) 255,0,0 "mod 3, row 1: residue 1"
click_panel 241 $((92 + 24 * 1 + 8))  # the check box of residue 1
XW_SHOT=grey.png xw_wait_pixel $((ix + 350)) $((iy + 11)) 222,222,222 10 "residue 1 greyed"
n=$(xw_count grey.png "$ix" "$iy" 700 700 255,0,0)
[ "$n" -eq 0 ] || xw_fail "residue 1's red still on the screen: $n pixels"
n=$(xw_count grey.png "$ix" "$iy" 700 700 0,180,0)
[ "$n" -gt 1000 ] || xw_fail "residue 2's green gone with residue 1: $n pixels"

click_panel 240 26  # "Konec"
xw_wait_exit "$XW_PID" 10
echo "binomgrid cells in a window: ok"
