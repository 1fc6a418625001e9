#include "resources/run_length.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace corvane {
namespace {

constexpr int kMaxCount = 255;
// Escape values 0, 1 and 2 mean end of line, end of bitmap and delta, so a literal
// stretch holds at least three pixels.
constexpr int kMinLiteral = 3;
constexpr uint8_t kEscape = 0;
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfBitmap = 1;

struct Step {
  int count = 0;
  bool literal = false;
};

// How many pixels from `at` one run can spell: a run repeats one index at 8 bits and
// alternates two indices at 4 bits, so a pixel must equal the one `period` before it.
int RunLength(const uint8_t* row, int width, int at, int period) {
  int length = std::min(period, width - at);
  while (at + length < width && length < kMaxCount &&
         row[at + length] == row[at + length - period])
    ++length;
  return length;
}

// Bytes of a literal's indices, padded to a whole word.
int LiteralBytes(int count, int bitsPerPixel) {
  const int bytes = bitsPerPixel == 8 ? count : (count + 1) / 2;
  return bytes + bytes % 2;
}

// The cheapest way to spell the rest of the row from every position, chosen from the
// right end backwards. Of equally cheap steps the longest wins, a run before a literal.
std::vector<Step> ShortestSteps(const uint8_t* row, int width, int bitsPerPixel) {
  const int period = bitsPerPixel == 8 ? 1 : 2;
  std::vector<int> cost(width + 1, 0);
  std::vector<Step> best(width);
  for (int at = width - 1; at >= 0; --at) {
    int cheapest = INT_MAX;
    const int run = RunLength(row, width, at, period);
    for (int count = run; count >= 1; --count) {
      const int total = 2 + cost[at + count];
      if (total < cheapest) {
        cheapest = total;
        best[at] = {count, false};
      }
    }
    const int longest = std::min(kMaxCount, width - at);
    for (int count = longest; count >= kMinLiteral; --count) {
      const int total = 2 + LiteralBytes(count, bitsPerPixel) + cost[at + count];
      if (total < cheapest) {
        cheapest = total;
        best[at] = {count, true};
      }
    }
    cost[at] = cheapest;
  }
  std::vector<Step> steps;
  for (int at = 0; at < width; at += best[at].count) steps.push_back(best[at]);
  return steps;
}

uint8_t Pair(uint8_t first, uint8_t second) { return static_cast<uint8_t>(first << 4 | second); }

void WriteRun(ByteWriter& out, const uint8_t* pixels, int count, int bitsPerPixel) {
  out.U8(count);
  if (bitsPerPixel == 8)
    out.U8(pixels[0]);
  else
    out.U8(Pair(pixels[0], count > 1 ? pixels[1] : 0));
}

void WriteLiteral(ByteWriter& out, const uint8_t* pixels, int count, int bitsPerPixel) {
  out.U8(kEscape);
  out.U8(count);
  const size_t start = out.Size();
  if (bitsPerPixel == 8) {
    for (int i = 0; i < count; ++i) out.U8(pixels[i]);
  } else {
    for (int i = 0; i < count; i += 2) out.U8(Pair(pixels[i], i + 1 < count ? pixels[i + 1] : 0));
  }
  if ((out.Size() - start) % 2 != 0) out.U8(0);
}

}  // namespace

Bytes RunLengthEncode(const IndexedImage& image, int bitsPerPixel) {
  if ((bitsPerPixel != 8 && bitsPerPixel != 4) ||
      image.palette.size() > (1u << bitsPerPixel) ||
      image.indices.size() != static_cast<size_t>(image.width) * image.height)
    throw std::invalid_argument("image does not fit run-length storage");
  ByteWriter out;
  for (int y = image.height - 1; y >= 0; --y) {
    const uint8_t* row = image.indices.data() + static_cast<size_t>(y) * image.width;
    int at = 0;
    for (const Step& step : ShortestSteps(row, image.width, bitsPerPixel)) {
      if (step.literal)
        WriteLiteral(out, row + at, step.count, bitsPerPixel);
      else
        WriteRun(out, row + at, step.count, bitsPerPixel);
      at += step.count;
    }
    out.U8(kEscape);
    out.U8(y > 0 ? kEndOfLine : kEndOfBitmap);
  }
  return out.Take();
}

}  // namespace corvane
