// The -lh5- decoder. It trusts nothing it reads: every count and symbol is checked
// before it indexes a table, and a copy may not reach back before the first byte.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace orv::lh5 {

// Appends `length` bytes decoded from the bit stream to out. Past the end of the data the
// stream reads as zero bits. Throws ECorruptFile "Compressed file is corrupt" for an
// impossible stream; out then holds the bytes produced before the damage. out grows as
// bytes are produced, so a false length cannot make it allocate ahead of the data.
void DecodeLh5(std::span<const std::uint8_t> bitStream, std::int64_t length,
               std::vector<std::uint8_t>& out);

}  // namespace orv::lh5
