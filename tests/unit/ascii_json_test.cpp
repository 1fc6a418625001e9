#include "report/ascii_json.h"

#include <gtest/gtest.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "code_page_1252.h"
#include "report/glpi_inventory.h"
#include "sample_reports.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;

std::string UnicodeEscape(char16_t unit) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unit));
  return escape;
}

// How JSON writes the character of one byte of code page 1252.
std::string ExpectedEscape(uint8_t byte) {
  switch (byte) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\f': return "\\f";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
  }
  if (byte < 0x20 || byte >= 0x7F) return UnicodeEscape(Cp1252Character(byte));
  return std::string(1, static_cast<char>(byte));
}

// The text of the one string in {"value": ...} as the writer wrote it.
std::string WrittenValue(const std::string& value, const AnsiToUnicode& toUnicode) {
  const std::string text = AsciiJsonText(Json{{"value", value}}, toUnicode);
  const std::string before = "{\r\n  \"value\": \"", after = "\"\r\n}\r\n";
  EXPECT_EQ(before, text.substr(0, before.size()));
  EXPECT_EQ(after, text.substr(text.size() - after.size()));
  return text.substr(before.size(), text.size() - before.size() - after.size());
}

TEST(AsciiJsonText, EscapesEveryByteExactly) {
  for (int byte = 0; byte < 256; ++byte) {
    SCOPED_TRACE(byte);
    const std::string value = "a" + std::string(1, static_cast<char>(byte)) + "b";
    EXPECT_EQ("a" + ExpectedEscape(static_cast<uint8_t>(byte)) + "b",
              WrittenValue(value, Cp1252ToUnicode));
  }
  // The escapes of code page 1252's characters as Unicode names them.
  EXPECT_EQ("\\u20ac\\u00e9\\u0178\\u00ff", WrittenValue("\x80\xe9\x9f\xff", Cp1252ToUnicode));
}

TEST(AsciiJsonText, WritesEveryValueWholeInPrintableAscii) {
  std::string allBytes;
  for (int byte = 0; byte < 256; ++byte) allBytes += static_cast<char>(byte);
  Report report = SampleNtReport();
  report.SetText(Field::Computer, allBytes);
  report.SetText(Field::Company, std::string(70000, 'C'));
  const std::string text = AsciiJsonText(GlpiInventory(report), Cp1252ToUnicode);

  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const bool lineEnd = (c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i - 1] == '\r');
    ASSERT_TRUE((c >= 0x20 && c < 0x7F) || lineEnd) << "byte " << int(c) << " at " << i;
  }
  const nlohmann::json parsed = nlohmann::json::parse(text);
  EXPECT_EQ(Utf8OfUtf16(Cp1252ToUnicode(allBytes)), parsed["content"]["hardware"]["name"]);
  EXPECT_EQ(std::string(70000, 'C'), parsed["content"]["hardware"]["wincompany"]);
}

// The conversion takes whole texts: a code page with two-byte characters
// gives one character for two bytes, and one beyond the first plane a
// surrogate pair.
TEST(AsciiJsonText, TakesTheConverterCharactersForWholeTexts) {
  const AnsiToUnicode twoByteCodePage = [](const std::string& text) {
    EXPECT_EQ("\x82\xa0\x82\xa2", text);
    return std::u16string{0x3042, 0x3044, 0xD83D, 0xDE00};
  };
  EXPECT_EQ("\\u3042\\u3044\\ud83d\\ude00", WrittenValue("\x82\xa0\x82\xa2", twoByteCodePage));
}

TEST(Utf8OfUtf16, ReplacesSurrogatesWithoutTheirPair) {
  const struct {
    std::u16string text;
    std::string utf8;
  } rows[] = {
      {u"A\u00e9\u20ac", "A\xc3\xa9\xe2\x82\xac"},
      {{0xD83D, 0xDE00}, "\xf0\x9f\x98\x80"},
      {{0xD83D, u'x'}, "\xef\xbf\xbdx"},
      {{u'x', 0xDE00}, "x\xef\xbf\xbd"},
      {{0xD83D}, "\xef\xbf\xbd"},
      {{0xDE00, 0xD83D}, "\xef\xbf\xbd\xef\xbf\xbd"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.utf8);
    EXPECT_EQ(row.utf8, Utf8OfUtf16(row.text));
  }
}

}  // namespace
}  // namespace corvane
