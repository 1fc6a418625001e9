#pragma once
// The window's skin: a framed body on a grey surround that the window cuts away.
// Coordinates are skin pixels; the window places the skin at its origin.

#include "resources/geometry.h"
#include "resources/raster.h"

namespace corvane {

inline constexpr int kSkinWidth = 554;
inline constexpr int kSkinHeight = 414;

// The surround; the window takes its key colour from pixel (0, 0).
inline constexpr Rgb kSkinSurround{192, 192, 192};
inline constexpr Rgb kPageBlue{52, 105, 165};
inline constexpr Rgb kColumnBlack{0, 0, 0};

// Every body pixel differs from the surround by at least this much in some channel, so
// that neither the key tolerance nor a 5-bit-per-channel screen merges the two.
inline constexpr int kSurroundClearance = 8;

// The main body, and the two tabs below it that carry the footer panels.
inline constexpr Box kSkinMainBody{0, 3, 554, 392};
inline constexpr Box kSkinLeftTab{150, 370, 323, 414};
inline constexpr Box kSkinRightTab{355, 370, 484, 414};

// Inside the frame: the red title strip across the top, then the black column on the
// left and the page blue to its right, split by a grooved divider.
inline constexpr double kTitleStripBottom = 30;
inline constexpr double kColumnRight = 116;
inline constexpr double kBlueLeft = 119;

// The report page sits in a shallow well of the blue area.
inline constexpr Box kPageWell{122, 31, 536, 378};

// Signed distance to the body's outline: negative inside.
double SkinBodyDistance(Point p);

// A pixel belongs to the body when its centre lies inside the outline.
bool IsSkinBody(int x, int y);

Image DrawSkin();

}  // namespace corvane
