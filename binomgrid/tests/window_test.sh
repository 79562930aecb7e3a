# binomgrid in a real window.  Run 1: the compact panel and the drawing window,
# the first numbers after "Trojúhelník" and a key press, then closing the
# drawing window during the animation (a frame before the last on the screen
# as it is closed) ends the program.  Run 2: a whole presentation
# by key presses, the open panel, a modulus, "Vymaž", and "Konec" during a
# wait of a second presentation.
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"

program="$FRACTALS_BINARY_DIR/binomgrid/binomgrid"
[ -d "$(dirname "$program")/Data/Anim" ] || xw_fail "no Data/Anim beside the program"

start() {
  xw_start "$program"
  draw=$(xw_wait_window "Pascalův trojúhelník")
  panel=$(xw_wait_window "Control Panel")
  read -r ox oy < <(xw_origin "$draw")
  ix=$((ox + 1)) iy=$((oy + 1))  # Image1 at (1, 1) in Panel1
  read -r px py < <(xw_origin "$panel")
}
# Dark (text) pixels in a box of the image, from a screenshot.
ink() {  # shot x y w h
  convert "$1" -crop "$4x$5+$((ix + $2))+$((iy + $3))" +repage -colorspace gray -threshold 50% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
key() {  # one key press on the drawing window
  xdotool windowactivate --sync "$draw" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers space
}
# Like xw_expect, within 8 per channel: the pictures are JPEG files.
expect_near() {  # shot x y r,g,b what
  local got r g b R G B
  got=$(xw_pixel "$1" "$2" "$3")
  IFS=, read -r r g b <<<"$got"
  IFS=, read -r R G B <<<"$4"
  [ $(( (r-R)*(r-R) < 64 && (g-G)*(g-G) < 64 && (b-B)*(b-B) < 64 )) = 1 ] ||
    xw_fail "$5: pixel ($2, $3) is $got, expected about $4"
}
# Screen position of a panel control, from the panel's client origin.
click_panel() { xw_click $((px + $1)) $((py + $2)); }

# What the image shows, as a checksum (xw_box_sum); kept in $shown.
image_sum() { xw_box_sum "$ix" "$iy" 700 700; }
# One Space to the active window, then a wait until the image shows
# something new: the program has drawn what follows and waits again, so
# the next key cannot arrive between two waits and be lost.
next() {  # WHAT
  xdotool key --clearmodifiers space
  shown=$(xw_wait_box_change "$ix" "$iy" 700 700 "$shown" 60 "$1")
}
# The white image of a started program, once it is on the screen.
wait_white_image() {  # SHOT
  XW_SHOT=$1 xw_wait_pixel $((ix + 699)) $((iy + 699)) 255,255,255 30 "white image at start"
  shown=$(image_sum)
}
# The root mean square error between the image in a screenshot and frame K
# of the animation (0 to 1).
frames="$(dirname "$program")/Data/Anim"
frame_error() {  # SHOT K
  convert "$1" -crop "700x700+$ix+$iy" +repage frame_image.png
  # compare exits with 1 when the images differ at all, which they do.
  (compare -metric RMSE frame_image.png "$frames/S_Ci$2.jpg" null: 2>&1 || true) | sed 's/.*(\(.*\))/\1/'
}

# ------------------------------------------------------------------ run 1
start
xw_wait_outer_size "$panel" 278 100 10 "compact panel with its frame"
wait_white_image start.png
read -r dw dh < <(xw_size "$draw")
[ "$dw" -ge 702 ] && [ "$dh" -ge 702 ] || xw_fail "drawing window ${dw}x${dh} is too small"
[ "$ix" -gt $((px + 278)) ] || xw_fail "drawing window at $ix is not right of the panel at $px"
xw_expect start.png $((ix + 350)) $((iy + 350)) 255,255,255 "white image at start"

click_panel 64 26  # "Trojúhelník"
shown=$(xw_wait_box_change "$ix" "$iy" 700 700 "$shown" 30 "the apex after \"Trojúhelník\"")
xw_shot apex.png
n=$(ink apex.png 345 3 20 24)
[ "$n" -gt 5 ] || xw_fail "no apex 1 at (350, 3): $n dark pixels"
n=$(ink apex.png 318 44 20 24)
[ "$n" -eq 0 ] || xw_fail "row 1 drawn before the key press"
# The presentation makes the drawing window active: a key goes there without
# help (on the panel it would press "Trojúhelník" again).
xw_wait_active "$draw" 10 "the drawing window during the presentation"
next "the first number of row 1"
xw_shot row1.png
n=$(ink row1.png 318 44 20 24)
[ "$n" -gt 5 ] || xw_fail "no 1 at (324, 44) after one key: $n dark pixels"
n=$(ink row1.png 361 44 20 24)
[ "$n" -eq 0 ] || xw_fail "second number of row 1 drawn before its key"
xdotool windowactivate --sync "$draw" >/dev/null 2>&1 || true
next "the second number of row 1"
xw_shot row1b.png
n=$(ink row1b.png 361 44 20 24)
[ "$n" -gt 5 ] || xw_fail "no 1 at (367, 44) after the second key"

# On to the animation: the rest of the numbers, the slides, the picture of
# the numbers, and the key that starts the frames.  The screenshot taken as
# soon as the image changes, right before the close, must show one of the
# frames 1 to 13: the animation was still running when the window was closed.
for i in $(seq $((136 - 3 + 27 + 1))); do next "wait $((i + 3)) of the presentation"; done
next "the animation's first frame"
xw_shot closing.png
xw_close "$draw"  # during the animation
xw_wait_exit "$XW_PID" 10
# Which frame the screenshot shows: the frame file closest to the image.
best=0 best_error=1
for k in $(seq -w 1 14); do
  error=$(frame_error closing.png "$k")
  if awk -v e="$error" -v b="$best_error" 'BEGIN { exit !(e < b) }'; then best=$((10#$k)) best_error=$error; fi
done
awk -v e="$best_error" 'BEGIN { exit !(e < 0.08) }' ||
  xw_fail "the screenshot before the close shows no frame of the animation (closest: frame $best, error $best_error)"
[ "$best" -lt 14 ] || xw_fail "the animation had ended (frame 14 shown) before the window was closed"
echo "closed during frame $best of 14"
echo "run 1: ok"

# ------------------------------------------------------------------ run 2
start
xw_wait_outer_size "$panel" 278 100 10 "compact panel with its frame"
wait_white_image start2.png
click_panel 64 26
shown=$(xw_wait_box_change "$ix" "$iy" 700 700 "$shown" 30 "the apex after \"Trojúhelník\"")
xdotool windowactivate --sync "$draw" >/dev/null 2>&1 || true
for i in $(seq 136); do next "wait $i of the presentation"; done
xw_shot slide1.png
# The first slide: its dark blue title band.
expect_near slide1.png $((ix + 5)) $((iy + 5)) 31,58,95 "title band of the first slide"
for i in $(seq 27); do next "slide $((i + 1)) of 27, then the numbers' picture"; done
xdotool key --clearmodifiers space  # the animation
end=$((SECONDS + 30))
until awk -v e="$(xw_shot anim.png; frame_error anim.png 14)" 'BEGIN { exit !(e < 0.08) }'; do
  [ "$SECONDS" -lt "$end" ] || xw_fail "the animation's last frame not shown after 30 s"
  sleep 0.1
done
expect_near anim.png $((ix + 5)) $((iy + 650)) 31,58,95 "caption band of the last frame"
xdotool key --clearmodifiers space  # the parity picture
XW_SHOT=parity.png xw_wait_pixel $((ix + 95)) $((iy + 521)) 0,200,0 60 "parity picture, row 511"
xw_expect parity.png $((ix + 350)) $((iy + 11)) 0,200,0 "parity picture, row 1"
xw_expect parity.png $((ix + 350)) $((iy + 600)) 255,255,255 "white below the parity picture"
xdotool key --clearmodifiers space  # the panel opens
xw_wait_outer_size "$panel" 278 535 10 "open panel with its frame"
xw_shot open.png

click_panel 165 26  # "Vymaž"
XW_SHOT=wait.png xw_wait_pixel $((ix + 350)) $((iy + 11)) 255,255,255 10 "image cleared by \"Vymaž\""
click_panel 40 $((92 + 24 * 15 + 8))  # "mod 16" in the row of residue 15
# The last row drawn: in the sanitizer build the picture takes many seconds.
XW_SHOT=wait.png xw_wait_pixel $((ix + 6)) $((iy + 699)) 255,0,0 120 "mod 16, row 689 left end"
xw_shot mod16.png
xw_expect mod16.png $((ix + 350)) $((iy + 11)) 255,0,0 "mod 16, row 1"
# Residue 9 in the picture and in the legend alike.
n=$(xw_count mod16.png "$ix" "$iy" 700 700 255,128,128)
[ "$n" -gt 100 ] || xw_fail "residue 9 colour missing in the picture: $n"
xw_expect mod16.png $((px + 112 + 32)) $((py + 92 + 24 * 9 + 8)) 255,128,128 "legend of residue 9"

# A second presentation, then "Konec" during its first wait.
shown=$(image_sum)
click_panel 64 26
shown=$(xw_wait_box_change "$ix" "$iy" 700 700 "$shown" 30 "the apex of a second presentation")
click_panel 240 26
xw_wait_exit "$XW_PID" 10
echo "run 2: ok"
echo "binomgrid window: ok"
