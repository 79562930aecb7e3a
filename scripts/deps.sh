# Sourced by scripts/run and scripts/test: installs the Debian packages the
# build and the tests need, when any is missing.
FRACTALS_BUILD_PACKAGES=(build-essential cmake qt6-base-dev libjpeg-dev libgtest-dev libbenchmark-dev fonts-dejavu-core fonts-liberation2
  qt6-l10n-tools qt6-translations-l10n python3)
FRACTALS_TEST_PACKAGES=(xvfb openbox xdotool wmctrl imagemagick x11-utils xauth clang libclang-rt-14-dev locales
  desktop-file-utils appstream lintian dpkg-dev)
FRACTALS_TEST_PACKAGES+=(qt6-svg-dev)  # growthplot reads its SVG pictures back in a test
FRACTALS_TEST_PACKAGES+=(emscripten chromium chromium-driver python3-selenium firefox-esr)  # the browser edition and its page tests

fractals_install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "error: need root or sudo to install ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q || return 1
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
}

# The evaluator's tests read numbers under a comma-decimal locale; generates
# cs_CZ.UTF-8 when it is missing.
fractals_locale() {
  grep -qix 'cs_CZ\.utf-\?8' <<<"$(locale -a 2>/dev/null)" && return 0
  echo "Generating the cs_CZ.UTF-8 locale"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8
}
