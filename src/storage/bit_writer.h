// Writes fields most significant bit first into a growing byte vector. Only whole bytes
// are stored; Finish drops the bits of an unfinished byte, which is why the encoder ends
// with seven zero bits: they complete a partly filled byte and add nothing after a full one.
#pragma once

#include <cstdint>
#include <vector>

namespace orv::lh5 {

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out(out) {}

  // Writes the low n bits of value (n <= 16).
  void Put(int n, std::uint32_t value) {
    accumulator = (accumulator << n) | (value & ((1u << n) - 1));
    pending += n;
    while (pending >= 8) {
      pending -= 8;
      out.push_back(static_cast<std::uint8_t>(accumulator >> pending));
    }
  }

 private:
  std::vector<std::uint8_t>& out;
  std::uint32_t accumulator = 0;  // only the low `pending` bits are still to be written
  int pending = 0;
};

}  // namespace orv::lh5
