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

# --- growthplot ---------------------------------------------------------------

# xw_wait_until SECONDS WHAT COMMAND [ARGS...]: runs the command every quarter
# second until it succeeds; fails naming WHAT after SECONDS.
xw_wait_until() {
  local limit=$1 what=$2 i
  shift 2
  for i in $(seq $((limit * 4))); do
    "$@" && return 0
    sleep 0.25
  done
  xw_fail "$what: still not so after ${limit}s"
}

# xw_region_sum FILE X Y W H: a checksum of a region of a screenshot.
xw_region_sum() { convert "$1" -crop "$4x$5+$2+$3" +repage rgb:- | md5sum; }

# xw_wait_settled FILE X Y W H SECONDS: screenshots into FILE until the region
# is the same in two shots in a row (a drawing has finished painting).
xw_wait_settled() {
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
