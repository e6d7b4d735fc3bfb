#include "storage/lh5_decoder.h"

#include <algorithm>
#include <array>

#include "storage/bit_reader.h"
#include "storage/huffman.h"
#include "storage/lh5_format.h"
#include "storage/storage_errors.h"

namespace orv::lh5 {

namespace {

// Every check on the stream's content goes through here.
void Require(bool valid) {
  if (!valid) throw ECorruptFile(kCompressedCorruptMessage);
}

class Lh5Decoder {
 public:
  Lh5Decoder(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out)
      : in(data), inputSize(data.size()), out(out) {}
  void Run(std::int64_t length, std::size_t maxLength);

 private:
  void MakeRoom(std::size_t count);
  void ReadBlockHeader();
  void ReadCodeLengths(DecodingTable& table, int alphabet, int countBits, bool zeroCount);
  void ReadLiteralLengths();
  int ReadDistance();

  BitReader in;
  std::size_t inputSize;
  std::vector<std::uint8_t>& out;
  std::size_t end = 0;  // out's size when the announced length has been produced
  std::uint32_t blockSymbolsLeft = 0;
  DecodingTable items{8};
  DecodingTable literals{12};
  DecodingTable distances{8};
};

// Lengths of the code-length code or of the distance-class code.
void Lh5Decoder::ReadCodeLengths(DecodingTable& table, int alphabet, int countBits,
                                 bool zeroCount) {
  const int n = static_cast<int>(in.Get(countBits));
  if (n == 0) {
    const int symbol = static_cast<int>(in.Get(countBits));
    Require(symbol < alphabet);
    table.SetSingle(symbol);
    return;
  }
  Require(n <= alphabet);
  std::array<std::uint8_t, kCodeLengthSymbols> lengths{};
  for (int i = 0; i < n;) {
    int len = static_cast<int>(in.Get(3));
    if (len == 7) {
      while (in.Get(1) == 1) {
        Require(++len <= kMaxCodeLength);
      }
    }
    lengths[i++] = static_cast<std::uint8_t>(len);
    if (zeroCount && i == kZeroCountAfter) {
      // The zeros may reach past n; the array has room for them (3 + 3 < 19).
      for (int z = static_cast<int>(in.Get(2)); z > 0; --z) lengths[i++] = 0;
    }
  }
  table.Build(std::span(lengths.data(), alphabet));
}

void Lh5Decoder::ReadLiteralLengths() {
  const int n = static_cast<int>(in.Get(kLiteralLengthCountBits));
  if (n == 0) {
    const int symbol = static_cast<int>(in.Get(kLiteralLengthCountBits));
    Require(symbol < kLiteralLengthSymbols);
    literals.SetSingle(symbol);
    return;
  }
  Require(n <= kLiteralLengthSymbols);
  std::array<std::uint8_t, kLiteralLengthSymbols> lengths{};
  for (int i = 0; i < n;) {
    const int item = items.Decode(in);
    if (item > kItemLongZeroRun) {
      lengths[i++] = static_cast<std::uint8_t>(item - kItemLengthOffset);
      continue;
    }
    int zeros = 1;
    if (item == kItemShortZeroRun) zeros = static_cast<int>(in.Get(4)) + kShortRunBase;
    if (item == kItemLongZeroRun) {
      zeros = static_cast<int>(in.Get(kLiteralLengthCountBits)) + kLongRunBase;
    }
    Require(zeros <= n - i);  // a run may not pass the announced count
    i += zeros;               // the lengths are zero already
  }
  literals.Build(lengths);
}

void Lh5Decoder::ReadBlockHeader() {
  blockSymbolsLeft = in.Get(kBlockCountBits);
  Require(blockSymbolsLeft > 0);
  ReadCodeLengths(items, kCodeLengthSymbols, kCodeLengthCountBits, true);
  ReadLiteralLengths();
  ReadCodeLengths(distances, kDistanceClasses, kDistanceCountBits, false);
}

// The distance value D of a match (the copy starts D + 1 bytes back).
int Lh5Decoder::ReadDistance() {
  const int k = distances.Decode(in);
  if (k <= 1) return k;
  return (1 << (k - 1)) + static_cast<int>(in.Get(k - 1));
}

// Room for count more bytes: the capacity doubles as the output really grows, but never
// past the announced end, so the output's memory follows the bytes produced.
void Lh5Decoder::MakeRoom(std::size_t count) {
  if (out.capacity() - out.size() >= count) return;
  out.reserve(std::min(end, std::max(out.size() + count, out.capacity() * 2)));
}

void Lh5Decoder::Run(std::int64_t length, std::size_t maxLength) {
  if (length <= 0) return;
  Require(static_cast<std::uint64_t>(length) <= maxLength);
  const std::size_t first = out.size();
  end = first + static_cast<std::size_t>(length);
  const std::size_t ahead = inputSize * kReservePerInputByte + kReserveFloor;
  out.reserve(first + std::min(static_cast<std::size_t>(length), ahead));
  while (out.size() < end) {
    if (blockSymbolsLeft == 0) ReadBlockHeader();
    --blockSymbolsLeft;
    const int symbol = literals.Decode(in);
    if (symbol < kByteValues) {
      MakeRoom(1);
      out.push_back(static_cast<std::uint8_t>(symbol));
      continue;
    }
    const std::size_t matchLength = static_cast<std::size_t>(symbol - kMatchSymbolOffset);
    const std::size_t back = static_cast<std::size_t>(ReadDistance()) + 1;
    Require(back <= out.size() - first);
    const std::size_t count = std::min(matchLength, end - out.size());
    MakeRoom(count);
    // Byte by byte on purpose: the copy may overlap the bytes it produces.
    std::size_t from = out.size() - back;
    for (std::size_t k = 0; k < count; ++k) {
      const std::uint8_t byte = out[from++];
      out.push_back(byte);
    }
  }
}

}  // namespace

void DecodeLh5(std::span<const std::uint8_t> bitStream, std::int64_t length,
               std::vector<std::uint8_t>& out, std::size_t maxLength) {
  Lh5Decoder decoder(bitStream, out);
  decoder.Run(length, maxLength);
}

}  // namespace orv::lh5
