# shellcheck shell=bash
# Sourced by the benchmarks: bench_build TREE/TARGET... builds the programs a
# benchmark runs (through scripts/build, the output in build/bench-build.log),
# once: bench/all builds those of every benchmark first, and a benchmark that
# runs itself again on one processor does not build again.
bench_build() {
  [ -n "${CORVANE_BENCH_BUILT:-}" ] && return 0
  local log="${CORVANE_BUILD_DIR:-$root/build}/bench-build.log"
  mkdir -p "$(dirname "$log")"
  echo "bench: building $*" >&2
  if ! "$root/scripts/build" "$@" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "bench: the build failed (full log: $log)" >&2
    exit 1
  fi
  export CORVANE_BENCH_BUILT=1
}
