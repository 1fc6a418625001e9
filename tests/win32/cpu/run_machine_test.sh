#!/usr/bin/env bash
# Runs the processor test under Wine with the host's own view of the processor:
# vendor, flags, stepping and brand from /proc/cpuinfo, the count from nproc, and
# the time-stamp rate measured natively just before.
#   run_machine_test.sh TEST.exe TSC_REFERENCE
set -eu
exe=$1
reference=$2
[ -x "$reference" ] || { echo "native reference not built: $reference" >&2; exit 1; }

cpuinfo_field() {
  sed -n "s/^$1[[:space:]]*: *//p" /proc/cpuinfo | head -n 1 | sed 's/[[:space:]]*$//'
}

export CORVANE_CPU_VENDOR=$(cpuinfo_field vendor_id)
export CORVANE_CPU_FLAGS=$(cpuinfo_field flags)
export CORVANE_CPU_STEPPING=$(cpuinfo_field stepping)
export CORVANE_CPU_MODEL_NAME=$(cpuinfo_field 'model name')
export CORVANE_CPU_COUNT=$(nproc)
export CORVANE_CPU_TSC_HZ=$("$reference" 1)
exec wine "$exe"
