#pragma once
// The program's ANSI texts as Unicode, for the report files that write Unicode.

#include <string>

namespace corvane {

// The text through the system's conversion of its ANSI code page. Should the
// system refuse it, each byte stands for the character of its own number, so
// that the text stays whole. Win32 only.
std::u16string SystemAnsiToUnicode(const std::string& text);

}  // namespace corvane
