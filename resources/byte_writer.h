#pragma once
// Little-endian file building for the bitmap, icon and cursor encoders.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace corvane {

using Bytes = std::vector<uint8_t>;

class ByteWriter {
 public:
  void U8(uint32_t value) { bytes_.push_back(static_cast<uint8_t>(value)); }
  void U16(uint32_t value) {
    U8(value);
    U8(value >> 8);
  }
  void U32(uint32_t value) {
    U16(value);
    U16(value >> 16);
  }
  void Append(const Bytes& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
  // Zero bytes up to the next multiple of four from `rowStart`.
  void PadRow(size_t rowStart) {
    while ((bytes_.size() - rowStart) % 4 != 0) U8(0);
  }
  size_t Size() const { return bytes_.size(); }
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

}  // namespace corvane
