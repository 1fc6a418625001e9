#include "report/ascii_json.h"

#include <nlohmann/json.hpp>

namespace corvane {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr int kIndent = 2;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void AppendUtf8(std::string& text, char32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (code >> 18));
    text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// Every string of the document, in place, from ANSI to UTF-8. The keys are
// the format's own names, in ASCII.
void ConvertStrings(nlohmann::ordered_json& value, const AnsiToUnicode& toUnicode) {
  if (value.is_string()) {
    value = Utf8OfUtf16(toUnicode(value.get_ref<const std::string&>()));
  } else if (value.is_structured()) {
    for (auto& item : value) ConvertStrings(item, toUnicode);
  }
}

// The library writes DEL as it is (JSON does not ask for its escape) and
// ends lines with LF alone. Both can only stand where this changes nothing
// but their form: DEL inside a string, LF between values.
std::string WithDelEscapedAndCrLf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\x7f') {
      out += "\\u007f";
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string Utf8OfUtf16(const std::u16string& text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (IsHighSurrogate(code) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
      code = kReplacement;
    }
    AppendUtf8(utf8, code);
  }
  return utf8;
}

std::string AsciiJsonText(const nlohmann::ordered_json& document, const AnsiToUnicode& toUnicode) {
  nlohmann::ordered_json unicode = document;
  ConvertStrings(unicode, toUnicode);
  const bool ensureAscii = true;
  return WithDelEscapedAndCrLf(unicode.dump(kIndent, ' ', ensureAscii) + "\n");
}

}  // namespace corvane
