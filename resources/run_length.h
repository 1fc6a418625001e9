#pragma once
// Run-length pixel data of palette bitmaps (BI_RLE8 and BI_RLE4).
//
// Rows go bottom-up. A row is a series of runs (a count and the index, or for 4 bits
// the two indices that alternate) and literal stretches (escape 0, the count, the
// indices, padded to a whole 16-bit word); every row but the last ends with the
// end-of-line mark and the last with the end-of-bitmap mark. Every pixel is written
// out (no delta jumps), so no loader has to decide what skipped pixels hold.

#include "resources/byte_writer.h"
#include "resources/raster.h"

namespace corvane {

// Each row takes the shortest series of runs and literals that spells it. The palette
// must have at most 256 colours for 8 bits and at most 16 for 4 bits.
Bytes RunLengthEncode(const IndexedImage& image, int bitsPerPixel);

}  // namespace corvane
