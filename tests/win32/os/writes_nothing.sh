#!/usr/bin/env bash
# Runs the probes once in the harness's prefix and checks that the registry
# exports the same before and after: the probes write nothing.
#   writes_nothing.sh PROBES.exe
set -u
probes=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-writes-nothing.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The whole of HKEY_LOCAL_MACHINE, where every key the probes read lies.
# regedit writes UTF-16; the copy compared is UTF-8, so that a difference reads.
export_machine() {
  wine regedit /E "$(winepath -w "$1.utf16" 2>/dev/null)" HKEY_LOCAL_MACHINE >/dev/null 2>&1 &&
    iconv -f UTF-16LE -t UTF-8 "$1.utf16" >"$1" || {
    echo "exporting the registry failed"
    exit 1
  }
}

export_machine "$work/before.reg"
if ! wine "$probes" >"$work/probes.txt" 2>&1; then
  cat "$work/probes.txt"
  echo "the probes failed"
  exit 1
fi
export_machine "$work/after.reg"

if ! diff "$work/before.reg" "$work/after.reg"; then
  echo "FAILED: the registry changed while the probes ran"
  exit 1
fi
lines=$(grep -c . "$work/probes.txt")
[ "$lines" -gt 20 ] || { cat "$work/probes.txt"; echo "the probes printed too little"; exit 1; }
echo "the registry is unchanged after the probes ($lines lines shown)"
