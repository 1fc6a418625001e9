#!/usr/bin/env bash
# "Get Info" from the keyboard: Enter and F5 start a run as a click does, the
# window taking no input until it ends; a key held down through a run and
# after it starts no further run.
set -u
source "$(dirname "$0")/lib.sh"

# count_runs SECONDS: the number of times the splash showed in that time.
count_runs() {
  local until=$(( $(date +%s%N) + $1 * 1000000000 )) shown=0 runs=0 now
  while [ "$(date +%s%N)" -lt "$until" ]; do
    if xdotool search --onlyvisible --name '^SplashForm$' >/dev/null 2>&1; then
      now=1
    else
      now=0
    fi
    [ $now -eq 1 ] && [ $shown -eq 0 ] && runs=$((runs + 1))
    shown=$now
    sleep 0.05
  done
  echo "$runs"
}

version() { gui_field "$(gui_report)" "Operating System" "Version:"; }

gui_start win2k
gui_click_banner   # gives the window the keyboard, does nothing else
runs_file=$(mktemp "${TMPDIR:-/tmp}/corvane-runs.XXXXXX")
trap 'rm -f "$runs_file"; gui_cleanup' EXIT

count_runs 6 >"$runs_file" &
counter=$!
sleep 0.3
gui_key Return
wait "$counter"
expect_eq "runs after Enter" 1 "$(cat "$runs_file")"
expect_eq "window after the run" 1 "$(gui_probe enabled TSysForm)"
[ "$(version)" != "-" ] || expect_eq "the page after Enter" "written" "-"

count_runs 9 >"$runs_file" &
counter=$!
sleep 0.3
xdotool keydown F5
sleep 4
xdotool keyup F5
wait "$counter"
expect_eq "runs while F5 was held through a run and after it" 1 "$(cat "$runs_file")"
expect_eq "window after F5" 1 "$(gui_probe enabled TSysForm)"
gui_finish
