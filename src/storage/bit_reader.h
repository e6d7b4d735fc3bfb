// Reads fields most significant bit first from a byte span. Past the end of the data the
// stream reads as zero bits, without limit: the decoder stops on its announced length,
// not on the end of its input. At least 16 bits are always ready to peek.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace orv::lh5 {

class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> data) : data(data) { Refill(); }

  // The next 16 bits, the first of them in bit 15.
  std::uint32_t Peek16() const { return static_cast<std::uint32_t>(buffer >> 48); }

  void Skip(int n) {
    buffer <<= n;
    available -= n;
    if (available < 16) Refill();
  }

  // Reads an n-bit field (n <= 16).
  std::uint32_t Get(int n) {
    if (n == 0) return 0;
    const auto value = static_cast<std::uint32_t>(buffer >> (64 - n));
    Skip(n);
    return value;
  }

 private:
  void Refill() {
    while (available <= 56) {
      const std::uint64_t byte = next < data.size() ? data[next] : 0;
      ++next;
      buffer |= byte << (56 - available);
      available += 8;
    }
  }

  std::span<const std::uint8_t> data;
  std::size_t next = 0;
  std::uint64_t buffer = 0;  // the next bits, aligned to bit 63
  int available = 0;
};

}  // namespace orv::lh5
