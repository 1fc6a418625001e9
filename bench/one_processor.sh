# shellcheck shell=bash
# Sourced first by the benchmarks whose figure is a ratio of Wine programs.
# Runs the benchmark again, with everything it starts (Xvfb, the wineserver,
# the programs), on one processor. Under Wine every window, registry or
# drawing call of a program is a round trip to the wineserver or to the X
# server; on Windows it is a call into the system. On a virtual machine, a
# round trip between two processors waits for the other one to wake, and can
# cost tenfold the call itself, by chance of where each process last ran. On
# one processor, the programs pay for their calls and not for that wake-up,
# and the figures repeat. Both sides of every ratio run alike.
#   CORVANE_BENCH_PROCESSORS=all bench/NAME   runs on every processor instead.
if [ "${CORVANE_BENCH_PROCESSORS:-one}" = one ] && [ -z "${CORVANE_BENCH_ON_ONE_PROCESSOR:-}" ] &&
   command -v taskset >/dev/null; then
  # The first processor this shell may run on.
  corvane_bench_processor=$(taskset -cp $$ | sed 's/.*: *//; s/[^0-9].*//')
  export CORVANE_BENCH_ON_ONE_PROCESSOR=$corvane_bench_processor
  exec taskset -c "$corvane_bench_processor" "$0" "$@"
fi
if [ -n "${CORVANE_BENCH_ON_ONE_PROCESSOR:-}" ]; then
  echo "(on processor ${CORVANE_BENCH_ON_ONE_PROCESSOR} alone; CORVANE_BENCH_PROCESSORS=all runs on every processor)"
else
  echo "(on every processor)"
fi
