#include "storage/lh5_decoder.h"

#include <algorithm>
#include <array>
#include <cstring>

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

// Where the decoded bytes go: a buffer written at `at`, with room up to `limit`. A copy
// reaches at most kDictionarySize bytes behind `at`, so a window may move older bytes out
// of the buffer when it makes room.
class OutputWindow {
 public:
  std::uint8_t* data = nullptr;
  std::size_t at = 0;
  std::size_t limit = 0;

  // Room for count (at most kMaxMatch) more bytes; may move the buffer.
  virtual void MakeRoom(std::size_t count) = 0;

 protected:
  ~OutputWindow() = default;
};

// Appends to a vector. It is sized ahead from the announced length, but never further than
// the input can account for, and doubles from there only as bytes really come; at the end
// (or on failure) it is cut back to the bytes produced.
class VectorWindow final : public OutputWindow {
 public:
  VectorWindow(std::vector<std::uint8_t>& out, std::size_t length, std::size_t inputSize)
      : out(out), end(out.size() + length) {
    const std::size_t ahead = inputSize * kReservePerInputByte + kReserveFloor;
    const std::size_t first = out.size();
    out.resize(first + std::min(length, ahead));
    Bind(first);
  }
  ~VectorWindow() { out.resize(at); }

  void MakeRoom(std::size_t count) override {
    out.resize(std::min(end, std::max(at + count, out.size() * 2)));
    Bind(at);
  }

 private:
  void Bind(std::size_t position) {
    data = out.data();
    at = position;
    limit = out.size();
  }

  std::vector<std::uint8_t>& out;
  std::size_t end;
};

// Hands the bytes to a sink in pieces, keeping one window's worth behind for the copies.
class SinkWindow final : public OutputWindow {
 public:
  explicit SinkWindow(const Lh5Sink& sink) : sink(sink), buffer(kDictionarySize + kSinkPieceBytes) {
    data = buffer.data();
    limit = kSinkPieceBytes;  // the first piece has no window behind it
  }

  void MakeRoom(std::size_t) override {
    Flush();
    const std::size_t keep = std::min<std::size_t>(at, kDictionarySize);
    std::memmove(data, data + at - keep, keep);
    at = flushed = keep;
    limit = buffer.size();
  }
  void Flush() {
    if (at > flushed) sink(std::span<const std::uint8_t>(data + flushed, at - flushed));
    flushed = at;
  }

 private:
  const Lh5Sink& sink;
  std::vector<std::uint8_t> buffer;
  std::size_t flushed = 0;
};

// Copies count bytes from back bytes behind to; the copy may overlap its own output. With
// eight bytes of room to spare and the source at least eight back, it goes eight at a time.
inline void CopyMatch(std::uint8_t* to, std::size_t back, std::size_t count, std::size_t room) {
  const std::uint8_t* from = to - back;
  if (back >= 8 && room >= count + 8) {
    for (std::size_t k = 0; k < count; k += 8) std::memcpy(to + k, from + k, 8);
    return;
  }
  for (std::size_t k = 0; k < count; ++k) to[k] = from[k];
}

class Lh5Decoder {
 public:
  explicit Lh5Decoder(std::span<const std::uint8_t> data) : in(data) {}
  void Run(std::size_t length, OutputWindow& window);

 private:
  void ReadBlockHeader();
  void ReadCodeLengths(DecodingTable& table, int alphabet, int countBits, bool zeroCount);
  void ReadLiteralLengths();

  BitReader in;
  DecodingTable items{8};
  DecodingTable literals{12};
  DecodingTable distances{8};
  std::uint32_t blockSymbols = 0;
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
  blockSymbols = in.Get(kBlockCountBits);
  Require(blockSymbols > 0);
  ReadCodeLengths(items, kCodeLengthSymbols, kCodeLengthCountBits, true);
  ReadLiteralLengths();
  ReadCodeLengths(distances, kDistanceClasses, kDistanceCountBits, false);
}

// Decodes length bytes into the window. The bit reader lives in a local while symbols are
// decoded, so that the compiler keeps it in registers between the byte stores.
void Lh5Decoder::Run(std::size_t length, OutputWindow& window) {
  std::size_t produced = 0;
  std::uint32_t symbolsLeft = 0;
  std::uint8_t* data = window.data;
  std::size_t at = window.at;
  std::size_t limit = window.limit;
  const auto makeRoom = [&](std::size_t count) {
    window.at = at;
    window.MakeRoom(count);
    data = window.data;
    at = window.at;
    limit = window.limit;
  };
  BitReader bits = in;
  try {
    while (produced < length) {
      if (symbolsLeft == 0) {
        in = bits;
        ReadBlockHeader();
        symbolsLeft = blockSymbols;
        bits = in;
      }
      --symbolsLeft;
      const int symbol = literals.Decode(bits);
      if (symbol < kByteValues) {
        if (at == limit) makeRoom(1);
        data[at++] = static_cast<std::uint8_t>(symbol);
        ++produced;
        continue;
      }
      const int k = distances.Decode(bits);
      const std::size_t distance =
          k <= 1 ? static_cast<std::size_t>(k) : (std::size_t{1} << (k - 1)) + bits.Get(k - 1);
      const std::size_t back = distance + 1;
      Require(back <= produced);
      const std::size_t count =
          std::min(static_cast<std::size_t>(symbol - kMatchSymbolOffset), length - produced);
      if (limit - at < count) makeRoom(count);
      CopyMatch(data + at, back, count, limit - at);
      at += count;
      produced += count;
    }
  } catch (...) {
    window.at = at;  // the bytes before the damage stay
    throw;
  }
  window.at = at;
}

}  // namespace

void DecodeLh5(std::span<const std::uint8_t> bitStream, std::int64_t length,
               std::vector<std::uint8_t>& out, std::size_t maxLength) {
  if (length <= 0) return;
  Require(static_cast<std::uint64_t>(length) <= maxLength);
  Lh5Decoder decoder(bitStream);
  VectorWindow window(out, static_cast<std::size_t>(length), bitStream.size());
  decoder.Run(static_cast<std::size_t>(length), window);
}

void DecodeLh5(std::span<const std::uint8_t> bitStream, std::int64_t length, const Lh5Sink& sink,
               std::size_t maxLength) {
  if (length <= 0) return;
  Require(static_cast<std::uint64_t>(length) <= maxLength);
  Lh5Decoder decoder(bitStream);
  SinkWindow window(sink);
  decoder.Run(static_cast<std::size_t>(length), window);
  window.Flush();
}

}  // namespace orv::lh5
