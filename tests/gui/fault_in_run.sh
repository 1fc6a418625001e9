#!/usr/bin/env bash
# A fault inside a probe (a read through a pointer to nowhere, put into the
# program's own import of a registry call by tests/gui/tools/gui_hook.cpp):
# - "/report" ends with 3, writes nothing, and names the section on its
#   error output;
# - in the window, one message box names the section, and the program ends
#   with 3 once it is closed; no other window (no system fault box) shows.
set -u
source "$(dirname "$0")/lib.sh"
launch=${GUI_LAUNCH:?the path of gui_launch.exe}
hook_routine=HookFaultingRegistryValue

gui_prepare win2k
reports=$WINEPREFIX/drive_c/reports
mkdir -p "$reports"
errors=$(mktemp "${TMPDIR:-/tmp}/corvane-fault.XXXXXX")
trap 'rm -f "$errors"; gui_cleanup' EXIT

timeout -k 2 60 wine "$launch" --hook "$GUI_HOOK" "$hook_routine" -- \
  "$CORVANE_EXE" /report 'C:\reports\pc.txt' >/dev/null 2>"$errors"
expect_eq "exit code of /report after a fault" 3 "$?"
expect_eq "files after the fault" "" "$(ls "$reports")"
grep -q "corvane: the environment section failed: access violation" "$errors" ||
  expect_eq "error output of /report" "the environment section named" "$(tr -d '\r' <"$errors")"

gui_launch
wine "$GUI_INJECT" "$GUI_HOOK" "$hook_routine" >/dev/null 2>&1 || gui_fail "could not hook"
gui_click_get_info
gui_wait_for "the message about the fault" '[ -n "$(gui_dialog message)" ]' 30
expect_eq "the message" "Corvane has to close: the environment section failed: access violation (C0000005)." \
  "$(gui_dialog message)"
gui_screenshot "fault-in-run-message"
gui_key Return
gui_wait_for "the program to end" '! kill -0 "$GUI_PID" 2>/dev/null' 15
wait "$GUI_PID"
expect_eq "exit code of the window after a fault" 3 "$?"
GUI_PID=""
expect_eq "windows left on screen" "" "$(gui_visible_windows)"
gui_finish
