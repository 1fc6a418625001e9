#!/usr/bin/env bash
# Fails when a program imports a DLL that is not part of Windows itself, or a
# function that the oldest systems it runs on lack: Windows 95 and NT 4 would
# refuse to start it. The program looks such functions up when it runs.
set -u
objdump=$1
program=$2
allowed='^(kernel32|user32|gdi32|advapi32|shell32|comctl32|comdlg32|winmm|winspool\.drv|wsock32|ws2_32|msvcrt|ole32|oleaut32|version|shlwapi|imm32)(\.dll)?$'
# The monitor functions came with Windows 98 and 2000.
newer='^(MonitorFromPoint|MonitorFromRect|MonitorFromWindow|GetMonitorInfoA|GetMonitorInfoW|EnumDisplayMonitors)$'
table=$("$objdump" -p "$program")
imports=$(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$table" | tr 'A-Z' 'a-z')
[ -n "$imports" ] || { echo "no import table found in $program"; exit 1; }
status=0
for dll in $imports; do
  if [[ $dll =~ $allowed ]]; then
    echo "ok       $dll"
  else
    echo "FOREIGN  $dll"
    status=1
  fi
done
# Import entries read "vma hint name".
for function in $(awk '/DLL Name:/ { inside = 1; next } inside && NF == 3 { print $3 }' <<<"$table"); do
  if [[ $function =~ $newer ]]; then
    echo "TOO NEW  $function"
    status=1
  fi
done
exit $status
