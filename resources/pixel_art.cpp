/*
 * Reads character-grid pictures into legend positions, rejecting rows that differ in length from
 * the first and characters absent from the legend.
 */
#include "resources/pixel_art.h"

#include <cstring>
#include <stdexcept>
#include <string>

namespace corvane {

PixelArt ReadPixelArt(const char* const* rows, size_t count, const char* legend) {
  PixelArt art;
  art.height = static_cast<int>(count);
  art.width = count == 0 ? 0 : static_cast<int>(std::strlen(rows[0]));
  for (size_t i = 0; i < count; ++i) {
    const char* row = rows[i];
    if (static_cast<int>(std::strlen(row)) != art.width)
      throw std::invalid_argument(std::string("pixel row of another length: ") + row);
    for (const char* c = row; *c != '\0'; ++c) {
      const char* found = std::strchr(legend, *c);
      if (found == nullptr) throw std::invalid_argument(std::string("pixel not in legend: ") + row);
      // The first matching legend character wins, so with legend ".0" a '0' gives 1.
      art.values.push_back(static_cast<int>(found - legend));
    }
  }
  return art;
}

}  // namespace corvane
