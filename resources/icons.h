#pragma once
// The program icon and the hand cursors, as .ico and .cur file bytes.

#include "resources/byte_writer.h"

namespace corvane {

// 32 x 32 and 16 x 16 pictures, 16 colours.
Bytes MakeMainIcon();

// Black-and-white 32 x 32 cursors.
Bytes MakeHandPointCursor();       // pointing hand, hot spot at the fingertip
Bytes MakeSmallHandPointCursor();  // the same, smaller
Bytes MakeGrabHandCursor();        // open hand
Bytes MakeGrabHandArrowCursor();   // open hand with an arrow
Bytes MakeDragHandCursor();        // closed hand

}  // namespace corvane
