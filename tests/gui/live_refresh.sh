#!/usr/bin/env bash
# The live parts of the page: the lock boxes follow the keyboard from start-up,
# the timer stays off until the first run and then rewrites "Active Time:".
set -u
source "$(dirname "$0")/lib.sh"

lock_box() { gui_box "$(gui_report)" "Operating System" "Lock Keys:" "$1"; }
active_time() { gui_field "$(gui_report)" "Operating System" "Active Time:"; }

gui_start win2k
gui_click_at banner   # gives the window the keyboard, does nothing else

# Before the first run the timer does not tick.
expect_eq "Active Time before the run" "-" "$(active_time)"
sleep 1.5
expect_eq "Active Time a while later, still before the run" "-" "$(active_time)"

for key in Caps_Lock Num_Lock; do
  case $key in Caps_Lock) box=CAPS ;; Num_Lock) box=NUM ;; esac
  initial=$(lock_box "$box")
  [ "$initial" = on ] && toggled=off || toggled=on
  gui_key "$key"
  gui_wait_for "$box to follow $key" '[ "$(lock_box "$box")" = "$toggled" ]' 10
  gui_key "$key"
  gui_wait_for "$box to follow $key back" '[ "$(lock_box "$box")" = "$initial" ]' 10
done

gui_click_get_info
gui_wait_for "the report page" '[ "$(active_time)" != "-" ]' 30
first=$(active_time)
sleep 1.2
second=$(active_time)
gui_screenshot "live-refresh-after"
if [ "$first" = "$second" ]; then
  gui_fail "Active Time did not change in 1.2 s: '$first'"
fi
case "$second" in
  *" Seconds."|*" Second.") ;;
  *) gui_fail "Active Time is not a duration: '$second'" ;;
esac
gui_finish
