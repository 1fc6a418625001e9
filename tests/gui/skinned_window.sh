#!/usr/bin/env bash
# The skinned main window of the real program: frameless, the skin's size and
# outline, dragged by its title strip, ended by "Quit" at the button's place.
set -u
source "$(dirname "$0")/lib.sh"

# rect_size "LEFT TOP RIGHT BOTTOM": "WIDTH HEIGHT"
rect_size() { awk '{ print $3 - $1, $4 - $2 }' <<<"$1"; }

gui_start win2k
before=$(gui_probe rect TSysForm)
expect_eq "window size" "554 414" "$(rect_size "$before")"
expect_eq "the window is shaped" complex "$(gui_probe region TSysForm)"
expect_eq "the surround's corner is cut away" "0" "$(gui_probe inside TSysForm 0 0)"
expect_eq "the title strip is part of the window" "1" \
  "$(gui_probe inside TSysForm $(gui_title_strip_point))"

read -r left top _ <<<"$before"
read -r x y <<<"$(gui_probe point $(gui_title_strip_point))"
xdotool mousemove "$x" "$y" mousedown 1 mousemove $((x + 30)) $((y + 20)) \
  mousemove $((x + 40)) $((y + 25)) mouseup 1
gui_wait_for "the window to follow the drag" \
  '[ "$(gui_probe rect TSysForm | cut -d" " -f1-2)" = "$((left + 40)) $((top + 25))" ]' 10
gui_screenshot "skinned-window-dragged"

gui_click_quit
gui_wait_for "Quit to end the program" '! kill -0 "$GUI_PID" 2>/dev/null' 20
gui_finish
