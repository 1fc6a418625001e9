/*
 * Implements TGlobalBlock: the block is unlocked before every free, resize and hand-over, and
 * counted while it is owned.
 */
#include "framework/GlobalBlock.h"

#include "framework/GdiOwners.h"

namespace corvane {

TGlobalBlock::~TGlobalBlock() {
  if (!block_) return;
  Unlock();
  GlobalFree(block_);
  live_count::GlobalBlock(-1);
}

void* TGlobalBlock::Resize(size_t bytes) {
  // A movable block is unlocked first so the system may move it while resizing.
  Unlock();
  if (!block_) {
    block_ = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block_) return nullptr;
    live_count::GlobalBlock(+1);
  } else if (HGLOBAL grown = GlobalReAlloc(block_, bytes, GMEM_MOVEABLE)) {
    block_ = grown;
  } else {
    return nullptr;
  }
  void* data = GlobalLock(block_);
  // Records whether the lock succeeded, so Unlock only undoes a lock that was taken.
  locked_ = data != nullptr;
  return data;
}

HGLOBAL TGlobalBlock::HandOver() {
  Unlock();
  HGLOBAL block = block_;
  if (block_) live_count::GlobalBlock(-1);
  block_ = nullptr;
  return block;
}

void TGlobalBlock::Unlock() {
  if (!locked_) return;
  GlobalUnlock(block_);
  locked_ = false;
}

}  // namespace corvane
