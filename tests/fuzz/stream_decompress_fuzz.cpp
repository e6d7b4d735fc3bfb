// The decompressor's two outputs agree on every input: the one that hands the bytes out in
// pieces gives exactly the bytes of the one that fills a vector, fails where it fails, and
// never hands out a byte the other did not produce before the damage.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "fuzz_limits.h"
#include "storage/lh5_decoder.h"
#include "storage/storage_errors.h"
#include "structure_mutators.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto framed = orv::fuzz::CapAnnouncedLength(data, size, 0);
  if (framed.size() < 4) return 0;
  std::uint32_t announced = 0;
  for (int i = 3; i >= 0; --i) announced = (announced << 8) | framed[i];
  const auto length = static_cast<std::int32_t>(announced);
  const std::span<const std::uint8_t> stream(framed.data() + 4, framed.size() - 4);

  std::vector<std::uint8_t> whole;
  bool wholeFailed = false;
  try {
    orv::lh5::DecodeLh5(stream, length, whole);
  } catch (const orv::ECorruptFile&) {
    wholeFailed = true;
  }
  std::vector<std::uint8_t> pieces;
  bool piecesFailed = false;
  try {
    orv::lh5::DecodeLh5(stream, length, [&](std::span<const std::uint8_t> piece) {
      if (piece.empty() || piece.size() > orv::lh5::kSinkPieceBytes) __builtin_trap();
      pieces.insert(pieces.end(), piece.begin(), piece.end());
    });
  } catch (const orv::ECorruptFile&) {
    piecesFailed = true;
  }
  if (wholeFailed != piecesFailed) __builtin_trap();
  if (!wholeFailed && pieces != whole) __builtin_trap();
  if (pieces.size() > whole.size() || !std::equal(pieces.begin(), pieces.end(), whole.begin())) {
    __builtin_trap();
  }
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  return orv::fuzz::MutateFramedStream(data, size, maxSize, seed);
}
