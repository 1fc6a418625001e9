#!/usr/bin/env bash
# "Get Info" under one Windows personality: the page fills, the edition lines
# name the personality, and fields whose probes are not part of the run yet stay "-".
#   collection_run.sh PERSONALITY
set -u
source "$(dirname "$0")/lib.sh"
personality=$1

case "$personality" in
  win95) platform="Windows 95" edition="Windows 95" version="4.0" csd="" ;;
  win98) platform="Windows 95" edition="Windows 98 SE" version="4.10" csd="" ;;
  winme) platform="Windows 95" edition="Windows Millennium Edition" version="4.90" csd="" ;;
  nt40) platform="Windows NT" edition="Windows NT (with 95 look)" version="4.0" csd="Service Pack 6a" ;;
  win2k) platform="Windows NT" edition="Windows 2000" version="5.0" csd="Service Pack 4" ;;
  *) gui_fail "unknown personality $personality" ;;
esac

gui_start "$personality"
before=$(gui_report)
expect_eq "edition before the run" "-" "$(gui_field "$before" "Operating System" "Description:")"
gui_screenshot "collection-run-$personality-before"

gui_click_get_info
gui_wait_for "the report page" \
  '[ "$(gui_field "$(gui_report)" "Operating System" "Version:")" != "-" ]' 30
after=$(gui_report)
gui_screenshot "collection-run-$personality-after"

expect_eq "platform" "$platform" "$(gui_field "$after" "Operating System" "Platform:")"
expect_eq "edition" "$edition" "$(gui_field "$after" "Operating System" "Description:")"
expect_eq "version" "$version" "$(gui_field "$after" "Operating System" "Version:")"
if [ -n "$csd" ]; then
  expect_eq "service pack" "$csd" "$(gui_field "$after" "Operating System" "CSD:")"
fi
expect_eq "splash hidden after the run" "0" "$(gui_probe visible TSplashForm)"
gui_finish
