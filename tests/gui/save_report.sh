#!/usr/bin/env bash
# Saving the report under one Windows personality. "/report FILE" shows
# nothing and writes what Ctrl+C copies after "Get Info"; Ctrl+S opens the
# system's Save As dialog over the window, saves the page byte for byte as
# Ctrl+C copies it, replaces an existing file, writes nothing on Cancel, and
# names the file and the reason when it cannot write.
#   save_report.sh PERSONALITY
set -u
source "$(dirname "$0")/lib.sh"
personality=$1

# The report without the lines that change from one run to the next.
steady_lines() {
  tr -d '\r' | awk -F'\t' '$1 !~ /^(Active Time|Boot Time|Boot Date|Memory|Speed):$/'
}

# The clipboard's text as Ctrl+C leaves it, line ends and all.
copied_bytes() {
  gui_key ctrl+c
  sleep 0.3
  wine "$GUI_PROBE" clipboard 2>/dev/null
}

files_written_since() {
  find "$WINEPREFIX/drive_c" -type f -newer "$1" 2>/dev/null
}

# save_and_wait WINDOWS_PATH HOST_PATH [replace]: saves through the dialog and
# waits until the program, which writes after the dialog has gone, has put the
# file in place and left no working file behind.
save_and_wait() {
  SAVED_FILE=$2
  touch "$work/before-save"
  sleep 0.1
  gui_save_as "$1" ${3:-}
  gui_wait_for "$SAVED_FILE to be written" \
    '[ "$SAVED_FILE" -nt "$work/before-save" ] && ! ls "$(dirname "$SAVED_FILE")" | grep -q "^~crv"' 10
}

gui_prepare "$personality"
reports=$WINEPREFIX/drive_c/reports
work=$WINEPREFIX/test-work
mkdir -p "$reports" "$work"

gui_run_unseen /report 'C:\reports\by script.txt'
expect_eq "exit code of /report" 0 "$GUI_STATUS"
expect_eq "windows on screen during /report" "" "$GUI_SEEN"
expect_eq "files after /report" "by script.txt" "$(ls "$reports")"
[ -f "$reports/by script.txt" ] || gui_fail "/report wrote no file"
computer=$(gui_field "$(cat "$reports/by script.txt")" "Personal Computer" "Name:")

gui_launch
[ -n "$(gui_visible_windows)" ] || gui_fail "the screen watcher does not see the main window"

# Before a run: the dialog as the system shows it; Cancel writes nothing.
touch "$work/marker"
sleep 1
gui_open_save_dialog
expect_eq "dialog title" "Save As" "$(gui_dialog title)"
expect_eq "dialog owner" "TSysForm" "$(gui_dialog owner)"
expect_eq "file type" "Text files (*.txt)" "$(gui_dialog type)"
expect_eq "suggested name" "$computer report.txt" "$(gui_dialog name)"
gui_key Escape
gui_wait_for "the dialog to close" '! gui_dialog_open' 10
expect_eq "files written after Cancel" "" "$(files_written_since "$work/marker")"

# The page before a run, saved without an extension: "txt" is added.
save_and_wait 'C:\reports\page' "$reports/page.txt"
[ -f "$reports/page.txt" ] || gui_fail "Ctrl+S did not write page.txt: $(ls "$reports")"
copied_bytes >"$work/copied.txt"
cmp "$reports/page.txt" "$work/copied.txt" >&2 ||
  gui_fail "the saved page differs from the copied one"
expect_eq "lines without CR LF" 0 "$(grep -c -v $'\r$' "$reports/page.txt")"

# After "Get Info": the script's report reads as the page, and saving over
# the earlier file replaces it.
gui_click_get_info
gui_wait_for "the report page" \
  '[ "$(gui_field "$(gui_report)" "Operating System" "Version:")" != "-" ]' 30
copied_bytes | steady_lines >"$work/after-run.txt"
steady_lines <"$reports/by script.txt" >"$work/by-script.txt"
diff "$work/after-run.txt" "$work/by-script.txt" >&2 ||
  gui_fail "/report differs from the page after Get Info"
save_and_wait 'C:\reports\page.txt' "$reports/page.txt" replace
steady_lines <"$reports/page.txt" >"$work/page-after-run.txt"
diff "$work/after-run.txt" "$work/page-after-run.txt" >&2 ||
  gui_fail "the replaced file is not the page after Get Info"
expect_eq "files after replacing" "$(printf 'by script.txt\npage.txt')" "$(ls "$reports")"

# A read-only file: the dialog asks whether to replace it, the write fails,
# and a message over the window names the file and the reason.
printf 'old report\r\n' >"$reports/locked.txt"
chmod a-w "$reports/locked.txt"
gui_open_save_dialog
gui_type_name 'C:\reports\locked.txt'
gui_key Return
gui_wait_for "the question whether to replace" '[ -n "$(gui_dialog message)" ]' 10
gui_key Return
gui_wait_for "the failure message" \
  '[ "$(gui_dialog message | head -n 1)" = "The report could not be saved to" ]' 10
gui_screenshot "save-report-$personality-failure"
message=$(gui_dialog message)
expect_eq "message owner" "TSysForm" "$(gui_dialog owner)"
expect_eq "file named in the message" 'C:\reports\locked.txt' \
  "$(printf '%s\n' "$message" | sed -n 2p)"
reason=$(printf '%s\n' "$message" | sed -n 4p)
case "$reason" in
  ""|"Error "*) gui_fail "the message gives no reason of the system: '$message'" ;;
esac
gui_key Return
gui_wait_for "the message to close" '! gui_dialog_open' 10
expect_eq "read-only file after the failed save" "old report" "$(tr -d '\r' <"$reports/locked.txt")"
expect_eq "files after the failed save" "$(printf 'by script.txt\nlocked.txt\npage.txt')" \
  "$(ls "$reports")"

# expect_failure_message FIRST-LINE REASON: the message over the window, then closed.
expect_failure_message() {
  local message
  gui_wait_for "a message" '[ -n "$(gui_dialog message)" ]' 10
  message=$(gui_dialog message)
  expect_eq "first line of the message" "$1" "$(printf '%s\n' "$message" | head -n 1)"
  expect_eq "reason in the message" "$2" "$(printf '%s\n' "$message" | sed -n '$p')"
  gui_key Return
  gui_wait_for "the message to close" '! gui_dialog_open' 10
}

# A file whose own path fits, in a folder that leaves no room for the working
# file beside it (12 characters more): the save says that the path is too long.
deep_a=$(printf 'd%.0s' $(seq 1 120))
deep_b=$(printf 'e%.0s' $(seq 1 120))
mkdir -p "$reports/$deep_a/$deep_b"
gui_open_save_dialog
gui_type_name "C:\\reports\\$deep_a\\$deep_b\\a.txt"
gui_key Return
expect_failure_message "The report could not be saved to" "The path is too long."
expect_eq "files in the deep folder" "" "$(ls "$reports/$deep_a/$deep_b")"

# A Save As dialog that fails (here one that answers as for a name longer
# than its buffer, put in by tests/gui/tools/gui_hook.cpp: typing such a name
# overruns a buffer inside Wine's own dialog) is no Cancel: the message says
# why nothing was saved. The program asks for the dialog once, at its first
# Ctrl+S, so a new one is started for this.
gui_click_quit
gui_wait_for "the program to end" '! kill -0 "$GUI_PID" 2>/dev/null' 15
gui_launch
wine "$GUI_INJECT" "$GUI_HOOK" HookFailingSaveDialog >/dev/null 2>&1 || gui_fail "could not hook"
gui_click_banner
gui_key ctrl+s
expect_failure_message "The report could not be saved." \
  "The name typed is longer than a path may be."
expect_eq "files after the failed dialog" "$(printf 'by script.txt\n%s\nlocked.txt\npage.txt' "$deep_a")" \
  "$(ls "$reports")"
gui_finish
