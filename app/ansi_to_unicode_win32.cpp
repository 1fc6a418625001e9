/*
 * Converts ANSI text to UTF-16 with the system code page. When the conversion cannot be used, it
 * falls back to a byte-for-byte widening, so the result always holds as many characters as the
 * system gave or as there were bytes.
 */
#include <windows.h>

#include <climits>

#include "app/ansi_to_unicode.h"

namespace corvane {
namespace {

// Each byte's unsigned value becomes one UTF-16 unit: 0xE9 gives U+00E9, never a negative char.
std::u16string ByteByByte(const std::string& text) {
  std::u16string unicode;
  for (char c : text) unicode += static_cast<char16_t>(static_cast<unsigned char>(c));
  return unicode;
}

}  // namespace

std::u16string SystemAnsiToUnicode(const std::string& text) {
  if (text.empty()) return std::u16string();
  // MultiByteToWideChar takes an int length, so a longer text goes straight to the fallback.
  if (text.size() > INT_MAX) return ByteByByte(text);
  const int size = static_cast<int>(text.size());
  // A null buffer asks only for the number of UTF-16 units; the second call fills a string of
  // exactly that size.
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  if (length <= 0) return ByteByByte(text);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  if (MultiByteToWideChar(CP_ACP, 0, text.data(), size, &wide[0], length) != length)
    return ByteByByte(text);
  // wchar_t is 16 bits on Windows, so each unit copies across to one char16_t unchanged.
  return std::u16string(wide.begin(), wide.end());
}

}  // namespace corvane
