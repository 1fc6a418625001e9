/*
 * Supplies the real clocks for the clock-rate measurement from the system's performance counter,
 * its millisecond tick count and the processor's RDTSC instruction, hands them out as one shared
 * instance, and reads the user's decimal separator for the speed line.
 */
#include <windows.h>
#include <x86intrin.h>

#include "probes/cpu/clock_rate.h"
#include "probes/cpu/cpuid.h"

namespace corvane {
namespace {

constexpr int kLocaleTextSize = 8;  // LOCALE_SDECIMAL allows up to four characters

class Win32TimeSources : public TimeSources {
 public:
  std::optional<int64_t> PerformanceFrequency() override {
    LARGE_INTEGER frequency;
    if (!QueryPerformanceFrequency(&frequency)) return std::nullopt;
    return frequency.QuadPart;
  }

  int64_t PerformanceCounter() override {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
  }

  uint32_t TickCount() override { return GetTickCount(); }

  uint64_t ReadTimeStampCounter() override { return __rdtsc(); }
};

}  // namespace

TimeSources& NativeTimeSources() {
  // One function-local static, created on first use and shared by every caller of
  // NativeTimeSources.
  static Win32TimeSources sources;
  return sources;
}

int64_t GetTimeStamp(const TCPUID* probe) {
  if (!probe) return 0;
  return GetTimeStamp(probe->FeatureFlags, NativeTimeSources());
}

char UserDecimalSeparator() {
  char text[kLocaleTextSize] = {};
  // An empty separator falls back to '.' as a failed call does, so callers never receive a zero
  // character.
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, kLocaleTextSize) == 0 || !text[0])
    return '.';
  return text[0];
}

}  // namespace corvane
