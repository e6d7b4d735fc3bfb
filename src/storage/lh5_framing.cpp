/*
 * Frames the -lh5- bit stream behind a 4-byte signed little-endian length and connects whole
 * buffers, sinks and MemoryStreams to the encoder and decoder. Compression writes the length first
 * and then appends the encoder's stream. Decompression reads the length back with GetLength and
 * hands the rest, with the caller's maxLength, to DecodeLh5. The stream forms take everything from
 * the source's position to its end and move that position to the end.
 */
#include "storage/lh5_framing.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "storage/lh5_decoder.h"
#include "storage/lh5_encoder.h"
#include "storage/lh5_format.h"
#include "storage/storage_errors.h"

namespace orv {

namespace {

// Writes the low byte first, so 0x01020304 goes out as 04 03 02 01.
void PutLength(std::vector<std::uint8_t>& out, std::int32_t length) {
  const auto value = static_cast<std::uint32_t>(length);
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// Rebuilds the value from byte 3 down, so 04 03 02 01 gives 0x01020304. A value with the high bit
// set comes back negative.
std::int32_t GetLength(std::span<const std::uint8_t> framed) {
  if (framed.size() < lh5::kFrameHeaderBytes) throw ECorruptFile(kCompressedCorruptMessage);
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | framed[i];
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::vector<std::uint8_t> CompressBytes(std::span<const std::uint8_t> input) {
  // The length field is signed 32-bit, so any larger input cannot be framed.
  if (input.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw std::length_error("stream too long to compress");
  }
  std::vector<std::uint8_t> out;
  // This is only a starting capacity; the vector still grows as the encoder appends.
  out.reserve(input.size() / 2 + 64);
  PutLength(out, static_cast<std::int32_t>(input.size()));
  lh5::EncodeLh5(input, out);
  return out;
}

std::vector<std::uint8_t> DecompressBytes(std::span<const std::uint8_t> framed,
                                          std::size_t maxLength) {
  const std::int32_t length = GetLength(framed);
  std::vector<std::uint8_t> out;
  lh5::DecodeLh5(framed.subspan(lh5::kFrameHeaderBytes), length, out, maxLength);
  return out;
}

void DecompressBytes(std::span<const std::uint8_t> framed, const lh5::Lh5Sink& sink,
                     std::size_t maxLength) {
  const std::int32_t length = GetLength(framed);
  lh5::DecodeLh5(framed.subspan(lh5::kFrameHeaderBytes), length, sink, maxLength);
}

void CompressStream(MemoryStream& source, MemoryStream& destination) {
  const auto& bytes = source.Bytes();
  // A position past the end is clamped to the end, which gives an empty input whose frame holds
  // length 0.
  const std::size_t from = std::min(source.Position(), bytes.size());
  const std::vector<std::uint8_t> framed =
      CompressBytes(std::span(bytes.data() + from, bytes.size() - from));
  source.SetPosition(bytes.size());
  destination.Write(framed.data(), framed.size());
}

void DecompressStream(MemoryStream& source, MemoryStream& destination, std::size_t maxLength) {
  const auto& bytes = source.Bytes();
  const std::size_t from = std::min(source.Position(), bytes.size());
  const std::span<const std::uint8_t> framed(bytes.data() + from, bytes.size() - from);
  source.SetPosition(bytes.size());
  // If this throws, the source's position has already been moved to its end.
  const std::int32_t length = GetLength(framed);
  // On failure the destination keeps what came before the damage.
  destination.AppendInPlace([&](std::vector<std::uint8_t>& out) {
    lh5::DecodeLh5(framed.subspan(lh5::kFrameHeaderBytes), length, out, maxLength);
  });
}

}  // namespace orv
