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
  HGLOBAL Get() const { return block_; }
  // Gives the unlocked block to a call that takes ownership of it (the
  // clipboard); holds nothing after.
  HGLOBAL HandOver();

 private:
  HGLOBAL block_ = nullptr;
  bool locked_ = false;
};

}  // namespace corvane
