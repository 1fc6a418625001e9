#pragma once
// A JSON document as plain ASCII text. The document's strings are in the
// program's ANSI code page; every character beyond ASCII is written as a \u
// escape of its Unicode character, so that the file reads the same whatever
// the code page of the machine that reads it, and is valid UTF-8.

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace corvane {

// Text in the program's ANSI code page as UTF-16: on Windows the system's
// own conversion of its ANSI code page.
using AnsiToUnicode = std::function<std::u16string(const std::string&)>;

// UTF-8 of UTF-16 text; a surrogate without its pair becomes U+FFFD.
std::string Utf8OfUtf16(const std::u16string& text);

// The document indented by two blanks a level, each line ending in CR LF. In
// its strings quotes, backslashes, the control characters (DEL as well) and
// every character beyond ASCII are escaped.
std::string AsciiJsonText(const nlohmann::ordered_json& document, const AnsiToUnicode& toUnicode);

}  // namespace corvane
