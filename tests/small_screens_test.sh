# The programs on the screens of classroom projectors: each program runs on
# Xvfb servers of 1024 x 768 and 1280 x 720 and on screens scaled by 200 %
# and 150 % (each with openbox), and every one of its windows, frame
# included, lies inside the screen.  Then chaosdice's
# drawing window, smaller than its picture on a 1280 x 720 and a 640 x 480
# screen, scrolls to the picture's bottom right corner, which shows pixel for
# pixel as on the big screen of scripts/test.
#   small_screens_test.sh PROGRAM...   (default: the four drawing programs)
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"

programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(growthplot chaosdice binomgrid halvings)
big_display=$DISPLAY
scratch="$PWD/small_screens_scratch"
rm -rf "$scratch"
mkdir -p "$scratch"
cd "$scratch"

# start_screen WxH: an Xvfb of that size with openbox on a free display
# number; sets DISPLAY to it.
start_screen() {
  local n i xvfb wm
  for n in $(seq 150 199); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 "$1x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    XW_PIDS+=("$xvfb")
    # Ready when it answers (a display number taken meanwhile: the next one).
    for i in $(seq 100); do
      DISPLAY=":$n" xprop -root >/dev/null 2>&1 && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    DISPLAY=":$n" xprop -root >/dev/null 2>&1 || { kill "$xvfb" 2>/dev/null || true; continue; }
    export DISPLAY=":$n"
    openbox >"$scratch/openbox-$n.log" 2>&1 &
    wm=$!
    XW_PIDS+=("$wm")
    for i in $(seq 300); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$wm" 2>/dev/null || break
      sleep 0.1
    done
    # The display was taken by someone else meanwhile, or openbox failed.
    echo "openbox did not start on :$n:" >&2
    cat "$scratch/openbox-$n.log" >&2
    kill "$wm" "$xvfb" 2>/dev/null || true
  done
  xw_fail "could not start a $1 screen with openbox"
}

# outer_rect ID: prints "LEFT TOP RIGHT BOTTOM" of the window with its frame
# (right and bottom exclusive).
outer_rect() {
  local x y w h l r t b
  read -r x y < <(xw_origin "$1")
  read -r w h < <(xw_size "$1")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','; echo)
  l=${l:-0} r=${r:-0} t=${t:-0} b=${b:-0}
  echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
}

# first_title PROGRAM: the title of the window that shows last at start.
titles_of() {
  case $1 in
    growthplot) echo "Control Panel|2D Graphic Plane" ;;
    chaosdice) echo "Control Panel|2D Graphic Window" ;;
    binomgrid) echo "Control Panel|Pascalův trojúhelník" ;;
    halvings) echo "Control Panel |2D - Curves" ;;
    discmover) echo "Hanojské věže" ;;
    *) xw_fail "unknown program $1" ;;
  esac
}

# start_program PROGRAM: starts it and waits for all its windows and for the
# window manager's frames to be settled.
start_program() {
  local title
  mkdir -p "$scratch/$1"
  (cd "$scratch/$1" && exec env QT_SCALE_FACTOR="${QT_SCALE_FACTOR:-1}" "$FRACTALS_BINARY_DIR/$1/$1" >program.log 2>&1) &
  XW_PID=$!
  XW_PIDS+=("$XW_PID")
  IFS='|' read -ra titles <<<"$(titles_of "$1")"
  local ids=()
  for title in "${titles[@]}"; do ids+=("$(xw_wait_window "$title")"); done
  xw_wait_settled 15 "${ids[@]}"
}

stop_program() {
  kill "$XW_PID" 2>/dev/null || true
  wait "$XW_PID" 2>/dev/null || true
}

# --- Every window of every program inside the screen ---------------------------
# 2560x1440@2 and 1920x1080@1.5: desktops scaled by 200 % and 150 %, as
# small as 1280 x 720 to the programs.
for screen in 1024x768 1280x720 2560x1440@2 1920x1080@1.5; do
  scale=1
  [[ $screen == *@* ]] && scale=${screen#*@} screen=${screen%@*}
  start_screen "$screen"
  sw=${screen%x*} sh=${screen#*x}
  for program in "${programs[@]}"; do
    QT_SCALE_FACTOR=$scale start_program "$program"
    ids=$(xdotool search --onlyvisible --pid "$XW_PID" 2>/dev/null || true)
    shown=0
    for id in $ids; do
      name=$(xdotool getwindowname "$id")
      [ -n "$name" ] || continue
      read -r l t r b < <(outer_rect "$id")
      [ "$l" -ge 0 ] && [ "$t" -ge 0 ] && [ "$r" -le "$sw" ] && [ "$b" -le "$sh" ] ||
        xw_fail "$program on $screen: window \"$name\" spans ($l, $t)..($r, $b), outside the screen"
      shown=$((shown + 1))
    done
    [ "$shown" -eq ${#titles[@]} ] || xw_fail "$program on $screen: $shown windows found, expected ${#titles[@]}"
    stop_program
  done
  echo "$screen, scaled $scale: every window inside the screen"
done

[[ " ${programs[*]} " == *" chaosdice "* ]] || { echo "small screens: ok"; exit 0; }

# --- The drawing window scrolls to its picture's bottom right corner ------------
# Image1 (700 x 700) at (1, 1) of Panel1 (702 x 702), which the sheet in the
# scroll area holds at (0, 0).
picture=700 sheet=702
corner=100  # the compared block: the picture's last 100 columns and rows

# The block on the big screen, where the window shows the whole picture.
export DISPLAY=$big_display
start_program chaosdice
draw=$(xw_wait_window "2D Graphic Window")
read -r x y < <(xw_origin "$draw")
# The board is painted once vertex B's red disc shows in the block.
for i in $(seq 100); do
  xw_shot big.png
  convert big.png -crop "${corner}x${corner}+$((x + 1 + picture - corner))+$((y + 1 + picture - corner))" +repage reference.png
  [ "$(xw_count reference.png 0 0 $corner $corner 255,0,0)" -gt 50 ] && break
  sleep 0.2
done
stop_program
[ "$(xw_count reference.png 0 0 $corner $corner 255,0,0)" -gt 50 ] ||
  xw_fail "the reference block holds no vertex B: the comparison would prove nothing"

# corner_at SHOT X Y: whether the block with its bottom right pixel at (X, Y)
# equals the reference.
corner_at() {
  local diff
  diff=$(compare -metric AE "$1[${corner}x${corner}+$(($2 - corner + 1))+$(($3 - corner + 1))]" reference.png null: 2>&1 || true)
  [ "$diff" = 0 ]
}

# find_corner SHOT CX CY CW CH: prints the scroll bars' thickness for which the
# picture's corner stands where a view scrolled to its end shows it, or fails.
find_corner() {
  local t v h vw vh ex ey
  for t in $(seq 1 40); do
    v=0 h=0
    [ "$5" -lt $sheet ] && v=1
    { [ "$4" -lt $sheet ] || { [ $v = 1 ] && [ $(($4 - t)) -lt $sheet ]; }; } && h=1
    [ $h = 1 ] && [ $(($5 - t)) -lt $sheet ] && v=1
    vw=$(($4 - v * t)) vh=$(($5 - h * t))
    # The picture's last pixel is the sheet's pixel (700, 700).  Scrolled to
    # the end, the sheet's last pixel is the view's last one; otherwise the
    # sheet stands at the view's top left.
    ex=$(($2 + picture)) ey=$(($3 + picture))
    [ "$vw" -lt $sheet ] && ex=$(($2 + vw - 1 - (sheet - 1 - picture)))
    [ "$vh" -lt $sheet ] && ey=$(($3 + vh - 1 - (sheet - 1 - picture)))
    if corner_at "$1" "$ex" "$ey"; then echo "$t"; return 0; fi
  done
  return 1
}

for screen in 1280x720 640x480; do
  start_screen "$screen"
  start_program chaosdice
  draw=$(xw_wait_window "2D Graphic Window")
  read -r cx cy < <(xw_origin "$draw")
  read -r cw ch < <(xw_size "$draw")
  [ "$cw" -lt $sheet ] || [ "$ch" -lt $sheet ] ||
    xw_fail "chaosdice on $screen: drawing window ${cw}x${ch} is not smaller than its picture"
  xw_shot before.png
  ! find_corner before.png "$cx" "$cy" "$cw" "$ch" >/dev/null ||
    xw_fail "chaosdice on $screen: the picture's corner shows before scrolling"
  # Scroll to the end with the wheel: down, and right (buttons 6 and 7).
  xdotool mousemove $((cx + cw / 2)) $((cy + ch / 2))
  xdotool click --repeat 40 --delay 20 5
  xdotool click --repeat 40 --delay 20 7
  # The view repaints after the last wheel step: look until the corner shows.
  t=""
  for i in $(seq 50); do
    xw_shot after.png
    t=$(find_corner after.png "$cx" "$cy" "$cw" "$ch") && break
    sleep 0.2
  done
  [ -n "$t" ] ||
    xw_fail "chaosdice on $screen: scrolled to the end, the picture's bottom right corner does not show as on a big screen"
  cp after.png "scrolled-$screen.png"
  stop_program
  echo "$screen: the drawing window ${cw}x${ch} scrolls to the picture's corner"
done
echo "small screens: ok"
