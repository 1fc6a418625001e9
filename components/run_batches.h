#pragma once
// Gathers runs into the batches a window region is made from. The store
// grows by 100 rectangles whenever it is full; a batch is handed on when it
// holds exactly 2000 rectangles, and once more at the end whatever it holds.
// The store keeps its size after a batch, so it never grows beyond 2000.

#include <cstdint>
#include <functional>

#include "components/skin_runs.h"

namespace corvane {

inline constexpr int kRunStoreStep = 100;
inline constexpr int kRunBatchSize = 2000;
// The bounding rectangle of an empty batch: (MAXLONG, MAXLONG, 0, 0).
inline constexpr int32_t kNoBound = 2147483647;
inline constexpr RunRect kEmptyBounds = {kNoBound, kNoBound, 0, 0};

struct RunBatch {
  const RunRect* rects;  // count of them
  int count;
  int capacity;  // rectangles the store has room for
  RunRect bounds;
};

class RunBatcher {
 public:
  // Gives room for `capacity` rectangles, keeping those already stored, and
  // returns where they are; it may throw when it cannot.
  using GrowStore = std::function<RunRect*(int capacity)>;
  using TakeBatch = std::function<void(const RunBatch& batch)>;

  // Asks for the first 100 rectangles at once.
  RunBatcher(GrowStore grow, TakeBatch take);

  void Add(const RunRect& run);
  // Hands on the last batch, empty or not.
  void Finish() { Flush(); }

 private:
  void Flush();

  GrowStore grow_;
  TakeBatch take_;
  RunRect* store_ = nullptr;  // not owned: the grower's memory
  int capacity_ = 0;
  int count_ = 0;
  RunRect bounds_ = kEmptyBounds;
};

}  // namespace corvane
