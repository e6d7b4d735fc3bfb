// Compressing and expanding gives the input back, for every input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "storage/lh5_framing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  const auto framed = orv::CompressBytes(input);
  const auto back = orv::DecompressBytes(framed);
  if (back.size() != size || !std::equal(back.begin(), back.end(), input.begin())) {
    __builtin_trap();
  }
  return 0;
}
