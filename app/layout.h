#pragma once
// Small helpers for the window layouts: place a control, set a font, load a
// bitmap resource.

#include <string>

#include "framework/Bitmap.h"
#include "framework/Control.h"
#include "framework/WinControl.h"

namespace corvane {

// The page colour: RGB (52, 105, 165).
inline constexpr TColor kPageColor = 10840372;

// Creates a control owned by owner inside parent, named and placed.
template <class Control>
Control* Place(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top,
               int width, int height) {
  auto* control = new Control(owner);
  control->SetName(name);
  control->SetParent(parent);
  control->SetBounds(left, top, width, height);
  return control;
}

inline void SetFont(TFont& font, const char* name, int height, TColor color,
                    TFontStyles style = 0) {
  font.SetName(name);
  font.SetHeight(height);
  font.SetColor(color);
  font.SetStyle(style);
}

// Loads a bitmap of the program's resources; a missing one leaves the bitmap empty.
inline void LoadBitmapResource(TBitmap& bitmap, const char* name) {
  bitmap.LoadFromResourceName(GetModuleHandleA(nullptr), name);
}

}  // namespace corvane
