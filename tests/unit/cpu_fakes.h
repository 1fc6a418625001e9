#pragma once
// A processor and a set of clocks that the processor probe's tests control.

#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "probes/cpu/clock_rate.h"
#include "probes/cpu/cpuid.h"

namespace corvane {

class FakeProcessor : public CpuidAccess {
 public:
  static constexpr uint32_t kStartFlags = 0x00000246;  // ZF, PF, IF and the fixed bit 1

  explicit FakeProcessor(bool hasCpuid = true) : hasCpuid_(hasCpuid) {}

  void SetLeaf(uint32_t leaf, CpuidRegisters registers) { leaves_[leaf] = registers; }

  // Leaf 0 with these twelve bytes: EBX, EDX, ECX, least significant byte first.
  void SetVendorBytes(const char (&bytes)[13]) {
    CpuidRegisters leaf0;
    std::memcpy(&leaf0.ebx, bytes, 4);
    std::memcpy(&leaf0.edx, bytes + 4, 4);
    std::memcpy(&leaf0.ecx, bytes + 8, 4);
    leaf0.eax = 1;
    SetLeaf(kVendorLeaf, leaf0);
  }

  void SetSignature(uint32_t signature, uint32_t featureFlags) {
    SetLeaf(kSignatureLeaf, {signature, 0x01020304, 0x05060708, featureFlags});
  }

  void SetExtendedFlags(uint32_t edx) { SetLeaf(kExtendedFeatureLeaf, {0, 0, 0, edx}); }

  // Leaves 0x80000002..4 holding text (padded with zero bytes), and 0x80000000 naming maxLeaf.
  void SetBrand(const std::string& text, uint32_t maxLeaf = kBrandLeafLast) {
    SetLeaf(kExtendedLeafCount, {maxLeaf, 0, 0, 0});
    char bytes[48] = {};
    std::memcpy(bytes, text.data(), text.size() < sizeof bytes ? text.size() : sizeof bytes);
    for (uint32_t i = 0; i < 3; ++i) {
      CpuidRegisters leaf;
      std::memcpy(&leaf, bytes + 16 * i, 16);
      SetLeaf(kBrandLeafFirst + i, leaf);
    }
  }

  CpuidRegisters Cpuid(uint32_t leaf) const override {
    ++calls_[leaf];
    const auto found = leaves_.find(leaf);
    return found == leaves_.end() ? CpuidRegisters{} : found->second;
  }

  uint32_t ReadFlags() const override { return flags_; }

  // Without CPUID the ID bit does not take the written value.
  uint32_t WriteFlagsAndReadBack(uint32_t flags) const override {
    flags_ = hasCpuid_ ? flags : (flags & ~kEflagsIdBit) | (flags_ & kEflagsIdBit);
    return flags_;
  }

  int Calls(uint32_t leaf) const {
    const auto found = calls_.find(leaf);
    return found == calls_.end() ? 0 : found->second;
  }
  int TotalCalls() const {
    int total = 0;
    for (const auto& entry : calls_) total += entry.second;
    return total;
  }
  uint32_t Flags() const { return flags_; }

 private:
  bool hasCpuid_;
  std::map<uint32_t, CpuidRegisters> leaves_;
  mutable std::map<uint32_t, int> calls_;
  mutable uint32_t flags_ = kStartFlags;
};

// Clocks on one simulated time line, in microseconds. Every poll of the performance counter or
// the tick count first lets pollMicroseconds pass; reading the time-stamp counter takes no time,
// unless the thread is sent away (another program runs) just before or just after a read.
class FakeClocks : public TimeSources {
 public:
  std::optional<int64_t> frequency = 1000000;  // performance-counter ticks per second
  int64_t pollMicroseconds = 100;
  uint32_t tickBase = 5000;    // tick count at time 0
  uint32_t tickStep = 1;       // milliseconds between changes of the tick count
  int64_t timeStampHz = 0;     // time-stamp ticks per second; a multiple of 1000
  uint64_t timeStampBase = 0;  // time-stamp counter at time 0
  // Microseconds away just before, or just after, the time-stamp read of a number (from 1).
  std::map<int, int64_t> awayBeforeTimeStampRead;
  std::map<int, int64_t> awayAfterTimeStampRead;

  std::optional<int64_t> PerformanceFrequency() override { return frequency; }

  int64_t PerformanceCounter() override {
    now_ += pollMicroseconds;
    return now_ * frequency.value_or(0) / 1000000;
  }

  uint32_t TickCount() override {
    now_ += pollMicroseconds;
    const uint32_t elapsed = static_cast<uint32_t>(now_ / 1000);
    return tickBase + elapsed / tickStep * tickStep;
  }

  uint64_t ReadTimeStampCounter() override {
    ++timeStampReads_;
    now_ += Away(awayBeforeTimeStampRead);
    const uint64_t timeStamp =
        timeStampBase + static_cast<uint64_t>(now_ * (timeStampHz / 1000) / 1000);
    now_ += Away(awayAfterTimeStampRead);
    return timeStamp;
  }

  int TimeStampReads() const { return timeStampReads_; }

 private:
  int64_t Away(const std::map<int, int64_t>& away) const {
    const auto found = away.find(timeStampReads_);
    return found == away.end() ? 0 : found->second;
  }

  int64_t now_ = 0;
  int timeStampReads_ = 0;
};

}  // namespace corvane
