#!/usr/bin/env bash
# Runs on machine states Wine cannot be set up to give, made by replacing one
# system call inside the running program (tests/gui/tools/gui_hook.cpp):
# - "RegisteredOwner" claims a size no process can hold, so reading it throws
#   in the middle of the environment section: that section's lines keep their
#   texts, the later sections still run, and the run still ends with the
#   splash hidden, the window enabled and the page shown;
# - the version record carries platform id 3 and version 9.9: the platform and
#   edition lines keep what the run before wrote; the version and service-pack
#   lines are written.
set -u
source "$(dirname "$0")/lib.sh"

# hook ROUTINE: puts one of gui_hook's replacements into the running program.
hook() {
  wine "$GUI_INJECT" "$GUI_HOOK" "$1" >/dev/null 2>&1 || gui_fail "could not hook $1"
}

field() { gui_field "$report" "$1" "$2"; }

gui_start win2k
hook HookHugeRegistryValue
gui_run
report=$(gui_report)
expect_eq "splash after the failed section" 0 "$(gui_probe visible TSplashForm)"
expect_eq "main window after the failed section" 1 "$(gui_probe enabled TSysForm)"
expect_eq "page after the failed section" TScrollBox "$(gui_child_at banner)"
# written SECTION CAPTION: the line holds more than the placeholder.
written() {
  [ "$(field "$1" "$2")" != "-" ] || expect_eq "$2 written" "a text" "-"
}

written "Operating System" "Version:"       # the section before
for line in "Windows Path:" "Company:" "Register Name:" "Serial:"; do
  expect_eq "$line of the section that threw" "-" "$(field "Operating System" "$line")"
done
written "Operating System" "Active Time:"   # the sections after
written "BIOS" "Description:"
written "Devices" "Wave Out:"
platform=$(field "Operating System" "Platform:")
edition=$(field "Operating System" "Description:")
expect_eq "platform of the first run" "Windows NT" "$platform"
expect_eq "edition of the first run" "Windows 2000" "$edition"

hook HookUnknownPlatform
gui_run
report=$(gui_report)
expect_eq "platform with platform id 3" "$platform" "$(field "Operating System" "Platform:")"
expect_eq "edition with platform id 3" "$edition" "$(field "Operating System" "Description:")"
expect_eq "version with platform id 3" "9.9" "$(field "Operating System" "Version:")"
expect_eq "service pack with platform id 3" "Service Pack 4" "$(field "Operating System" "CSD:")"
gui_finish
