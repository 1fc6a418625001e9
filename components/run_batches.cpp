/*
 * Collects runs into a store the grower provides and hands them to the taker in batches, together
 * with their bounds. After each hand-on the count and bounds reset, while the store and its
 * capacity stay.
 */
#include "components/run_batches.h"

#include <algorithm>
#include <utility>

namespace corvane {

RunBatcher::RunBatcher(GrowStore grow, TakeBatch take)
    : grow_(std::move(grow)), take_(std::move(take)) {
  store_ = grow_(kRunStoreStep);
  capacity_ = kRunStoreStep;
}

void RunBatcher::Add(const RunRect& run) {
  if (count_ == capacity_) {
    // The grower may move the store, so its new address replaces the old one.
    store_ = grow_(capacity_ + kRunStoreStep);
    capacity_ += kRunStoreStep;
  }
  store_[count_] = run;
  bounds_.left = std::min(bounds_.left, run.left);
  bounds_.top = std::min(bounds_.top, run.top);
  bounds_.right = std::max(bounds_.right, run.right);
  bounds_.bottom = std::max(bounds_.bottom, run.bottom);
  ++count_;
  if (count_ == kRunBatchSize) Flush();
}

void RunBatcher::Flush() {
  take_(RunBatch{store_, count_, capacity_, bounds_});
  count_ = 0;
  bounds_ = kEmptyBounds;
}

}  // namespace corvane
