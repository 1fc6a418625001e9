#include "framework/Clipboard.h"

#include <cstring>

#include "framework/GlobalBlock.h"

namespace corvane {

bool SetClipboardText(HWND owner, const std::string& text) {
  TGlobalBlock memory;
  void* data = memory.Resize(text.size() + 1);
  if (!data) return false;
  std::memcpy(data, text.c_str(), text.size() + 1);
  memory.Unlock();
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  // On success the clipboard owns the memory; otherwise it is still ours to free.
  const bool placed = SetClipboardData(CF_TEXT, memory.Get()) != nullptr;
  if (placed) memory.HandOver();
  CloseClipboard();
  return placed;
}

}  // namespace corvane
