#pragma once
// Puts plain text on the clipboard.

#include <windows.h>

#include <string>

namespace corvane {

// Replaces the clipboard's contents with text (CF_TEXT); false when the
// clipboard could not be opened or the memory not allocated.
bool SetClipboardText(HWND owner, const std::string& text);

}  // namespace corvane
