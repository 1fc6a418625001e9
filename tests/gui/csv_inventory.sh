#!/usr/bin/env bash
# An inventory of many machines: "/report FILE.csv" under each personality
# writes the same header and one row; "/merge" gathers a folder of such tables,
# with another program's table, an empty file and the table of a later version
# (csv_inventory/, with LF line ends), into one table sorted by computer and
# time, names each file it leaves out and says so in its exit code. Nothing
# shows on screen, nothing is left behind when the table cannot be written.
# All in one prefix and display: each personality runs a copy of the program
# of its own name, for Wine picks the personality by the program's file name.
set -u
source "$(dirname "$0")/lib.sh"
fixtures=$(cd "$(dirname "$0")/csv_inventory" && pwd)
personalities=(win95 win98 winme nt40 win2k)
declare -A platform=([win95]="Windows 95" [win98]="Windows 95" [winme]="Windows 95"
                     [nt40]="Windows NT" [win2k]="Windows NT")

gui_prepare win2k
inventory=$WINEPREFIX/drive_c/inventory
work=$WINEPREFIX/test-work
mkdir -p "$inventory" "$work" "$WINEPREFIX/drive_c/programs"
{
  echo REGEDIT4
  for personality in "${personalities[@]}"; do
    cp "$CORVANE_EXE" "$WINEPREFIX/drive_c/programs/corvane_$personality.exe"
    printf '\n[HKEY_CURRENT_USER\\Software\\Wine\\AppDefaults\\corvane_%s.exe]\n"Version"="%s"\n' \
      "$personality" "$personality"
  done
} >"$work/personalities.reg"
wine_import_reg "$work/personalities.reg" || gui_fail "the personalities were not imported"
GUI_ERRORS=$work/errors

# run_as PERSONALITY ARGS...: the program under that personality, unseen.
run_as() {
  local personality=$1
  shift
  CORVANE_EXE="$WINEPREFIX/drive_c/programs/corvane_$personality.exe" gui_run_unseen "$@"
  expect_eq "windows on screen during $*" "" "$GUI_SEEN"
}

# The program's own lines of its error output.
said() {
  tr -d '\r' <"$GUI_ERRORS" | grep '^corvane:'
}

# cells FILE: each record as its cells separated by tabs.
cells() {
  awk -f "$fixtures/cells.awk" "$1"
}

# cell FILE RECORD COLUMN: the cell of the named column in record RECORD (2 is the first row).
cell() {
  cells "$1" | awk -F'\t' -v record="$2" -v column="$3" '
    NR == 1 { for (i = 1; i <= NF; ++i) if ($i == column) at = i }
    NR == record && at { print $at }'
}

# The table of a personality; the extension is in upper case for one of them.
table_name() {
  if [ "$1" = winme ]; then echo "$1.CSV"; else echo "$1.csv"; fi
}
table_of() {
  echo "$inventory/$(table_name "$1")"
}

# One table per personality, in the order they run: each a second or more
# after the one before, for the run measures the clock for a second.
for personality in "${personalities[@]}"; do
  table=$(table_of "$personality")
  run_as "$personality" /report "C:\\inventory\\$(table_name "$personality")"
  expect_eq "$personality: exit code of /report" 0 "$GUI_STATUS"
  [ -f "$table" ] || gui_fail "$personality: /report wrote no $(table_name "$personality"): $(ls "$inventory")"
  expect_eq "$personality: records" 2 "$(wc -l <"$table")"
  expect_eq "$personality: lines without CR LF" 0 "$(grep -c -v $'\r$' "$table")"
  expect_eq "$personality: header" "$(head -n 1 "$(table_of "${personalities[0]}")")" \
    "$(head -n 1 "$table")"
  expect_eq "$personality: cells in the row" "$(cells "$table" | awk -F'\t' 'NR == 1 { print NF }')" \
    "$(cells "$table" | awk -F'\t' 'NR == 2 { print NF }')"
  expect_eq "$personality: platform" "${platform[$personality]}" \
    "$(cell "$table" 2 "Operating System: Platform")"
  expect_eq "$personality: program version" "0.99" "$(cell "$table" 2 Corvane)"
done
header=$(head -n 1 "$(table_of win95)" | tr -d '\r')
case "$header" in
  "Computer,Collected,Corvane,Personal Computer: Name,"*) ;;
  *) gui_fail "the header does not begin with the leading columns: $header" ;;
esac
computer=$(cell "$(table_of win95)" 2 Computer)
expect_eq "computer column" "$(cell "$(table_of win95)" 2 "Personal Computer: Name")" "$computer"

cp "$fixtures/another_programs_table.csv" "$fixtures/later_version_report.csv" "$inventory/"
: >"$inventory/empty.csv"

# The merged table: this version's header and the later version's column at
# its end; the later version's table first (ACCOUNTS), then the machine's in
# the order they were collected, each as its own table wrote it with an
# empty cell under the new column.
{
  printf '%s,Network: MAC Address\r\n' "$header"
  awk -F, -v OFS=, 'NR == 2 { mac = $6; $6 = ""; sub(/,,/, ","); print $0 "," mac "\r" }' \
    "$fixtures/later_version_report.csv"
  for personality in "${personalities[@]}"; do
    sed -n '2s/\r$/,\r/p' "$(table_of "$personality")"
  done
} >"$work/expected.csv"
expected_skips="corvane: skipped another_programs_table.csv: its header is not a Corvane report's
corvane: skipped empty.csv: it is empty"

# Into the folder itself, as a new file, under the Windows 95 family's files,
# and again over the table it wrote, under the NT family's: the table never
# takes itself in.
for personality in win98 win2k; do
  run_as "$personality" /merge 'C:\inventory' 'C:\inventory\all.csv'
  expect_eq "$personality: exit code of /merge with files left out" 4 "$GUI_STATUS"
  expect_eq "$personality: files left out" "$expected_skips" "$(said)"
  cmp "$work/expected.csv" "$inventory/all.csv" >&2 ||
    gui_fail "$personality: the merged table is not the expected one"
done
mv "$inventory/all.csv" "$work/merged.csv"

rm "$inventory/another_programs_table.csv" "$inventory/empty.csv"
run_as nt40 -MERGE 'C:\inventory\' 'C:\all.csv'
expect_eq "exit code of /merge with every file merged" 0 "$GUI_STATUS"
expect_eq "error output of /merge with every file merged" "" "$(said)"
cmp "$work/expected.csv" "$WINEPREFIX/drive_c/all.csv" >&2 ||
  gui_fail "the table of every file merged is not the expected one"

# What cannot be done ends before anything is written.
touch "$work/marker"
sleep 1
run_as winme /merge 'C:\inventory' 'C:\missing\all.csv'
expect_eq "exit code of /merge into a missing folder" 3 "$GUI_STATUS"
case "$(said)" in
  "corvane: could not write C:\\missing\\all.csv: "?*) ;;
  *) expect_eq "error output of /merge into a missing folder" "corvane: could not write ..." "$(said)" ;;
esac
run_as win95 /merge 'C:\inventory'
expect_eq "exit code of /merge without a table" 2 "$GUI_STATUS"
run_as win95 /merge 'C:\nowhere' 'C:\nowhere.csv'
expect_eq "exit code of /merge of a missing folder" 2 "$GUI_STATUS"
expect_eq "error output of /merge of a missing folder" 'corvane: no folder C:\nowhere' "$(said)"
expect_eq "files written by what failed" "" \
  "$(find "$WINEPREFIX/drive_c" -type f -newer "$work/marker")"

echo "some columns of the merged table:" >&2
cells "$work/merged.csv" | awk -F'\t' '
  NR == 1 { for (i = 1; i <= NF; ++i) at[$i] = i }
  { print $1 "," $2 "," $3 "," $at["Operating System: Description"] "," $at["Operating System: Platform"] "," $NF }' >&2
gui_finish
