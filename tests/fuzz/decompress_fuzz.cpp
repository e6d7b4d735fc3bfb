// Any bytes handed to the decompressor either expand or fail with ECorruptFile; nothing
// else may happen (the sanitizers watch every read and write).
#include <cstddef>
#include <cstdint>

#include "fuzz_limits.h"
#include "storage/lh5_framing.h"
#include "storage/storage_errors.h"
#include "structure_mutators.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto framed = orv::fuzz::CapAnnouncedLength(data, size, 0);
  try {
    const auto out = orv::DecompressBytes(framed);
    std::uint32_t announced = 0;
    for (int i = 3; i >= 0; --i) announced = (announced << 8) | framed[i];
    const auto expected = static_cast<std::int32_t>(announced) < 0 ? 0u : announced;
    if (out.size() != expected) __builtin_trap();
  } catch (const orv::ECorruptFile&) {
  }
  return 0;
}

// Mutates the text behind the stream or the shape of its codes, not only its bytes.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  return orv::fuzz::MutateFramedStream(data, size, maxSize, seed);
}
