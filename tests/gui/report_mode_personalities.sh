#!/usr/bin/env bash
# "/report FILE" under every Windows personality, in one prefix: the program
# holds no window at any moment, shown or hidden, and exits with 0; the file's
# rows are those that Ctrl+C copies from the window after "Get Info" (the rows
# that change with time aside).
set -u
source "$(dirname "$0")/lib.sh"
launch=${GUI_LAUNCH:?the path of gui_launch.exe}

steady_rows() {
  tr -d '\r' | awk -F'\t' '$1 !~ /^(Active Time|Boot Time|Boot Date|Memory|Speed):$/'
}

# The server is up: the personality goes in through the registry it keeps.
set_personality() {
  wine reg add 'HKCU\Software\Wine\AppDefaults\corvane.exe' /v Version /d "$1" /f \
    >/dev/null 2>&1 || gui_fail "could not set the personality $1"
}

gui_prepare win2k
reports=$WINEPREFIX/drive_c/reports
mkdir -p "$reports"
for personality in win95 win98 winme nt40 win2k; do
  set_personality "$personality"
  watched=$(timeout -k 2 60 wine "$launch" --windows -- "$CORVANE_EXE" /report "C:\\reports\\$personality.txt" 2>/dev/null)
  status=$?
  expect_eq "$personality: exit code of /report" 0 "$status"
  expect_eq "$personality: windows of /report" "windows 0" "${watched//$'\r'/}"
  [ -f "$reports/$personality.txt" ] || { expect_eq "$personality: report written" yes no; continue; }

  gui_launch
  gui_run
  page=$(gui_report)
  gui_click_quit
  gui_wait_for "the program to end" '! kill -0 "$GUI_PID" 2>/dev/null' 15
  GUI_PID=""
  if ! diff <(printf '%s\n' "$page" | steady_rows) <(steady_rows <"$reports/$personality.txt") >&2; then
    expect_eq "$personality: /report's rows" "the page's" "different"
  fi
done
gui_finish
