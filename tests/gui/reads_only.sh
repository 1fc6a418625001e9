#!/usr/bin/env bash
# A whole run of the real program changes nothing on the machine: the registry
# exports the same before and after, and no file of the prefix's drive is
# written.
set -u
source "$(dirname "$0")/lib.sh"

# Keys that Wine's own libraries keep for themselves when a program first uses
# sound (the multimedia lines) or the mouse settings: not the program's writes.
export WINE_OWN_KEYS='^\[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\MMDevices|^\[HKEY_CURRENT_USER\\Software\\Wine\\'

# Both hives as text, without Wine's own keys.
export_registry() {
  local root
  for root in HKEY_LOCAL_MACHINE HKEY_CURRENT_USER; do
    wine regedit /E "$(winepath -w "$1.$root.utf16" 2>/dev/null)" "$root" >/dev/null 2>&1 ||
      gui_fail "exporting $root failed"
    iconv -f UTF-16LE -t UTF-8 "$1.$root.utf16" | tr -d '\r' |
      awk 'BEGIN { own = ENVIRON["WINE_OWN_KEYS"] } /^\[/ { skip = ($0 ~ own) } !skip' >>"$1"
  done
}

gui_start win2k
work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-reads-only.XXXXXX")
trap 'rm -rf "$work"; gui_cleanup' EXIT
export_registry "$work/before.reg"
grep -q -i '^\[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\]' \
  "$work/before.reg" || gui_fail "the export lacks the keys the program reads"
touch "$work/marker"
sleep 1

gui_click_get_info
gui_wait_for "the report page" \
  '[ "$(gui_field "$(gui_report)" "Operating System" "Version:")" != "-" ]' 30
sleep 1.5         # a few refresh ticks too

export_registry "$work/after.reg"
if ! diff "$work/before.reg" "$work/after.reg" >"$work/registry.diff"; then
  cat "$work/registry.diff" >&2
  gui_fail "the registry changed during the run"
fi
written=$(find "$WINEPREFIX/drive_c" -type f -newer "$work/marker" 2>/dev/null)
[ -z "$written" ] || gui_fail "files were written during the run: $written"
gui_finish
