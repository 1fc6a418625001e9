#pragma once
// Windows code page 1252 as the system converts it to Unicode, for the tests
// of the outputs that turn the report's ANSI texts into Unicode.

#include <cstdint>
#include <string>

namespace corvane {

// The Unicode character of a byte. The five bytes the code page leaves
// undefined (81, 8D, 8F, 90, 9D) become the control characters of the same
// number, as the system's conversion makes them.
inline char16_t Cp1252Character(uint8_t byte) {
  static constexpr char16_t kFrom80To9F[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
  };
  return byte >= 0x80 && byte <= 0x9F ? kFrom80To9F[byte - 0x80] : char16_t{byte};
}

inline std::u16string Cp1252ToUnicode(const std::string& text) {
  std::u16string unicode;
  for (char c : text) unicode += Cp1252Character(static_cast<uint8_t>(c));
  return unicode;
}

}  // namespace corvane
