#!/usr/bin/env bash
# The real program changes nothing on the machine but the report files it is
# asked for: "/report FILE", then a whole run and a save through Ctrl+S. The
# registry exports the same before and after, and no other file of the
# prefix's drive is written.
set -u
source "$(dirname "$0")/lib.sh"

# Keys that Wine's own libraries keep for themselves when a program first uses
# sound (the multimedia lines) or the mouse settings: not the program's writes.
export WINE_OWN_KEYS='^\[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\MMDevices|^\[HKEY_CURRENT_USER\\Software\\Wine\\'
# The system's Save As dialog remembers the folder each program last saved in,
# and its folder view reads the shell's settings under a key it makes: the
# dialog's own writes, as for every program that uses it.
export DIALOG_OWN_KEYS='^\[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\'\
'(ComDlg32|Advanced)'

# Both hives as text, without Wine's own keys.
export_registry() {
  local root
  for root in HKEY_LOCAL_MACHINE HKEY_CURRENT_USER; do
    wine regedit /E "$(winepath -w "$1.$root.utf16" 2>/dev/null)" "$root" >/dev/null 2>&1 ||
      gui_fail "exporting $root failed"
    iconv -f UTF-16LE -t UTF-8 "$1.$root.utf16" | tr -d '\r' |
      without_keys "$WINE_OWN_KEYS" >>"$1"
  done
}

# without_keys PATTERN: the export without the keys whose header matches.
without_keys() {
  KEYS=$1 awk 'BEGIN { keys = ENVIRON["KEYS"] } /^\[/ { skip = ($0 ~ keys) } !skip'
}

# expect_same_registry DESCRIPTION BEFORE AFTER
expect_same_registry() {
  if ! diff "$2" "$3" >"$work/registry.diff"; then
    cat "$work/registry.diff" >&2
    gui_fail "the registry changed: $1"
  fi
}

gui_start win2k
work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-reads-only.XXXXXX")
trap 'rm -rf "$work"; gui_cleanup' EXIT
export_registry "$work/before.reg"
grep -q -i '^\[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\]' \
  "$work/before.reg" || gui_fail "the export lacks the keys the program reads"
reports=$WINEPREFIX/drive_c/reports
mkdir -p "$reports"
touch "$work/marker"
sleep 1

# The pointer rests on the open copy's window: the unseen copy looks at the
# window under the pointer when idle and must not take it for its own.
# shellcheck disable=SC2046
xdotool mousemove $(gui_get_info_point)
gui_run_unseen /report 'C:\reports\by script.txt'
expect_eq "exit code of /report" 0 "$GUI_STATUS"
export_registry "$work/after-report.reg"
expect_same_registry "by /report" "$work/before.reg" "$work/after-report.reg"

gui_click_get_info
gui_wait_for "the report page" \
  '[ "$(gui_field "$(gui_report)" "Operating System" "Version:")" != "-" ]' 30
sleep 1.5         # a few refresh ticks too
gui_save_as 'C:\reports\kept.txt'

export_registry "$work/after.reg"
without_keys "$DIALOG_OWN_KEYS" <"$work/before.reg" >"$work/before-without-dialog.reg"
without_keys "$DIALOG_OWN_KEYS" <"$work/after.reg" >"$work/after-without-dialog.reg"
expect_same_registry "by a run and a save" \
  "$work/before-without-dialog.reg" "$work/after-without-dialog.reg"
written=$(find "$WINEPREFIX/drive_c" -type f -newer "$work/marker" 2>/dev/null | sort)
expect_eq "files written" "$(printf '%s\n' "$reports/by script.txt" "$reports/kept.txt")" \
  "$written"
gui_finish
