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

gui_probe() {
  wine "$GUI_PROBE" "$@" 2>/dev/null | tr -d '\r'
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
