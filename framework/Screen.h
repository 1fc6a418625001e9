#pragma once
// The screen's cursor table: cursors by number, the framework's standard ones
// (numbers 0 and below) and those a program registers (above 0).

#include <windows.h>

#include <map>

namespace corvane {

using TCursor = int;

inline constexpr TCursor crDefault = 0;  // the window's own (class) cursor
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crUpArrow = -10;
inline constexpr TCursor crHourGlass = -11;
inline constexpr TCursor crNo = -18;
inline constexpr TCursor crAppStart = -19;
inline constexpr TCursor crHelp = -20;
inline constexpr TCursor crSizeAll = -22;

class TScreen {
 public:
  // The cursor of a number; an unknown number gives the arrow.
  HCURSOR Cursor(TCursor number) const;
  // Puts a cursor into the table under a number (nullptr takes it out). The
  // table holds shared cursors, as LoadCursor gives them: the system frees
  // those with their module, so the table never destroys one.
  void RegisterCursor(TCursor number, HCURSOR shared);

 private:
  std::map<TCursor, HCURSOR> registered_;  // not owned: shared cursors
};

// The one screen of the program.
TScreen& Screen();

}  // namespace corvane
