#!/usr/bin/env bash
# Resting the mouse on "Get Info" shows its hint as a balloon: after the hint
# pause, one topmost window that does not take the focus, shaped as a rounded
# body with an arrow whose tip sits on the cursor's hot spot; it stays while the
# mouse rests and is gone after the hide pause.
set -u
source "$(dirname "$0")/lib.sh"

balloon_visible() { gui_probe visible TRegionHint; }

gui_start win2k
# shellcheck disable=SC2046
xdotool mousemove $(gui_get_info_point)
gui_wait_for "the balloon" '[ "$(balloon_visible)" = 1 ]' 10
sleep 1
expect_eq "still up a second later: the balloon under the cursor keeps its hint" 1 \
  "$(balloon_visible)"
gui_screenshot "balloon-hint"
eval "$(xdotool getmouselocation --shell)"
read -r left top right bottom <<<"$(gui_probe rect TRegionHint)"

expect_eq "arrow tip at the hot spot" "$X $Y" "$left $top"
expect_eq "topmost" 1 "$(gui_probe topmost TRegionHint)"
expect_eq "the main window stays active" TSysForm "$(gui_probe foreground)"
expect_eq "shaped" complex "$(gui_probe region TRegionHint)"
# The arrow (40 wide, 21 high, 20 from the left) over a round-cornered body.
width=$((right - left)) height=$((bottom - top))
expect_eq "inside the arrow, above the body" 1 "$(gui_probe inside TRegionHint 14 15)"
expect_eq "beside the arrow, above the body" 0 "$(gui_probe inside TRegionHint 40 15)"
expect_eq "in the body" 1 "$(gui_probe inside TRegionHint $((width / 2)) 30)"
expect_eq "the body's rounded corner" 0 "$(gui_probe inside TRegionHint $((width - 1)) $((height - 1)))"

gui_wait_for "the balloon to go after the hide pause" '[ "$(balloon_visible)" = 0 ]' 10
gui_finish
