// Builds hand-made -lh5- streams for the decoder's tests, field by field.
#pragma once

#include <cstdint>
#include <vector>

namespace orv::test {

class StreamBuilder {
 public:
  explicit StreamBuilder(std::int32_t length) {
    const auto u = static_cast<std::uint32_t>(length);
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<std::uint8_t>(u >> shift));
  }

  StreamBuilder& Put(int n, std::uint32_t value) {
    for (int i = n - 1; i >= 0; --i) {
      if (used == 0) bytes.push_back(0);
      if ((value >> i) & 1) bytes.back() |= static_cast<std::uint8_t>(0x80 >> used);
      used = (used + 1) % 8;
    }
    return *this;
  }

  // The three headers of a block whose every table is in the single-symbol form.
  StreamBuilder& SingleSymbolBlock(std::uint32_t count, std::uint32_t literal,
                                   std::uint32_t distanceClass) {
    Put(16, count);                   // symbols in the block
    Put(5, 0).Put(5, 0);              // code-length code: single symbol 0
    Put(9, 0).Put(9, literal);        // literal/length code: single symbol
    Put(4, 0).Put(4, distanceClass);  // distance classes: single symbol
    return *this;
  }

  std::vector<std::uint8_t> bytes;

 private:
  int used = 0;  // bits used in the last byte
};

}  // namespace orv::test
