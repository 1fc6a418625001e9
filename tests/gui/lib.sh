# shellcheck shell=bash
# Drives the real corvane.exe under Xvfb for the GUI tests: start it in a
# throwaway prefix with a chosen personality, click, type, read the clipboard.
# Expects CORVANE_EXE and GUI_PROBE (paths of the two programs); the pointer
# helpers also X_CURSOR (a host program).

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

# gui_prepare PERSONALITY [SCREEN]: a fresh prefix and display, the wineserver up.
gui_prepare() {
  local personality=$1 screen=${2:-1024x768x24}
  trap gui_cleanup EXIT
  trap "exit 130" INT
  trap "exit 143" TERM
  xvfb_start "$screen" || gui_fail "no display"
  wine_new_prefix || gui_fail "no prefix"
  wine_set_version "$CORVANE_EXE" "$personality" || gui_fail "bad personality"
  wine_start_server || gui_fail "no wineserver"
}

# gui_launch: the program running without arguments, its window up.
gui_launch() {
  wine "$CORVANE_EXE" >/dev/null 2>&1 &
  GUI_PID=$!
  gui_wait_for "the main window" '[ "$(gui_probe visible TSysForm)" = 1 ]' 30
}

# gui_start PERSONALITY [SCREEN]: a fresh prefix and display, the program running, its window up.
gui_start() {
  gui_prepare "$@"
  gui_launch
}

# gui_probe COMMAND...: the probe's answer without carriage returns, and its
# exit status. A probe that does not answer in time (a hung clipboard owner,
# say) prints nothing.
gui_probe() {
  local answer status
  answer=$(timeout -k 2 20 wine "$GUI_PROBE" "$@" 2>/dev/null)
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
# window by the layout shift when it strips the frame; this is the one place
# that knows.
GUI_LAYOUT_SHIFT_X=-16
GUI_LAYOUT_SHIFT_Y=-24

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

# gui_click_get_info [SCREEN_POINT]: presses "Get Info". A test that must not
# start a Windows program just before the click passes the point that
# gui_get_info_point printed earlier.
gui_click_get_info() {
  local point=${1:-}
  [ -n "$point" ] || point=$(gui_get_info_point) || gui_fail "main window not found"
  # shellcheck disable=SC2086
  xdotool mousemove $point click 1
}
gui_click_quit() { gui_click_at quit; }
# The welcome banner: gives the window the keyboard and does nothing else.
gui_click_banner() { gui_click_at banner; }
gui_get_info_client_point() { gui_point get_info; }
# gui_get_info_point: the screen point of "Get Info".
gui_get_info_point() {
  # shellcheck disable=SC2046
  gui_probe point $(gui_point get_info)
}
# A point of the title strip, by which the window is dragged.
gui_title_strip_point() { gui_point title_strip; }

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

# gui_visible_windows: the X windows on screen, the root window aside.
gui_visible_windows() {
  local root
  root=$(($(xwininfo -root | awk '/Window id:/ { print $4 }')))
  xdotool search --onlyvisible --name '' 2>/dev/null | grep -v -x "$root"
}

# gui_run_unseen ARGS...: runs the program with ARGS to its end, watching the
# screen meanwhile. Sets GUI_STATUS to its exit code and GUI_SEEN to the titles
# of the windows that appeared on screen (none, for a program that shows nothing).
# With GUI_ERRORS set, the program's error output goes to that file.
gui_run_unseen() {
  local pid window
  GUI_SEEN=""
  wine "$CORVANE_EXE" "$@" >/dev/null 2>"${GUI_ERRORS:-/dev/null}" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    for window in $(gui_visible_windows); do
      GUI_SEEN+="'$(xdotool getwindowname "$window" 2>/dev/null)' "
    done
    sleep 0.05
  done
  wait "$pid"
  GUI_STATUS=$?
}

# gui_dialog KEY: one line of what gui_probe tells of the dialog in front
# (title, owner, name, type, focus), or its message box text.
gui_dialog() {
  if [ "$1" = message ]; then
    gui_probe dialog | sed -n '/^message=/,$p' | sed '1s/^message=//'
  else
    gui_probe dialog | sed -n "s/^$1=//p"
  fi
}

gui_dialog_open() {
  [ -n "$(gui_dialog title)" ]
}

# gui_save_as WINDOWS_PATH [replace]: Ctrl+S over the window, the path typed
# into the Save As dialog and confirmed (and the question whether to replace
# the file answered with Yes); waits until no dialog is left open.
gui_save_as() {
  gui_open_save_dialog
  gui_type_name "$1"
  gui_key Return
  if [ "${2:-}" = replace ]; then
    gui_wait_for "the question whether to replace" \
      '[ -n "$(gui_dialog message)" ]' 10
    gui_key Return
  fi
  gui_wait_for "the dialog to close" '! gui_dialog_open' 10
}

# gui_open_save_dialog: Ctrl+S over the window; waits until the dialog's
# name box has the keyboard.
gui_open_save_dialog() {
  gui_key ctrl+s
  gui_wait_for "the Save As dialog's name box" '[ "$(gui_dialog focus)" = name ]' 10
}

# gui_type_name TEXT: types over the name box's selected text; waits until it shows TEXT.
gui_type_name() {
  GUI_TYPED=$1
  xdotool type --delay 10 "$GUI_TYPED"
  gui_wait_for "the name box to show $GUI_TYPED" '[ "$(gui_dialog name)" = "$GUI_TYPED" ]' 5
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

# gui_box REPORT SECTION GROUP BOX: "on" when the row GROUP ("Features:",
# "Lock Keys:") of the section names the box BOX as checked, else "off".
gui_box() {
  local row
  row=$(gui_field "$1" "$2" "$3")
  [[ " $row " == *" $4 "* ]] && echo on || echo off
}

# gui_url_label_rect: the web-address label in the main window's client area:
# left top width height. The skin, once it has shaped the window (554 x 414,
# no frame), has moved every control on it by (-16, -24).
gui_url_label_rect() {
  local left top right bottom dx=0 dy=0
  read -r left top right bottom <<<"$(gui_probe rect TSysForm)" || gui_fail "main window not found"
  if [ $((right - left)) -eq 554 ] && [ $((bottom - top)) -eq 414 ]; then
    dx=-16 dy=-24
  fi
  echo "$((377 + dx)) $((419 + dy)) 117 15"
}

# gui_url_label_point: the screen point at the middle of the web-address label.
gui_url_label_point() {
  local left top width height
  read -r left top width height <<<"$(gui_url_label_rect)"
  gui_probe point $((left + width / 2)) $((top + height / 2))
}

# gui_crop_art: cuts the pointer text of x_cursor or "gui_probe cursor" to its
# drawn pixels, and the hot spot with it, so that both compare.
gui_crop_art() {
  awk 'NR == 1 { hx = $1; hy = $2; next }
    { rows[NR - 1] = $0; n = NR - 1
      if (match($0, /[^.]/)) {
        first = RSTART; last = first
        for (i = length($0); i > 0; i--) if (substr($0, i, 1) != ".") { last = i; break }
        if (top == "") top = n
        bottom = n
        if (left == "" || first < left) left = first
        if (last > right) right = last
      } }
    END { if (top == "") exit 1
      print hx - (left - 1), hy - (top - 1)
      for (y = top; y <= bottom; y++) print substr(rows[y], left, right - left + 1) }'
}

# gui_pointer_art: the pointer the screen shows now, cropped.
gui_pointer_art() {
  "$X_CURSOR" | gui_crop_art
}

# gui_count_colour RRGGBB LEFT TOP WIDTH HEIGHT: pixels of that colour in a
# screen rectangle.
gui_count_colour() {
  local colour=$1 shot
  shot=$(mktemp "${TMPDIR:-/tmp}/corvane-shot.XXXXXX.png")
  /usr/bin/import -display "$DISPLAY" -window root "$shot" 2>/dev/null
  convert "$shot" -crop "${4}x${5}+${2}+${3}" +repage txt:- 2>/dev/null | grep -ci "#$colour\b"
  rm -f "$shot"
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
