// Native reference for the clock-rate measurement: time-stamp ticks per second of
// CLOCK_MONOTONIC, over an interval given in seconds (default 1). Prints a whole number.
#include <time.h>
#include <x86intrin.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kSamples = 200;  // tries for a tightly bracketed clock reading

struct Pair {
  double seconds;
  double ticks;  // the time stamp taken halfway through the clock read
};

double Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The clock reading whose surrounding time stamps lie closest together.
Pair ReadPair() {
  Pair best{0, 0};
  uint64_t narrowest = UINT64_MAX;
  for (int i = 0; i < kSamples; ++i) {
    const uint64_t before = __rdtsc();
    const double seconds = Now();
    const uint64_t after = __rdtsc();
    if (after - before < narrowest) {
      narrowest = after - before;
      best = {seconds, static_cast<double>(before) + static_cast<double>(after - before) / 2};
    }
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  const double interval = argc > 1 ? std::atof(argv[1]) : 1.0;
  if (interval <= 0) {
    std::fprintf(stderr, "usage: %s [seconds]\n", argv[0]);
    return 2;
  }
  const Pair start = ReadPair();
  const timespec wait{static_cast<time_t>(interval),
                      static_cast<long>((interval - static_cast<time_t>(interval)) * 1e9)};
  nanosleep(&wait, nullptr);
  const Pair end = ReadPair();
  std::printf("%.0f\n", (end.ticks - start.ticks) / (end.seconds - start.seconds));
  return 0;
}
