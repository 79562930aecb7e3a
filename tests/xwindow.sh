# Helpers for the real-window tests, sourced by their scripts.  They need a
# DISPLAY (scripts/test starts Xvfb with openbox), xdotool, xwininfo and
# ImageMagick.
set -euo pipefail

XW_PIDS=()
xw_fail() { echo "FAIL: $*" >&2; exit 1; }
xw_cleanup() {
  local p
  for p in "${XW_PIDS[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
}
trap xw_cleanup EXIT

[ -n "${DISPLAY:-}" ] || xw_fail "no DISPLAY: run through scripts/test, which starts Xvfb"

# xw_start BINARY [ARGS...]: starts a program in the background; XW_PID is its pid.
xw_start() {
  "$@" >"${XW_LOG:-program.log}" 2>&1 &
  XW_PID=$!
  XW_PIDS+=("$XW_PID")
}

# xw_wait_window TITLE [SECONDS]: waits for a visible window with exactly this
# title; prints its id.
xw_wait_window() {
  local title=$1 limit=${2:-30} id i
  for i in $(seq $((limit * 10))); do
    id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  xw_fail "no window titled '$title' after ${limit}s"
}

# xw_origin ID: prints "X Y", the absolute screen position of the client area.
xw_origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}

# xw_size ID: prints "W H" of the client area.
xw_size() {
  xwininfo -id "$1" | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}'
}

# xw_outer_size ID: prints "W H" of the window with the window manager's
# frame (_NET_FRAME_EXTENTS; none for a window without a frame).
xw_outer_size() {
  local l r t b w h
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',' ; echo)
  read -r w h < <(xw_size "$1")
  echo $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))
}

# xw_shot FILE: screenshot of the whole screen.
xw_shot() { import -window root "$1"; }

# xw_pixel FILE X Y: prints the pixel as "R,G,B" (0..255).
xw_pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# xw_expect FILE X Y R,G,B WHAT: fails unless the pixel has this colour.
xw_expect() {
  local got
  got=$(xw_pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || xw_fail "$5: pixel ($2, $3) is $got, expected $4"
}

# xw_count FILE X Y W H R,G,B: prints how many pixels of the box have exactly the colour.
# The colour goes to a marker, everything else to white, the marker to black,
# so that black and white themselves are counted right.
xw_count() {
  local marker="rgb(1,2,3)"
  convert "$1" -crop "$4x$5+$2+$3" +repage \
    -fill "$marker" -opaque "rgb($6)" -fill white +opaque "$marker" -fill black -opaque "$marker" \
    -format '%[fx:int((1-mean)*w*h+0.5)]' info:
}

# xw_count_dark FILE X Y W H: prints how many pixels of the box are dark
# (every channel below half): anti-aliased glyphs of black text.
xw_count_dark() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -fx "r<0.5 && g<0.5 && b<0.5" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# xw_wait_pixel X Y R,G,B SECONDS WHAT: screenshots until the pixel has the colour.
xw_wait_pixel() {
  local i shot=${XW_SHOT:-wait.png}
  for i in $(seq $(($4 * 4))); do
    xw_shot "$shot"
    [ "$(xw_pixel "$shot" "$1" "$2")" = "$3" ] && return 0
    sleep 0.25
  done
  xw_fail "$5: pixel ($1, $2) is $(xw_pixel "$shot" "$1" "$2") after ${4}s, expected $3"
}

# xw_click X Y: a left click at an absolute screen position.
xw_click() { xdotool mousemove "$1" "$2" click 1; }

# xw_close ID: asks the window manager to close the window.
xw_close() { wmctrl -ic "$1" || xw_fail "wmctrl could not close window $1"; }

# xw_wait_exit PID SECONDS: fails unless the process ends in time.
xw_wait_exit() {
  local i
  for i in $(seq $(($2 * 10))); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.1
  done
  xw_fail "process $1 still running ${2}s after its window was closed"
}

# --- Shared: windows that the window manager has finished placing -------------

# xw_wait_until SECONDS WHAT COMMAND [ARGS...]: runs the command every tenth
# of a second until it succeeds; fails naming WHAT after SECONDS.
xw_wait_until() {
  local limit=$1 what=$2 i
  shift 2
  for i in $(seq $((limit * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  xw_fail "$what: still not so after ${limit}s"
}

# xw_geometry ID...: one line per window: its client area's place and size and
# the window manager's frame around it.
xw_geometry() {
  local id
  for id in "$@"; do
    echo "$id $(xw_origin "$id") $(xw_size "$id") $(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')"
  done
}

# xw_wait_settled SECONDS ID...: waits until the windows' places, sizes and
# frames have stayed the same for half a second (framing and placing a new
# window takes the window manager a few round trips).
xw_wait_settled() {
  local limit=$1 last="" now i same=0
  shift
  for i in $(seq $((limit * 10))); do
    now=$(xw_geometry "$@")
    if [ "$now" = "$last" ]; then
      same=$((same + 1))
      [ $same -ge 5 ] && return 0
    else
      same=0
      last=$now
    fi
    sleep 0.1
  done
  xw_fail "windows $* still moving after ${limit}s"
}

# --- discmover ---------------------------------------------------------------

# xw_frame_origin ID: prints "X Y", the screen position of the window's frame
# (the client area's when the window manager gave it none).
xw_frame_origin() {
  local x y l r t b
  read -r x y < <(xw_origin "$1")
  read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ','; echo)
  echo $((x - ${l:-0})) $((y - ${t:-0}))
}

# xw_wait_shot SECONDS FILE WHAT CHECK [ARGS...]: takes screenshots into FILE
# until `CHECK FILE ARGS...` succeeds; CHECK prints what is still wrong and
# fails.  It runs in this shell, so the variables it sets stay.  Fails with
# WHAT and CHECK's last words after SECONDS.
xw_wait_shot() {
  local limit=$1 shot=$2 what=$3 check=$4 i
  shift 4
  for i in $(seq $((limit * 4))); do
    xw_shot "$shot"
    if "$check" "$shot" "$@" >"$shot.why" 2>&1; then return 0; fi
    sleep 0.25
  done
  xw_fail "$what, after ${limit}s: $(cat "$shot.why")"
}

# ------------------------------------------------- binomgrid and halvings

# xw_box_sum X Y W H: a checksum of what the screen shows in the box.
xw_box_sum() {
  import -window root -crop "$3x$4+$1+$2" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# xw_wait_box_change X Y W H SUM SECONDS WHAT: screenshots until the box shows
# something other than the checksum SUM (from xw_box_sum); prints the new
# checksum.
xw_wait_box_change() {
  local sum end=$((SECONDS + $6))
  while :; do
    sum=$(xw_box_sum "$1" "$2" "$3" "$4")
    [ "$sum" != "$5" ] && { echo "$sum"; return 0; }
    [ "$SECONDS" -lt "$end" ] || xw_fail "$7: the box $3x$4 at ($1, $2) unchanged after $6 s"
    sleep 0.05
  done
}

# xw_wait_outer_size ID W H SECONDS WHAT: waits until the window with its
# frame (xw_outer_size) is W x H.
xw_wait_outer_size() {
  local w h end=$((SECONDS + $4))
  while :; do
    read -r w h < <(xw_outer_size "$1")
    [ "$w $h" = "$2 $3" ] && return 0
    [ "$SECONDS" -lt "$end" ] || xw_fail "$5: ${w}x${h} with the frame after $4 s, expected $2x$3"
    sleep 0.1
  done
}

# xw_is_active ID: whether the window is the active one.
xw_is_active() { [ "$(xdotool getactivewindow 2>/dev/null || true)" = "$1" ]; }

# xw_wait_active ID SECONDS WHAT: waits until the window is the active one.
xw_wait_active() { xw_wait_until "$2" "$3: window $1 active" xw_is_active "$1"; }

# xw_is_gone TITLE: whether no visible window has this title.
xw_is_gone() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# xw_wait_gone TITLE SECONDS WHAT: waits until no visible window has this title.
xw_wait_gone() { xw_wait_until "$2" "$3: no window titled '$1'" xw_is_gone "$1"; }

# --- chaosdice ---------------------------------------------------------------

# xw_shows_dark X Y W H MIN: takes a screenshot (XW_SHOT, else wait.png) and
# tells whether the box holds at least MIN dark pixels.
xw_shows_dark() {
  local shot=${XW_SHOT:-wait.png}
  xw_shot "$shot"
  [ "$(xw_count_dark "$shot" "$1" "$2" "$3" "$4")" -ge "$5" ]
}

# xw_wait_dark X Y W H MIN SECONDS WHAT: screenshots until the box holds at
# least MIN dark pixels (black text has appeared in it).
xw_wait_dark() {
  xw_wait_until "$6" "$7: at least $5 dark pixels in the box ${3}x${4} at ($1, $2)" xw_shows_dark "$1" "$2" "$3" "$4" "$5"
}

# --- growthplot ---------------------------------------------------------------

# xw_region_sum FILE X Y W H: a checksum of a region of a screenshot.
xw_region_sum() { convert "$1" -crop "$4x$5+$2+$3" +repage rgb:- | md5sum; }

# xw_wait_region_settled FILE X Y W H SECONDS: screenshots into FILE until the region
# is the same in two shots in a row (a drawing has finished painting).
xw_wait_region_settled() {
  local previous="" now i
  for i in $(seq $(($6 * 4))); do
    xw_shot "$1"
    now=$(xw_region_sum "$1" "$2" "$3" "$4" "$5")
    [ "$now" = "$previous" ] && return 0
    previous=$now
    sleep 0.25
  done
  xw_fail "the region $4x$5+$2+$3 did not settle in ${6}s"
}

# xw_window_count PID: prints how many visible windows the process shows
# (popup menus included).
xw_window_count() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }
