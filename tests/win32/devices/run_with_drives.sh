#!/usr/bin/env bash
# Maps drives of several kinds into the harness's prefix, tells the program what
# the host knows, then runs it under Wine.
#   run_with_drives.sh RESOLUTION_LINE COLOR_LINE PROGRAM [ARGS...]
# The drives the program expects to find (see devices_probes_test.cpp):
#   D: CD-ROM labelled DATA with serial 1A2B3C4D   E: network drive labelled SHARE
#   F: removable drive without medium              G: unlabelled hard disc
#   H: removable drive with a medium               R: RAM drive
set -u
source "$(dirname "$0")/../../../scripts/lib/wine.sh"
[ $# -ge 3 ] || { echo "usage: $0 RESOLUTION_LINE COLOR_LINE PROGRAM [ARGS...]" >&2; exit 2; }
resolution=$1
color=$2
shift 2

# Wine's mount manager learns the drives and their kinds when it starts, so the
# harness's wineserver is stopped and a new one starts after the changes.
wineserver -k
wineserver -w

drives=$WINEPREFIX/corvane-drives
mkdir -p "$drives/cdrom" "$drives/share" "$drives/disk" "$drives/floppy"
printf 'DATA' >"$drives/cdrom/.windows-label"
printf '1a2b3c4d' >"$drives/cdrom/.windows-serial"
printf 'SHARE\n' >"$drives/share/.windows-label"

map_drive() {
  ln -sfn "$2" "$WINEPREFIX/dosdevices/$1"
}
map_drive d: "$drives/cdrom"
map_drive e: "$drives/share"
map_drive f: "$drives/no-medium"  # a dangling link: the drive answers but has no volume
map_drive g: "$drives/disk"
map_drive h: "$drives/floppy"
map_drive r: "$drives/disk"
{
  printf '\n[Software\\\\Wine\\\\Drives] %s\n' "$(date +%s)"
  printf '"%s"="%s"\n' d: cdrom e: network f: floppy h: floppy r: ramdisk
} >>"$WINEPREFIX/system.reg"

# Wine answers a lookup of the host's own name with its interface addresses
# (loopback left out); without any, with what the resolver says.
host_addresses() {
  local addresses
  addresses=$(ip -4 -o addr show scope global 2>/dev/null | awk '{ sub(/\/.*/, "", $4); print $4 }')
  [ -n "$addresses" ] || addresses=$(getent ahostsv4 "$(hostname)" | awk '{ print $1 }' | sort -u)
  echo $addresses
}

export CORVANE_EXPECT_RESOLUTION=$resolution
export CORVANE_EXPECT_COLOR=$color
CORVANE_HOST_MEMTOTAL_KB=$(awk '/^MemTotal:/ { print $2 }' /proc/meminfo)
CORVANE_HOST_ADDRESSES=$(host_addresses)
export CORVANE_HOST_MEMTOTAL_KB CORVANE_HOST_ADDRESSES

wineserver -p || exit 1
wine "$@"
