// Keeps fuzz inputs within what a results file can sensibly announce. A few bytes of
// -lh5- can legitimately expand to megabytes (a block of 65535 longest matches); left
// alone, the fuzzer would spend its time growing huge outputs instead of finding faults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv::fuzz {

constexpr std::int32_t kMaxAnnouncedLength = 1 << 22;

// A copy of the framed stream at data + offset with its announced length cut to the cap.
inline std::vector<std::uint8_t> CapAnnouncedLength(const std::uint8_t* data, std::size_t size,
                                                    std::size_t offset) {
  std::vector<std::uint8_t> copy(data, data + size);
  if (size < offset + 4) return copy;
  std::uint32_t length = 0;
  for (int i = 3; i >= 0; --i) length = (length << 8) | copy[offset + i];
  if (static_cast<std::int32_t>(length) > kMaxAnnouncedLength) {
    length = kMaxAnnouncedLength;
    for (int i = 0; i < 4; ++i) copy[offset + i] = static_cast<std::uint8_t>(length >> (8 * i));
  }
  return copy;
}

}  // namespace orv::fuzz
