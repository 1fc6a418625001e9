#pragma once
// How far the mouse cursor's image reaches below its hot spot, read from the
// cursor's mask: a balloon that goes below the cursor starts there.

#include <cstdint>
#include <functional>

namespace corvane {

// The colour (0x00BBGGRR) of the mask's pixel at (x, y); any other value for a
// pixel the mask does not have.
using MaskPixel = std::function<uint32_t(int32_t x, int32_t y)>;

// The lowest row of the 32 x 32 AND mask with a black pixel, less the hot
// spot's y; failing that, the lowest row of a monochrome cursor's XOR half
// (rows 32 to 63) with a white pixel, less the hot spot's y and 32; failing
// both, 32.
int32_t CursorBottom(const MaskPixel& pixel, int32_t hotSpotY);

}  // namespace corvane
