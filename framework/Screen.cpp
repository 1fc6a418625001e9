/*
 * Maps cursor numbers to cursor handles. A lookup first checks the cursors the program registered,
 * then a fixed table that pairs standard numbers with system cursor names, and falls back to the
 * system arrow. Registering a null handle removes the entry. Screen() returns one function-local
 * static instance.
 */
#include "framework/Screen.h"

namespace corvane {
namespace {

struct StandardCursor {
  TCursor number;
  LPCSTR systemName;
};

const StandardCursor kStandardCursors[] = {
    {crDefault, IDC_ARROW},   {crArrow, IDC_ARROW},       {crCross, IDC_CROSS},
    {crIBeam, IDC_IBEAM},     {crSizeNESW, IDC_SIZENESW}, {crSizeNS, IDC_SIZENS},
    {crSizeNWSE, IDC_SIZENWSE}, {crSizeWE, IDC_SIZEWE},   {crUpArrow, IDC_UPARROW},
    {crHourGlass, IDC_WAIT},  {crNo, IDC_NO},             {crAppStart, IDC_APPSTARTING},
    {crHelp, IDC_HELP},       {crSizeAll, IDC_SIZEALL},
};

HCURSOR SystemCursor(LPCSTR name) { return LoadCursorA(nullptr, name); }

}  // namespace

HCURSOR TScreen::Cursor(TCursor number) const {
  // Registered entries are checked before the standard table, so registering a standard number
  // such as crCross replaces its system cursor.
  if (auto found = registered_.find(number); found != registered_.end()) return found->second;
  for (const StandardCursor& standard : kStandardCursors) {
    if (standard.number == number) return SystemCursor(standard.systemName);
  }
  // A number that is neither registered nor standard, such as 5, gets the arrow.
  return SystemCursor(IDC_ARROW);
}

void TScreen::RegisterCursor(TCursor number, HCURSOR shared) {
  if (shared) {
    registered_[number] = shared;
  } else {
    registered_.erase(number);
  }
}

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

}  // namespace corvane
