#!/usr/bin/env bash
# "/report FILE.json" writes GLPI's inventory under every Windows personality,
# and still writes it whole when the registry holds hostile values.
#
# One prefix, display and wineserver serve every personality: each runs its
# own copy of the program, for Wine chooses the personality by the program's
# file name. Each inventory must be printable ASCII, valid against GLPI's
# schema (formats such as ipv4 checked, no property the schema does not
# name), and hold a computer name, an operating system's name and version, a
# processor with its speed and a drive. Then hostile fixtures with control
# characters, bytes beyond ASCII and a 70000-character text come in, and the
# inventory must still be all that, with every value it takes from the page
# the page's text, whole (the page written by "/report FILE.txt" after it).
#   report_json.sh SCHEMA
set -u
source "$(dirname "$0")/lib.sh"
schema=$1
checker="$(cd "$(dirname "$0")" && pwd)/tools/check_glpi_inventory.py"
hostile="$(cd "$(dirname "$0")" && pwd)/hostile_registry"
python=${CORVANE_PYTHON:-/usr/bin/python3}
personalities=(win95 win98 winme nt40 win2k)
hostile_personality=win2k
hostile_fixtures=(nt_registration_long nt_bios_version_high_bit_control
                  nt_ports_media_hostile_descriptions)

[ -f "$schema" ] || gui_fail "no schema at $schema"
# Wine's ANSI code page follows the locale; the checker reads the page in 1252.
export LANG=C.UTF-8
unset LC_ALL

trap gui_cleanup EXIT
trap "exit 130" INT
trap "exit 143" TERM
xvfb_start || gui_fail "no display"
wine_new_prefix || gui_fail "no prefix"
programs=$WINEPREFIX/drive_c/programs
reports=$WINEPREFIX/drive_c/reports
mkdir -p "$programs" "$reports"
for personality in "${personalities[@]}"; do
  cp "$CORVANE_EXE" "$programs/corvane-$personality.exe"
  wine_set_version "$programs/corvane-$personality.exe" "$personality" || gui_fail "bad personality"
done
wine_start_server || gui_fail "no wineserver"

# write_report PERSONALITY NAME: "/report C:\reports\NAME" by that personality's program.
write_report() {
  CORVANE_EXE="$programs/corvane-$1.exe" gui_run_unseen /report "C:\\reports\\$2"
  expect_eq "$1: exit code of /report $2" 0 "$GUI_STATUS"
  expect_eq "$1: windows on screen during /report $2" "" "$GUI_SEEN"
}

# check PERSONALITY NAME [PAGE]
check() {
  local personality=$1 name=$2
  shift 2
  [ -f "$reports/$name" ] || { expect_eq "$personality: $name written" yes no; return; }
  "$python" "$checker" "$schema" "$reports/$name" "$@" ||
    expect_eq "$personality: $name checked" ok failed
}

for personality in "${personalities[@]}"; do
  write_report "$personality" "$personality.JSON"
  check "$personality" "$personality.JSON"
done

# The fixtures write their long values in short ("<70000*43,>"); expanded here.
for fixture in "${hostile_fixtures[@]}"; do
  LC_ALL=C awk -f "$hostile/text.awk" -f "$hostile/expand_fixture.awk" \
    "$hostile/fixtures/$fixture.reg" >"$WINEPREFIX/$fixture.reg"
  wine_import_reg "$WINEPREFIX/$fixture.reg" || gui_fail "could not import $fixture"
done
write_report "$hostile_personality" hostile.json
write_report "$hostile_personality" hostile.txt
check "$hostile_personality" hostile.json "$reports/hostile.txt"
# The hostile texts reached the inventory: a 70000-character company, and a
# media device's control characters (its line break too, which the page
# shows as a blank) and byte beyond ASCII as their escapes.
expect_eq "the company's length in the inventory" 70000 \
  "$("$python" -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["content"]["hardware"]["wincompany"]))' "$reports/hostile.json")"
expect_eq "the hostile media device in the inventory" '"name": "Son\u0001\u00e9\n\u007f"' \
  "$(grep -a -o '"name": "Son[^"]*"' "$reports/hostile.json")"

gui_artefact=$GUI_ARTEFACTS/report-json
mkdir -p "$gui_artefact" && cp "$reports"/*.JSON "$reports"/hostile.* "$gui_artefact/" 2>/dev/null
gui_finish
