#!/usr/bin/env bash
# "/report" that cannot do its work: bad arguments end with 2 before any run,
# a file that cannot be written (or whose flush fails) with 3 after it. Either way nothing shows on
# screen, no file is left behind, and an existing file keeps its contents.
set -u
source "$(dirname "$0")/lib.sh"

gui_prepare win98
reports=$WINEPREFIX/drive_c/reports
mkdir -p "$reports"
printf 'old report\r\n' >"$reports/locked.txt"
chmod a-w "$reports/locked.txt"
touch "$WINEPREFIX/marker"
sleep 1

# expect_unseen_failure DESCRIPTION EXIT-CODE ARGS...
expect_unseen_failure() {
  local description=$1 expected=$2
  shift 2
  gui_run_unseen "$@"
  expect_eq "$description: exit code" "$expected" "$GUI_STATUS"
  expect_eq "$description: windows on screen" "" "$GUI_SEEN"
  expect_eq "$description: files written" "" \
    "$(find "$WINEPREFIX/drive_c" -type f -newer "$WINEPREFIX/marker")"
}

expect_unseen_failure "folder that does not exist" 3 /REPORT 'C:\reports\missing\pc.txt'
expect_unseen_failure "read-only file" 3 -report 'C:\reports\locked.txt'
expect_unseen_failure "empty file name" 2 /report ""
expect_unseen_failure "no file name" 2 -Report
expect_unseen_failure "an extra argument" 2 /report 'C:\reports\a.txt' 'C:\reports\b.txt'
expect_unseen_failure "unknown option" 2 /save 'C:\reports\a.txt'
expect_eq "read-only file" "old report" "$(tr -d '\r' <"$reports/locked.txt")"
expect_eq "files in the folder" "locked.txt" "$(ls "$reports")"

# A write whose flush fails (the import-hook test: a share gone before the
# file is closed) is a report not written: exit 3, the old file as it was, no
# working file left.
printf 'old report\r\n' >"$reports/flushed.txt"
timeout -k 2 60 wine "${GUI_LAUNCH:?}" --hook "$GUI_HOOK" HookFailingFlush -- \
  "$CORVANE_EXE" /report 'C:\reports\flushed.txt' >/dev/null 2>&1
expect_eq "flush that fails: exit code" 3 "$?"
expect_eq "flush that fails: old file" "old report" "$(tr -d '\r' <"$reports/flushed.txt")"
expect_eq "flush that fails: files in the folder" "$(printf 'flushed.txt\nlocked.txt')" "$(ls "$reports")"
gui_finish
