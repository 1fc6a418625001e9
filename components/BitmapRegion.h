#pragma once
// A window region made of a bitmap's opaque pixels: the bitmap is copied once
// into 32-bit pixels in memory, its runs are read from there, and the region
// is made from batches of them.

#include <windows.h>

#include <cstdint>

#include "framework/Bitmap.h"
#include "framework/GdiOwners.h"

namespace corvane {

// The region of every pixel of the bitmap whose colour lies outside the key
// range of color +- tolerance, in bitmap coordinates. None without a bitmap or
// when its 32-bit copy cannot be made. Throws
// EAssertionFailed when the rectangle store cannot be locked or a batch gives
// no region; every handle and the store are released on the way out.
TOwnedRegion BuildBitmapRegion(TBitmap* bitmap, TColor color, int32_t tolerance);

// The call that makes a region from a batch (ExtCreateRegion). Tests put one
// that fails in its place; returns the call it replaces.
using TRegionFromRects = HRGN(WINAPI*)(const XFORM* transform, DWORD bytes, const RGNDATA* data);
TRegionFromRects SetRegionFromRects(TRegionFromRects call);

}  // namespace corvane
