# The installed launcher (scratch prefix of the install test): each button,
# pressed from the keyboard in the order of the list, starts its program as a
# process of its own, whose window appears; the program is then closed.
source "$FRACTALS_SOURCE_DIR/tests/xwindow.sh"
prefix="$FRACTALS_BINARY_DIR/packaging/install_scratch"
[ -x "$prefix/bin/fraktaly" ] || xw_fail "no installed launcher in $prefix"
export XDG_CACHE_HOME="$PWD/launcher_cache"
mkdir -p "$XDG_CACHE_HOME"

xw_start "$prefix/bin/fraktaly"
launcher=$(xw_wait_window "Fraktály a rekurze")
launcher_pid=$XW_PID
read -r w h < <(xw_size "$launcher")
[ "$w" -ge 400 ] && [ "$h" -ge 300 ] || xw_fail "launcher window is only ${w}x${h}"
read -r lx ly < <(xw_origin "$launcher")
# Painted: the icons and texts give the window many colours, an unpainted
# window has one or two.
painted() {  # shot
  local colours
  colours=$(convert "$1" -crop "${w}x${h}+${lx}+${ly}" +repage -format '%k' info:)
  [ "$colours" -gt 50 ] || { echo "only $colours colours in the window"; return 1; }
}
xw_wait_shot 20 launcher.png "the launcher's list with its icons" painted

# program | the window that shows it started
programs=(
  "growthplot|2D Graphic Plane"
  "chaosdice|2D Graphic Window"
  "binomgrid|Pascalův trojúhelník"
  "halvings|2D - Curves"
  "discmover|Hanojské věže"
)
first=1
for row in "${programs[@]}"; do
  IFS='|' read -r program title <<<"$row"
  xdotool windowactivate --sync "$launcher" >/dev/null 2>&1 || true
  sleep 0.2
  # Focus starts on the first button; Tab moves to the next one.
  [ $first = 1 ] || xdotool key --clearmodifiers Tab
  first=0
  xdotool key --clearmodifiers space
  win=$(xw_wait_window "$title" 30)
  pid=$(xdotool getwindowpid "$win")
  [ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$prefix/bin/$program")" ] ||
    xw_fail "the window '$title' belongs to $(readlink -f "/proc/$pid/exe"), not the installed $program"
  [ "$pid" != "$launcher_pid" ] || xw_fail "$program runs inside the launcher"
  XW_PIDS+=("$pid")
  xw_close "$win"
  xw_wait_exit "$pid" 15
  kill -0 "$launcher_pid" 2>/dev/null || xw_fail "the launcher ended with $program"
done
xw_close "$launcher"
xw_wait_exit "$launcher_pid" 10
echo "launcher window: ok"
