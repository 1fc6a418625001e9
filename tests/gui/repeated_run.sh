#!/usr/bin/env bash
# "Get Info" pressed twice, then the feature boxes clicked and "Quit" pressed
# with the page shown: the splash is hidden at start-up and shows centred
# above the disabled main window during each run; once the page has covered
# the welcome banner it stays up, also during the second run; the second run
# gives the same texts except those that follow the clock and the memory;
# a click on a feature box, APIC/PGE included, leaves it as probed; "Quit"
# ends the program.
set -u
source "$(dirname "$0")/lib.sh"

# The report without the lines that change from run to run on an unchanged machine.
steady_lines() {
  printf '%s\n' "$1" | tr -d '\r' |
    grep -v -E '^(Active Time:|Boot Time:|Boot Date:|Memory:|Speed:)'$'\t'
}

# check_run WHICH PAGE: the splash centred on the screen above the main
# window, which takes no input, with the report page shown (1) or not (0).
check_run() {
  local left top right bottom width height
  read -r left top right bottom <<<"$(gui_run_state_field splash)"
  read -r width height <<<"$(gui_run_state_field screen)"
  [ -n "${height:-}" ] || gui_fail "$1 run: no splash state: '$GUI_RUN_STATE'"
  # Equal margins on either side, give or take the odd pixel.
  expect_eq "$1 run: splash centred across" 1 "$(( ${left} - (width - right) <= 1 && (width - right) - left <= 1 ))"
  expect_eq "$1 run: splash centred down" 1 "$(( ${top} - (height - bottom) <= 1 && (height - bottom) - top <= 1 ))"
  expect_eq "$1 run: splash above the main window" 1 "$(gui_run_state_field above)"
  expect_eq "$1 run: main window disabled" 0 "$(gui_run_state_field enabled)"
  expect_eq "$1 run: report page shown while the splash is up" "$2" "$(gui_run_state_field page)"
}

gui_start win2k
expect_eq "splash at start-up" 0 "$(gui_probe visible TSplashForm)"
expect_eq "at the banner before the first run" TSysForm "$(gui_child_at banner)"

gui_run
check_run first 0
expect_eq "at the banner after the first run" TScrollBox "$(gui_child_at banner)"
first=$(gui_report)

gui_run
check_run second 1
expect_eq "at the banner after the second run" TScrollBox "$(gui_child_at banner)"
second=$(gui_report)
gui_screenshot "repeated-run-second"
if ! diff <(steady_lines "$first") <(steady_lines "$second") >&2; then
  expect_eq "the second run's steady texts" same different
fi
expect_eq "Active Time after the second run" "" \
  "$(gui_field "$second" "Operating System" "Active Time:" | grep -v -E ' Seconds?\.$')"

# Every feature box that is checked, and the APIC box whatever its state or
# caption (an unchecked one keeps its caption "APIC").
probed=$(gui_field "$second" "Central Processing Unit" "Features:")
boxes=$(printf '%s\n' $probed | grep -v -x -- -)
[[ " $probed " == *" APIC "* || " $probed " == *" PGE "* ]] || boxes+=$'\n'APIC
[ -n "$boxes" ] || gui_fail "no feature box to click"
while IFS= read -r box; do
  [ -n "$box" ] || continue
  gui_click_control "$box"
  expect_eq "focus after clicking $box" "$box" "$(gui_probe focus)"
done <<<"$boxes"
after=$(gui_report)
expect_eq "feature boxes after the clicks" "$probed" \
  "$(gui_field "$after" "Central Processing Unit" "Features:")"

gui_click_quit
gui_wait_for "the program to end" '! kill -0 "$GUI_PID" 2>/dev/null' 15
wait "$GUI_PID"
expect_eq "exit status after Quit" 0 "$?"
GUI_PID=""
gui_finish
