// Repeats the one-second clock-rate measurement and prints each rate, one a line.
#include <cstdio>
#include <cstdlib>

#include "probes/cpu/clock_rate.h"
#include "probes/cpu/cpuid.h"

int main(int argc, char** argv) {
  const int repetitions = argc > 1 ? std::atoi(argv[1]) : 10;
  const corvane::TCPUID probe(corvane::NativeCpuid());
  corvane::ClockState state;
  corvane::ClockMeter meter(state, corvane::NativeTimeSources(), probe.FeatureFlags);
  for (int i = 0; i < repetitions; ++i) {
    std::printf("%lld\n", static_cast<long long>(meter.MeasureClockRate(1)));
    std::fflush(stdout);
  }
  return 0;
}
