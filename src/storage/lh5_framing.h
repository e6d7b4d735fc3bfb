// The results file's compression: the LHA -lh5- bit stream behind a 4-byte length (the
// Windows version's QZStreamRoutines).
// CompressStream's output is byte for byte that of the classic reference encoder, so
// files move between this program and the Windows version in both directions.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "storage/lh5_decoder.h"
#include "storage/memory_stream.h"

namespace orv {

// Compresses the source from its position to its end and writes the signed 32-bit
// little-endian length, then the bit stream, at the destination's position. Fails only
// when memory runs out (or the input exceeds 2^31 - 1 bytes: std::length_error).
void CompressStream(MemoryStream& source, MemoryStream& destination);

// Reads the length and the bit stream at the source's position and writes the expanded
// bytes at the destination's position, decoding straight into the destination when that
// is at its end. Throws ECorruptFile "Compressed file is corrupt" for data that cannot be
// a valid stream, and for a length above maxLength before anything is expanded; the
// destination then holds what came before. Bytes after the end of the source read as
// zero bits; a negative length gives nothing.
void DecompressStream(MemoryStream& source, MemoryStream& destination,
                      std::size_t maxLength = lh5::kNoLengthLimit);

// Whole-buffer forms of the two routines.
std::vector<std::uint8_t> CompressBytes(std::span<const std::uint8_t> input);
std::vector<std::uint8_t> DecompressBytes(std::span<const std::uint8_t> framed,
                                          std::size_t maxLength = lh5::kNoLengthLimit);
// Expands framed piece by piece into sink (see lh5::DecodeLh5), for outputs that need not
// be held whole.
void DecompressBytes(std::span<const std::uint8_t> framed, const lh5::Lh5Sink& sink,
                     std::size_t maxLength = lh5::kNoLengthLimit);

}  // namespace orv
