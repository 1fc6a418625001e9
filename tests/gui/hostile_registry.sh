#!/usr/bin/env bash
# Hostile registry states under one Windows personality: the cases of
# hostile_registry/cases that run under it, in one prefix, wineserver and
# display. First the program runs on the untouched prefix (the reference run).
# Then, for each case, the program is started, the case's fixture imported
# and "Get Info" pressed; the keys the fixture touched are put back afterwards,
# so that a case sees its own keys and nothing of the cases before it.
#
# Cases whose fixtures lie in different parts of the registry (DirectX, time
# zone, title and registration, BIOS, device classes) and that expect
# different rows share one run of the program; CORVANE_HOSTILE_ALONE=1 runs
# every case on its own, to tell which of them a failing run owes its failure to.
#
# Every run must end within the usual time with the window enabled again and
# the splash hidden, write neither the registry nor a file, keep the report's
# rows, show each case's expected texts, and show the reference run's texts in
# every other row (except those that change with time).
#   hostile_registry.sh PERSONALITY
# CORVANE_HOSTILE_CASES=REGEX runs only the cases whose names match.
set -u
source "$(dirname "$0")/lib.sh"
cases_dir=$(cd "$(dirname "$0")/hostile_registry" && pwd)
personality=$1
registry_watch=${REGISTRY_WATCH:?the path of registry_watch.exe}

# Wine's ANSI code page follows the locale; the expected texts are in 1252.
export LANG=C.UTF-8
unset LC_ALL

# Wine helpers that do not answer in time are given up.
helper() {
  timeout -k 2 30 wine "$@"
}

# Rows whose texts change from one run to the next on an unchanged machine.
volatile_rows=$'Personal Computer/Memory:\nCentral Processing Unit/Speed:
Operating System/Active Time:\nOperating System/Boot Time:\nOperating System/Boot Date:'
# Keys that Wine's own libraries write for themselves (see reads_only.sh).
wine_own_keys='^HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\MMDevices|^HKEY_CURRENT_USER\\Software\\Wine(\\|$)'
version_row="Operating System/Version:"
hang_seconds=60   # a run still going after this long has hung

text_awk() {
  LC_ALL=C awk -f "$cases_dir/text.awk" -f "$cases_dir/$1" "${@:2}"
}

# Shortened for a failure message when long.
shown() {
  local text=$1
  if [ ${#text} -gt 160 ]; then
    printf "'%s ... %s' (%d characters)" "${text:0:100}" "${text: -40}" ${#text}
  else
    printf "'%s'" "$text"
  fi
}

failures=0
fail() {
  echo "FAIL [$personality] $*" >&2
  failures=$((failures + 1))
}

contains_line() {
  [[ $'\n'"$1"$'\n' == *$'\n'"$2"$'\n'* ]]
}

# ---- the case table -------------------------------------------------------

case_order=()          # the cases of this personality, in table order
declare -A case_rows   # case -> its expected rows, one per line
declare -A expected    # case<US>row -> the expected text, escaped as report_fields.awk prints it

trim() {
  local text=$1
  text=${text#"${text%%[![:space:]]*}"}
  printf '%s' "${text%"${text##*[![:space:]]}"}"
}

read_cases() {
  local line fixture runs row text current="" current_runs="" keys=() texts=() i
  while IFS= read -r line; do
    [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
    IFS='|' read -r fixture runs row text <<<"$line"
    fixture=$(trim "$fixture")
    if [ -n "$fixture" ]; then
      current=$fixture
      current_runs=" $(trim "$runs") "
      [ -f "$cases_dir/fixtures/$current.reg" ] || gui_fail "no fixture for the case $current"
      [[ $current_runs == *" $personality "* ]] && case_order+=("$current")
    fi
    [[ $current_runs == *" $personality "* ]] || continue
    row=$(trim "$row")
    case_rows[$current]+="$row"$'\n'
    keys+=("$current"$'\x1f'"$row")
    texts+=("$(trim "$text")")
  done <"$cases_dir/cases"
  [ ${#keys[@]} -gt 0 ] || return 0
  i=0
  while IFS= read -r text; do
    expected[${keys[$i]}]=$text
    i=$((i + 1))
  done < <(printf '%s\n' "${texts[@]}" | text_awk expected_text.awk)
}

# The parts of the registry a fixture touches: its keys cut to their first
# four levels (HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\DirectX, ...).
case_areas() {
  grep -o '\[-\?HKEY_[^]]*\]' "$cases_dir/fixtures/$1.reg" | tr -d '[]' | sed 's/^-//' |
    awk -F'\\' '{ print tolower($1 "\\" $2 "\\" $3 "\\" $4) }' | sort -u
}

# Keys under HARDWARE live only in memory: regedit can delete them but not
# make them again, so a case that deletes one runs after all the others.
deletes_hardware_key() {
  grep -q -i '^\[-HKEY_LOCAL_MACHINE\\HARDWARE\\' "$cases_dir/fixtures/$1.reg"
}

# Groups the cases into runs: a case joins the first run that has no case
# touching the same part of the registry or expecting the same row. The cases
# that delete a HARDWARE key share the last run.
runs=()                # run -> its cases, space-separated
declare -A run_areas run_rows
declare -A areas_of    # case -> case_areas, worked out once
plan_runs() {
  local name final_run=""
  for name in "${case_order[@]}"; do
    areas_of[$name]=$(case_areas "$name")
  done
  for name in "${case_order[@]}"; do
    deletes_hardware_key "$name" || add_to_run "$name" "$(first_free_run "$name" 0)"
  done
  for name in "${case_order[@]}"; do
    deletes_hardware_key "$name" || continue
    if [ -z "$final_run" ]; then
      final_run=${#runs[@]}
    elif [ "$(CORVANE_HOSTILE_ALONE='' first_free_run "$name" "$final_run")" != "$final_run" ]; then
      gui_fail "$name cannot be put back and shares its keys or rows with another such case"
    fi
    add_to_run "$name" "$final_run"
  done
}

# The first run from FROM on that NAME can join, or a new one.
first_free_run() {
  local name=$1 run
  if [ -z "${CORVANE_HOSTILE_ALONE:-}" ]; then
    for ((run = $2; run < ${#runs[@]}; run++)); do
      if ! shares_line "${run_areas[$run]}" "${areas_of[$name]}" &&
         ! shares_line "${run_rows[$run]}" "${case_rows[$name]}"; then
        echo "$run"
        return
      fi
    done
  fi
  echo "${#runs[@]}"
}

add_to_run() {
  local name=$1 run=$2
  runs[$run]+="$name "
  run_areas[$run]+="${areas_of[$name]}"$'\n'
  run_rows[$run]+="${case_rows[$name]}"
}

# Whether the two texts have a line (not an empty one) in common.
shares_line() {
  local line
  local -A in_first=()
  while IFS= read -r line; do
    [ -n "$line" ] && in_first[$line]=1
  done <<<"$1"
  while IFS= read -r line; do
    [ -n "$line" ] && [ -n "${in_first[$line]:-}" ] && return 0
  done <<<"$2"
  return 1
}

# ---- the prefix -----------------------------------------------------------

# The prefix's drive Z: is the host's root; asking winepath would start Wine once more.
windows_path() {
  local path=$1
  printf 'Z:%s' "${path//\//\\}"
}

# A file in regedit's Unicode format is kept as UTF-8 and given to regedit as
# UTF-16, the way regedit writes it; a REGEDIT4 file is given as it is.
import_regs() {
  local source file files=()
  for source in "$@"; do
    file=$source
    if head -n 1 "$source" | grep -q '^Windows Registry Editor Version 5.00'; then
      file="$source.utf16"
      { printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$source"; } >"$file"
    fi
    files+=("$(windows_path "$file")")
  done
  helper regedit /S "${files[@]}" >/dev/null 2>&1 || fail "regedit could not import $*"
}

export_machine() {
  helper regedit /E "$(windows_path "$work/base.utf16")" HKEY_LOCAL_MACHINE >/dev/null 2>&1 ||
    gui_fail "exporting HKEY_LOCAL_MACHINE failed"
  iconv -f UTF-16LE -t UTF-8 "$work/base.utf16" | tr -d '\r' >"$work/base.reg"
}

# Writes the run's fixtures out and the file that puts back what they touch.
prepare_run() {
  local name
  rm -f "$work"/fixture.*.reg
  for name in "$@"; do
    text_awk expand_fixture.awk "$cases_dir/fixtures/$name.reg" >"$work/fixture.$name.reg"
  done
  cat "$work"/fixture.*.reg |
    LC_ALL=C awk -v base="$work/base.reg" -f "$cases_dir/restore_keys.awk" >"$work/restore.reg"
}

# ---- one run of the program -----------------------------------------------

start_program() {
  wine "$CORVANE_EXE" >/dev/null 2>&1 &
  GUI_PID=$!
  gui_wait_for "the main window" '[ "$(gui_probe visible TSysForm)" = 1 ]' 30
}

# Closes the window as the system would and waits for the program to end.
stop_program() {
  local waited=0
  gui_probe close TSysForm >/dev/null
  while kill -0 "$GUI_PID" 2>/dev/null; do
    if [ $waited -ge 100 ]; then
      fail "$run_name: the program did not end after its window was closed"
      kill "$GUI_PID" 2>/dev/null
      break
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  wait "$GUI_PID" 2>/dev/null
  GUI_PID=""
}

# The report as rows (report_fields.awk), once the program has copied one.
report_rows() {
  gui_key ctrl+c
  sleep 0.3
  helper "$GUI_PROBE" clipboard 2>/dev/null | text_awk report_fields.awk
}

row_text() {
  printf '%s\n' "$1" | awk -F'\t' -v row="$2" '$1 == row { sub(/^[^\t]*\t/, ""); print; exit }'
}

# Fills text_of_row with each row's text in ROWS, as row_text reads it (the
# first line of a row counts), without a program per row.
declare -A text_of_row
index_rows() {
  local line row
  text_of_row=()
  while IFS= read -r line; do
    row=${line%%$'\t'*}
    [ -n "$row" ] && [ -z "${text_of_row[$row]+set}" ] && text_of_row[$row]=${line#*$'\t'}
  done <<<"$1"
}

# The watch starts at once but arms only when told (arm_watch), so that the
# keys imported in between are not taken for the program's. It outlives a hung run.
start_watch() {
  rm -f "$work/watch.in" "$work/watch.out"
  mkfifo "$work/watch.in"
  timeout -k 2 $((hang_seconds + 60)) wine "$registry_watch" <"$work/watch.in" \
    >"$work/watch.out" 2>&1 &
  watch_pid=$!
  exec {watch_input}>"$work/watch.in"
  gui_wait_for "the registry watch to start" 'grep -qs "^ready" "$work/watch.out"' 30
}

arm_watch() {
  echo arm >&"$watch_input"
  gui_wait_for "the registry watch" 'grep -q "^watching" "$work/watch.out"' 30
}

# Ends the watch and leaves in $written the keys written since it was armed,
# without Wine's own. Runs in this shell, which holds the watch's input open.
stop_watch() {
  exec {watch_input}>&-
  wait "$watch_pid"
  written=$(tr -d '\r' <"$work/watch.out" | awk -F'\t' '$1 == "written" { print $2 }' |
    grep -E -v "$wine_own_keys")
}

splash_shown() {
  xdotool search --onlyvisible --name '^SplashForm$' >/dev/null 2>&1
}

milliseconds_since() {
  echo $(( ($(date +%s%N) - $1) / 1000000 ))
}

# Follows the splash from the host, without starting a Windows program in
# the middle of the run: shown after the click, hidden at the end.
wait_for_run_end() {
  local began=$1
  until splash_shown; do
    if [ "$(milliseconds_since "$began")" -ge 10000 ]; then
      fail "$run_name: no splash within 10 s of \"Get Info\""
      return 0
    fi
    sleep 0.05
  done
  while splash_shown; do
    if [ "$(milliseconds_since "$began")" -ge $((hang_seconds * 1000)) ]; then
      fail "$run_name: the run still goes on after ${hang_seconds}s (hung)"
      return 1
    fi
    sleep 0.05
  done
}

# Imports the fixtures into the running program's machine, presses
# "Get Info" and leaves the report in $rows. Checks that the run ends in time,
# with the window usable, having written nothing.
run_program_once() {
  local began files point tries=0
  helper "$GUI_PROBE" empty-clipboard >/dev/null 2>&1 || gui_fail "the clipboard could not be emptied"
  point=$(gui_get_info_point)
  [ -n "$point" ] || gui_fail "the main window is gone"
  start_watch
  # Every Windows program that starts here makes Wine write the time zone,
  # the video device map and its display class again. So the fixtures come in
  # after the last one has started, and none starts until the run has ended.
  [ $# -eq 0 ] || import_regs "$@"
  arm_watch
  touch "$work/marker"
  began=$(date +%s%N)
  gui_click_get_info "$point"
  if ! wait_for_run_end "$began"; then
    stop_watch
    return 1
  fi
  run_milliseconds=$(milliseconds_since "$began")
  # Before the next Windows program starts, and Wine writes the time zone again.
  stop_watch
  [ -z "$written" ] || fail "$run_name: the registry was written: $(echo $written)"
  files=$(find "$WINEPREFIX/drive_c" -type f -newer "$work/marker" 2>/dev/null)
  [ -z "$files" ] || fail "$run_name: files were written: $(echo $files)"
  if [ -n "${usual_milliseconds:-}" ] &&
     [ $run_milliseconds -gt $(( usual_milliseconds * 3 + 5000 )) ]; then
    fail "$run_name: the run took $run_milliseconds ms, the reference run $usual_milliseconds ms"
  fi
  rows=$(report_rows)
  until [ "$(row_text "$rows" "$version_row")" != "-" ] && [ -n "$(row_text "$rows" "$version_row")" ]; do
    tries=$((tries + 1))
    if [ $tries -ge 20 ]; then
      fail "$run_name: no report after the run"
      return 1
    fi
    sleep 0.2
    rows=$(report_rows)
  done
  [ "$(gui_probe enabled TSysForm)" = 1 ] || fail "$run_name: the main window is still disabled"
  [ "$(gui_probe visible TSplashForm)" = 0 ] || fail "$run_name: the splash is still shown"
  return 0
}

# ---- the comparison -------------------------------------------------------

# The run's report against its cases' expected texts and, in every other row,
# against the reference run's.
check_rows() {
  local name row text want actual owner
  declare -A owners
  index_rows "$rows"
  for name in "$@"; do
    while IFS= read -r row; do
      [ -n "$row" ] || continue
      owners[$row]=$name
      contains_line "$(printf '%s\n' "$reference_rows" | cut -f1)" "$row" ||
        fail "$name: [$row] is no row of the report"
    done <<<"${case_rows[$name]}"
  done
  if [ "$(printf '%s\n' "$rows" | cut -f1)" != "$(printf '%s\n' "$reference_rows" | cut -f1)" ]; then
    fail "$run_name: the report's rows differ from the reference run's:"
    diff <(printf '%s\n' "$reference_rows" | cut -f1) <(printf '%s\n' "$rows" | cut -f1) >&2
  fi
  while IFS=$'\t' read -r row text; do
    owner=${owners[$row]:-}
    if [ -n "$owner" ]; then
      want=${expected[$owner$'\x1f'$row]}
    elif contains_line "$volatile_rows" "$row"; then
      continue
    else
      owner="$run_name (a row no case of the run expects to change)"
      want=$text
    fi
    actual=${text_of_row[$row]-}
    [ "$actual" = "$want" ] || fail "$owner: [$row] expected $(shown "$want"), got $(shown "$actual")"
  done <<<"$reference_rows"
}

# ---- the batch ------------------------------------------------------------

read_cases
if [ -n "${CORVANE_HOSTILE_CASES:-}" ]; then   # a regular expression, to run only some cases
  mapfile -t case_order < <(printf '%s\n' "${case_order[@]}" | grep -E -- "$CORVANE_HOSTILE_CASES")
fi
[ ${#case_order[@]} -gt 0 ] || gui_fail "no case runs under $personality"
plan_runs

gui_start "$personality"
work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-hostile.XXXXXX")
trap 'rm -rf "$work"; gui_cleanup' EXIT
export_machine

# Wine makes keys of its own on the first use of sound in a prefix; a first,
# unwatched run lets it do so before the runs that are watched.
run_name="the warm-up run"
gui_click_get_info
wait_for_run_end "$(date +%s%N)" || gui_fail "the warm-up run failed"
stop_program
start_program

run_name="the reference run"
run_program_once || gui_fail "the reference run failed"
reference_rows=$rows
usual_milliseconds=$run_milliseconds
stop_program
echo "reference run: $usual_milliseconds ms"

restore=()
for run in "${runs[@]}"; do
  read -r -a run_cases <<<"$run"
  run_name=${run% }
  run_name=${run_name// /+}
  prepare_run "${run_cases[@]}"
  start_program
  # The previous run's keys go back in the same regedit as this run's come in.
  if run_program_once "${restore[@]}" "$work"/fixture.*.reg; then
    check_rows "${run_cases[@]}"
    echo "$run_name: $run_milliseconds ms"
  fi
  stop_program
  cp "$work/restore.reg" "$work/restore.pending.reg"
  restore=("$work/restore.pending.reg")
done

[ $failures -eq 0 ] || { echo "$failures failures under $personality" >&2; exit 1; }
echo "ok: ${#case_order[@]} cases in ${#runs[@]} runs under $personality"
