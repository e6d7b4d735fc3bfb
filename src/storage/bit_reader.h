// Reads fields most significant bit first from a byte span. Past the end of the data the
// stream reads as zero bits, without limit: the decoder stops on its announced length,
// not on the end of its input. At least 16 bits are always ready to peek.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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
  // Eight bytes from p, the first in the top byte.
  static std::uint64_t LoadBigEndian(const std::uint8_t* p) {
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return __builtin_bswap64(word);
#else
    std::uint64_t word = 0;
    for (int i = 0; i < 8; ++i) word = (word << 8) | p[i];
    return word;
#endif
  }

  // Tops the buffer up to at least 56 bits. The bits below the counted ones are either
  // zero or the stream's own next bits, so or-ing a later load over them changes nothing.
  void Refill() {
    if (next + 8 <= data.size()) {
      buffer |= LoadBigEndian(data.data() + next) >> available;
      const int bytes = (63 - available) >> 3;
      next += static_cast<std::size_t>(bytes);
      available += bytes * 8;
      return;
    }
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
