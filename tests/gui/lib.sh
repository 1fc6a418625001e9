# shellcheck shell=bash
# Drives the real corvane.exe under Xvfb for the GUI tests: start it in a
# throwaway prefix with a chosen personality, click, type, read the clipboard.
# Expects CORVANE_EXE and GUI_PROBE (paths of the two programs).

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/wine.sh"

GUI_PID=""
GUI_ARTEFACTS=${GUI_ARTEFACTS:-${CORVANE_PREFIX_ROOT:-/tmp}/gui-artefacts}

gui_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

gui_cleanup() {
  [ -n "$GUI_PID" ] && kill "$GUI_PID" 2>/dev/null
  wine_cleanup
}

# gui_start PERSONALITY [SCREEN]: a fresh prefix and display, the program running, its window up.
gui_start() {
  local personality=$1 screen=${2:-1024x768x24}
  trap gui_cleanup EXIT
  trap "exit 130" INT
  trap "exit 143" TERM
  xvfb_start "$screen" || gui_fail "no display"
  wine_new_prefix || gui_fail "no prefix"
  wine_set_version "$CORVANE_EXE" "$personality" || gui_fail "bad personality"
  wine_start_server || gui_fail "no wineserver"
  wine "$CORVANE_EXE" >/dev/null 2>&1 &
  GUI_PID=$!
  gui_wait_for "the main window" '[ "$(gui_probe visible TSysForm)" = 1 ]' 30
}

# A probe that does not answer in time (a hung clipboard owner, say) prints nothing.
gui_probe() {
  timeout -k 2 20 wine "$GUI_PROBE" "$@" 2>/dev/null | tr -d '\r'
}

# gui_wait_for DESCRIPTION CONDITION SECONDS
gui_wait_for() {
  local description=$1 condition=$2 seconds=$3 waited=0
  until eval "$condition"; do
    [ $waited -ge $((seconds * 5)) ] && gui_fail "timed out waiting for $description"
    sleep 0.2
    waited=$((waited + 1))
  done
}

# gui_click X Y: a left click at a client point of the main window.
gui_click() {
  local point
  point=$(gui_probe point "$1" "$2") || gui_fail "main window not found"
  # shellcheck disable=SC2086
  xdotool mousemove $point click 1
}

# gui_get_info_point: the screen point of "Get Info"; the one place that knows
# where it is in the window.
gui_get_info_point() {
  gui_probe point 83 73
}

# gui_click_get_info [SCREEN_POINT]: presses "Get Info". A test that must not
# start a Windows program just before the click passes the point that
# gui_get_info_point printed earlier.
gui_click_get_info() {
  local point=${1:-}
  [ -n "$point" ] || point=$(gui_get_info_point) || gui_fail "main window not found"
  # shellcheck disable=SC2086
  xdotool mousemove $point click 1
}

gui_key() {
  xdotool key "$@"
}

# gui_report: presses Ctrl+C over the window and prints the copied report.
gui_report() {
  gui_key ctrl+c
  sleep 0.3
  gui_probe clipboard
}

# gui_field REPORT SECTION CAPTION: the text after "CAPTION<TAB>" in the section "[SECTION]".
gui_field() {
  printf '%s\n' "$1" | tr -d '\r' | awk -F'\t' -v section="[$2]" -v caption="$3" '
    /^\[/ { current = $0; next }
    current == section && $1 == caption { sub(/^[^\t]*\t/, ""); print; exit }'
}

gui_screenshot() {
  mkdir -p "$GUI_ARTEFACTS"
  /usr/bin/import -display "$DISPLAY" -window root "$GUI_ARTEFACTS/$1.png" 2>/dev/null
}

# expect_eq DESCRIPTION EXPECTED ACTUAL
expect_eq() {
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected '$2', got '$3'" >&2
    GUI_FAILURES=$((${GUI_FAILURES:-0} + 1))
  fi
}

gui_finish() {
  [ "${GUI_FAILURES:-0}" -eq 0 ] || exit 1
  echo "ok"
}
