#pragma once
// The hand-shaped pointers of the program's resources, registered in the
// screen's cursor table when the program starts.

#include "framework/Screen.h"

namespace corvane {

inline constexpr TCursor crHandPoint = 15000;  // a pointing hand, for links
inline constexpr TCursor crSmallHandPoint = 15001;
inline constexpr TCursor crGrabHand = 15002;
inline constexpr TCursor crGrabHandArrow = 15003;
inline constexpr TCursor crDragHand = 15004;

// Loads the five cursors from the program's own module; one that is missing
// leaves its number showing the arrow.
void RegisterLinkCursors();

}  // namespace corvane
