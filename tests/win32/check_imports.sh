#!/usr/bin/env bash
# Fails when a program imports a DLL that is not part of Windows itself.
set -u
objdump=$1
program=$2
allowed='^(kernel32|user32|gdi32|advapi32|shell32|comctl32|comdlg32|winmm|winspool\.drv|wsock32|ws2_32|msvcrt|ole32|oleaut32|version|shlwapi|imm32)(\.dll)?$'
imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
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
exit $status
