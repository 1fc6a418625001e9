#pragma once
// Owns a movable global memory block: unlocked and freed at the end of its
// scope, whatever path leaves it.

#include <windows.h>

#include <cstddef>

namespace corvane {

class TGlobalBlock {
 public:
  TGlobalBlock() = default;
  ~TGlobalBlock();
  TGlobalBlock(const TGlobalBlock&) = delete;
  TGlobalBlock& operator=(const TGlobalBlock&) = delete;

  // Allocates the block (GMEM_MOVEABLE) the first time, resizes it after that,
  // and locks it; nullptr when either step fails. A block that cannot grow
  // stays as it was, unlocked, and is still freed.
  void* Resize(size_t bytes);
  void Unlock();
  bool Allocated() const { return block_ != nullptr; }

 private:
  HGLOBAL block_ = nullptr;
  bool locked_ = false;
};

}  // namespace corvane
