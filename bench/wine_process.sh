# shellcheck shell=bash
# What the benchmarks read of a Wine program's process on the host: which
# process it is, and the memory it holds on its own, the pages of its mappings
# that it alone has written (Private_Dirty in /proc/PID/smaps). Shared
# libraries' clean pages and the wineserver are not counted.

# pid_in_prefix PATTERN: the newest process whose command line matches PATTERN
# and that runs in this harness's prefix (WINEPREFIX): other prefixes, a test
# suite's say, may run programs of the same name.
pid_in_prefix() {
  local pid
  for pid in $(pgrep -f "$1" | sort -rn); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" &&
      { echo "$pid"; return 0; }
  done
  return 1
}

# private_kb PID: the process's private dirty memory in KB.
private_kb() {
  awk '/^Private_Dirty:/ { kb += $2 } END { print kb + 0 }' "/proc/$1/smaps_rollup" 2>/dev/null
}

# private_kb_by_mapping PID [LINES]: where that memory lies, the largest first:
# KB and mapping (a file's name, or [heap], [stack], [anonymous]).
private_kb_by_mapping() {
  awk '
    /^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anonymous]"; sub(/.*\//, "", name); next }
    /^Private_Dirty:/ { kb[name] += $2 }
    END { for (name in kb) if (kb[name] > 0) printf "%8d KB  %s\n", kb[name], name }' \
    "/proc/$1/smaps" 2>/dev/null | sort -rn | head -n "${2:-12}"
}

# corvane_after_run: Corvane started in a new prefix (tests/gui/lib.sh), "Get
# Info" pressed and the page shown, a few refreshes done, the mouse off the
# window; sets corvane_pid.
corvane_after_run() {
  gui_start win2k
  gui_click_get_info
  gui_wait_for "the report page" \
    '[ "$(gui_field "$(gui_report)" "Operating System" "Active Time:")" != "-" ]' 30
  xdotool mousemove 1000 750
  sleep 2
  corvane_pid=$(pid_in_prefix "$(basename "$CORVANE_EXE")") || { echo "bench: Corvane is not running" >&2; exit 1; }
}
