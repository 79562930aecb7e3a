# The installed binomgrid (scratch prefix of the install test) finds its
# pictures in share/: after the numbered triangle its first slide is shown.
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"
prefix="$FRACTALS_BINARY_DIR/packaging/install_scratch"
program="$prefix/bin/binomgrid"
slide="$prefix/share/fraktaly/binomgrid/Data/SS_01.jpg"
[ -x "$program" ] || xw_fail "no installed binomgrid in $prefix"
[ ! -e "$prefix/bin/Data" ] || xw_fail "pictures beside the installed program: the test would not reach share/"
[ -s "$slide" ] || xw_fail "no $slide"

xw_start "$program"
draw=$(xw_wait_window "Pascalův trojúhelník")
panel=$(xw_wait_window "Control Panel")
read -r ox oy < <(xw_origin "$draw")
read -r px py < <(xw_origin "$panel")
ix=$((ox + 1)) iy=$((oy + 1))  # Image1 at (1, 1) in Panel1

# Sample points of the slide where it is not white, so that a white image
# cannot pass.
samples=()
for y in $(seq 20 45 680); do
  for x in $(seq 20 45 680); do
    c=$(xw_pixel "$slide" "$x" "$y")
    [ "$c" = 255,255,255 ] || samples+=("$x $y $c")
  done
done
[ ${#samples[@]} -ge 5 ] || xw_fail "the slide has only ${#samples[@]} coloured sample points"

near() {  # r,g,b r,g,b: within 8 per channel (JPEG decoders round differently)
  local r g b R G B
  IFS=, read -r r g b <<<"$1"
  IFS=, read -r R G B <<<"$2"
  [ $(((r - R) * (r - R) < 64 && (g - G) * (g - G) < 64 && (b - B) * (b - B) < 64)) = 1 ]
}
shows_slide() {  # shot
  local s x y c
  for s in "${samples[@]}"; do
    read -r x y c <<<"$s"
    near "$(xw_pixel "$1" $((ix + x)) $((iy + y)))" "$c" || return 1
  done
}

xw_click $((px + 64)) $((py + 26))  # "Trojúhelník"
# The presentation has begun once the apex 1 stands at (350, 3).
apex_drawn() {  # shot
  local n
  n=$(xw_count_dark "$1" $((ix + 345)) $((iy + 3)) 20 24)
  [ "$n" -gt 5 ] || { echo "no apex 1 at (350, 3): $n dark pixels"; return 1; }
}
xw_wait_shot 20 apex.png "the numbered triangle's apex" apex_drawn
# The numbered triangle takes 136 presses; the slide follows the last one.
# The presses go to the drawing window.
xdotool windowactivate --sync "$draw" >/dev/null 2>&1 || true
for i in $(seq 136); do
  xdotool key --clearmodifiers space
  sleep 0.08
done
slide_shown() {  # shot
  shows_slide "$1" || { echo "the first slide from $slide is not shown"; return 1; }
}
xw_wait_shot 10 shot.png "after the numbered triangle" slide_shown
grep -q "Cannot open file" program.log && xw_fail "binomgrid reported a missing picture"
xw_close "$draw"
xw_wait_exit "$XW_PID" 10
echo "installed binomgrid: ok"
