// The -lh5- decoder. It trusts nothing it reads: every count and symbol is checked
// before it indexes a table, and a copy may not reach back before the first byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace orv::lh5 {

inline constexpr std::size_t kNoLengthLimit = std::numeric_limits<std::size_t>::max();

// How far ahead of the bytes really produced the output is reserved: a few times the
// input (text seldom packs tighter), so a false length cannot make it allocate gigabytes.
inline constexpr std::size_t kReservePerInputByte = 8;
inline constexpr std::size_t kReserveFloor = 4096;

// Appends `length` bytes decoded from the bit stream to out. Past the end of the data the
// stream reads as zero bits. Throws ECorruptFile "Compressed file is corrupt" for an
// impossible stream, and for a length above maxLength before anything is decoded or
// allocated; out then holds the bytes produced before the damage. out is sized from the
// length, but never further ahead than the input can account for and never past the
// length, and grows from there only as bytes are produced.
void DecodeLh5(std::span<const std::uint8_t> bitStream, std::int64_t length,
               std::vector<std::uint8_t>& out, std::size_t maxLength = kNoLengthLimit);

// The same, handing the output to sink piece by piece (pieces of up to kSinkPieceBytes, in
// order) instead of holding all of it: memory stays a few hundred KiB whatever the
// length. When it throws, sink has received a part of the bytes decoded before the damage.
inline constexpr std::size_t kSinkPieceBytes = std::size_t{256} << 10;
using Lh5Sink = std::function<void(std::span<const std::uint8_t> piece)>;
void DecodeLh5(std::span<const std::uint8_t> bitStream, std::int64_t length, const Lh5Sink& sink,
               std::size_t maxLength = kNoLengthLimit);

}  // namespace orv::lh5
