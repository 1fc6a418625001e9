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

# gui_probe COMMAND...: the probe's answer without carriage returns, and its exit status.
gui_probe() {
  local answer status
  answer=$(wine "$GUI_PROBE" "$@" 2>/dev/null)
  status=$?
  printf '%s\n' "${answer//$'\r'/}"
  return $status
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

# Where the tests click and look on the main window: the centre of each part,
# in client coordinates as designed. The skin moves every direct child of the
# window by the layout shift once it strips the frame; this is the one place
# that knows.
GUI_LAYOUT_SHIFT_X=0
GUI_LAYOUT_SHIFT_Y=0

# gui_point PART: the client point of get_info, quit, banner, title_strip or page.
gui_point() {
  local x y
  case $1 in
    get_info) x=83 y=73 ;;       # HoverButton1 at 40,62 86x22
    quit) x=83 y=107 ;;          # HoverButton3 at 40,96 86x22
    banner) x=336 y=352 ;;       # Label25 at 136,304 401x97, under the page once it shows
    title_strip) x=292 y=43 ;;   # Panel7 at 17,34 551x18
    page) x=345 y=228 ;;         # ScrollBox1 at 139,56 412x345
    *) gui_fail "no point named $1" ;;
  esac
  echo "$((x + GUI_LAYOUT_SHIFT_X)) $((y + GUI_LAYOUT_SHIFT_Y))"
}

# gui_click_at PART: a left click on a part of the main window.
gui_click_at() {
  # shellcheck disable=SC2046
  gui_click $(gui_point "$1")
}

gui_click_get_info() { gui_click_at get_info; }
gui_click_quit() { gui_click_at quit; }

# gui_child_at PART: the class of the window that shows at a part of the main window.
gui_child_at() {
  # shellcheck disable=SC2046
  gui_probe child-at $(gui_point "$1")
}

# gui_click_control TEXT: a left click on the middle of the control with that
# text (a check box of the page, say), scrolling the page with the mouse wheel
# until the control shows there.
gui_click_control() {
  local point turns=0
  until point=$(gui_probe control "$1"); do
    [ -n "$point" ] || gui_fail "no control '$1'"
    [ $turns -lt 30 ] || gui_fail "'$1' never came into view"
    # shellcheck disable=SC2046
    xdotool mousemove $(gui_probe point $(gui_point page)) click 5
    turns=$((turns + 1))
  done
  # shellcheck disable=SC2086
  xdotool mousemove $point click 1
}

# gui_run: presses "Get Info", waits until the run has ended and the window
# takes input again, and leaves in GUI_RUN_STATE what the main window and the
# splash looked like while the splash was up (see gui_probe run-state).
gui_run() {
  local state watcher
  state=$(mktemp "${TMPDIR:-/tmp}/corvane-run-state.XXXXXX")
  wine "$GUI_PROBE" run-state 30 >"$state" 2>/dev/null &
  watcher=$!
  gui_wait_for "the splash watcher" 'grep -q waiting "$state"' 20
  gui_click_get_info
  wait $watcher || { rm -f "$state"; gui_fail "the splash never showed"; }
  GUI_RUN_STATE=$(tr -d '\r' <"$state" | sed -n 2p)
  rm -f "$state"
  gui_wait_for "the run to end" \
    '[ "$(gui_probe visible TSplashForm)" = 0 ] && [ "$(gui_probe enabled TSysForm)" = 1 ]' 30
}

# gui_run_state_field NAME: the value after NAME in GUI_RUN_STATE ("splash"
# gives four, "screen" two).
gui_run_state_field() {
  local count=1
  case $1 in splash) count=4 ;; screen) count=2 ;; esac
  printf '%s\n' "$GUI_RUN_STATE" | awk -v name="$1" -v count=$count '
    { for (i = 1; i <= NF; ++i) if ($i == name) { out = $(i + 1); for (j = 2; j <= count; ++j) out = out " " $(i + j); print out } }'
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
