#include "storage/lh5_encoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "storage/bit_writer.h"
#include "storage/huffman.h"
#include "storage/lh5_format.h"
#include "storage/lzss_dictionary.h"

namespace orv::lh5 {

namespace {

// Symbols wait in this buffer until a block is sent: groups of up to eight, each after a
// flag byte (bit 7 first: 1 = match); a literal takes its byte, a match length - 3 and D
// in two bytes, high first.
constexpr int kBlockBufferSize = 16384;
constexpr int kBlockBufferLimit = kBlockBufferSize - 3 * 8;  // room for a full group
constexpr int kGroupSize = 8;

int DistanceClass(unsigned d) {
  int bits = 0;
  for (; d != 0; d >>= 1) ++bits;
  return bits;
}

class BlockEncoder {
 public:
  explicit BlockEncoder(std::vector<std::uint8_t>& out) : bits(out), buffer(kBlockBufferSize) {}

  void Output(int symbol, unsigned distance);
  void Finish() {
    SendBlock();
    bits.Put(7, 0);
  }

 private:
  void SendBlock();
  void CountCodeLengthItems(const HuffmanCode& literals);
  void WriteCodeLengths(const HuffmanCode& code, int countBits, bool zeroCount);
  void WriteLiteralLengths(const HuffmanCode& literals, const HuffmanCode& items);
  void PutSymbol(const HuffmanCode& code, int symbol) {
    bits.Put(code.Lengths[symbol], code.Codes[symbol]);
  }

  BitWriter bits;
  std::vector<std::uint8_t> buffer;
  int used = 0;
  int flagIndex = 0;
  unsigned flagMask = 0;
  std::array<std::uint32_t, kLiteralLengthSymbols> literalFreq{};
  std::array<std::uint32_t, kDistanceClasses> distanceFreq{};
  std::array<std::uint32_t, kCodeLengthSymbols> itemFreq{};
};

void BlockEncoder::Output(int symbol, unsigned distance) {
  flagMask >>= 1;
  if (flagMask == 0) {
    flagMask = 0x80;
    if (used >= kBlockBufferLimit) {
      SendBlock();
      used = 0;
    }
    flagIndex = used++;
    buffer[flagIndex] = 0;
  }
  buffer[used++] = static_cast<std::uint8_t>(symbol);
  ++literalFreq[symbol];
  if (symbol >= kByteValues) {
    buffer[flagIndex] |= static_cast<std::uint8_t>(flagMask);
    buffer[used++] = static_cast<std::uint8_t>(distance >> 8);
    buffer[used++] = static_cast<std::uint8_t>(distance);
    ++distanceFreq[DistanceClass(distance)];
  }
}

// Frequencies of the items that will carry the literal/length code's lengths.
void BlockEncoder::CountCodeLengthItems(const HuffmanCode& literals) {
  itemFreq.fill(0);
  const auto& len = literals.Lengths;
  int n = kLiteralLengthSymbols;
  while (n > 0 && len[n - 1] == 0) --n;
  for (int i = 0; i < n;) {
    if (len[i] != 0) {
      ++itemFreq[len[i++] + kItemLengthOffset];
      continue;
    }
    int run = 0;
    while (i < n && len[i] == 0) ++i, ++run;
    if (run < kShortRunBase) {
      itemFreq[kItemOneZero] += run;
    } else if (run < kLongRunBase - 1) {
      ++itemFreq[kItemShortZeroRun];
    } else if (run == kLongRunBase - 1) {  // one past the short run's reach
      ++itemFreq[kItemOneZero];
      ++itemFreq[kItemShortZeroRun];
    } else {
      ++itemFreq[kItemLongZeroRun];
    }
  }
}

// Sends the lengths of the code-length code or of the distance-class code.
void BlockEncoder::WriteCodeLengths(const HuffmanCode& code, int countBits, bool zeroCount) {
  const auto& len = code.Lengths;
  int n = static_cast<int>(len.size());
  while (n > 0 && len[n - 1] == 0) --n;
  bits.Put(countBits, n);
  for (int i = 0; i < n;) {
    const int k = len[i++];
    if (k <= 6) {
      bits.Put(3, k);
    } else {
      bits.Put(k - 3, (1u << (k - 3)) - 2);  // k - 4 one bits and a zero bit
    }
    if (zeroCount && i == kZeroCountAfter) {
      // May run past n when the code ends early; the decoder reads it the same way.
      while (i < 6 && len[i] == 0) ++i;
      bits.Put(2, (i - kZeroCountAfter) & 3);
    }
  }
}

void BlockEncoder::WriteLiteralLengths(const HuffmanCode& literals, const HuffmanCode& items) {
  const auto& len = literals.Lengths;
  int n = kLiteralLengthSymbols;
  while (n > 0 && len[n - 1] == 0) --n;
  bits.Put(kLiteralLengthCountBits, n);
  for (int i = 0; i < n;) {
    if (len[i] != 0) {
      PutSymbol(items, len[i++] + kItemLengthOffset);
      continue;
    }
    int run = 0;
    while (i < n && len[i] == 0) ++i, ++run;
    if (run < kShortRunBase) {
      for (int k = 0; k < run; ++k) PutSymbol(items, kItemOneZero);
    } else if (run < kLongRunBase - 1) {
      PutSymbol(items, kItemShortZeroRun);
      bits.Put(4, run - kShortRunBase);
    } else if (run == kLongRunBase - 1) {
      PutSymbol(items, kItemOneZero);
      PutSymbol(items, kItemShortZeroRun);
      bits.Put(4, 15);
    } else {
      PutSymbol(items, kItemLongZeroRun);
      bits.Put(kLiteralLengthCountBits, run - kLongRunBase);
    }
  }
}

void BlockEncoder::SendBlock() {
  std::uint32_t symbols = 0;
  for (auto f : literalFreq) symbols += f;
  const HuffmanCode literals = MakeTree(literalFreq);
  bits.Put(kBlockCountBits, symbols);
  if (literals.Single) {
    bits.Put(kCodeLengthCountBits, 0);
    bits.Put(kCodeLengthCountBits, 0);
    bits.Put(kLiteralLengthCountBits, 0);
    bits.Put(kLiteralLengthCountBits, literals.SingleSymbol);
  } else {
    CountCodeLengthItems(literals);
    const HuffmanCode items = MakeTree(itemFreq);
    if (items.Single) {
      bits.Put(kCodeLengthCountBits, 0);
      bits.Put(kCodeLengthCountBits, items.SingleSymbol);
    } else {
      WriteCodeLengths(items, kCodeLengthCountBits, true);
    }
    WriteLiteralLengths(literals, items);
  }
  const HuffmanCode distances = MakeTree(distanceFreq);
  if (distances.Single) {
    bits.Put(kDistanceCountBits, 0);
    bits.Put(kDistanceCountBits, distances.SingleSymbol);
  } else {
    WriteCodeLengths(distances, kDistanceCountBits, false);
  }

  int at = 0;
  unsigned flags = 0;
  for (std::uint32_t i = 0; i < symbols; ++i) {
    flags = (i % kGroupSize == 0) ? buffer[at++] : flags << 1;
    if (flags & 0x80) {
      PutSymbol(literals, buffer[at++] + kByteValues);
      const unsigned d = (unsigned{buffer[at]} << 8) | buffer[at + 1];
      at += 2;
      const int k = DistanceClass(d);
      PutSymbol(distances, k);
      if (k > 1) bits.Put(k - 1, d & ((1u << (k - 1)) - 1));
    } else {
      PutSymbol(literals, buffer[at++]);
    }
  }
  literalFreq.fill(0);
  distanceFreq.fill(0);
}

// Feeds the input into the dictionary's buffer the way the reference encoder reads its
// file: first kDictionarySize + kMaxMatch bytes at kDictionarySize, then, at every slide,
// kDictionarySize bytes behind the moved upper part. Bytes past the end of the input keep
// whatever the buffer held (zeros, or bytes a slide left behind): the dictionary compares
// them too, and that can decide which of two equally long matches is taken.
class InputFeed {
 public:
  explicit InputFeed(std::span<const std::uint8_t> input) : input(input) {}
  int Read(std::uint8_t* to, int count) {
    const int n = static_cast<int>(std::min<std::size_t>(count, input.size() - consumed));
    if (n > 0) std::memcpy(to, input.data() + consumed, n);
    consumed += n;
    return n;
  }

 private:
  std::span<const std::uint8_t> input;
  std::size_t consumed = 0;
};

class Lh5Encoder {
 public:
  Lh5Encoder(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out)
      : feed(input), blocks(out), text(dictionary.Text()) {}
  void Run();

 private:
  void Advance();
  void CutMatchToInput() {
    if (dictionary.MatchLength() > remaining) dictionary.SetMatchLength(remaining);
  }

  InputFeed feed;
  BlockEncoder blocks;
  LzssDictionary dictionary;
  std::uint8_t* text;
  int pos = kDictionarySize;
  int remaining = 0;  // input bytes from pos on
};

void Lh5Encoder::Advance() {
  --remaining;
  if (++pos == 2 * kDictionarySize) {
    std::memmove(text, text + kDictionarySize, kDictionarySize + kMaxMatch);
    remaining += feed.Read(text + kDictionarySize + kMaxMatch, kDictionarySize);
    pos = kDictionarySize;
  }
  dictionary.Delete(pos);
  dictionary.Insert(pos);
}

void Lh5Encoder::Run() {
  remaining = feed.Read(text + kDictionarySize, kDictionarySize + kMaxMatch);
  dictionary.Insert(pos);
  CutMatchToInput();
  while (remaining > 0) {
    int lastLength = dictionary.MatchLength();
    const int lastPosition = dictionary.MatchPosition();
    Advance();
    CutMatchToInput();
    if (dictionary.MatchLength() > lastLength || lastLength < kMinMatch) {
      blocks.Output(text[pos - 1], 0);
    } else {
      // Distance from the previous position, which is pos - 1; positions from before a
      // slide are kDictionarySize higher, which the mask takes care of.
      blocks.Output(lastLength + kMatchSymbolOffset,
                    static_cast<unsigned>(pos - lastPosition - 2) & (kDictionarySize - 1));
      while (--lastLength > 0) Advance();
      CutMatchToInput();
    }
  }
  blocks.Finish();
}

}  // namespace

void EncodeLh5(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& out) {
  auto encoder = std::make_unique<Lh5Encoder>(input, out);
  encoder->Run();
}

}  // namespace orv::lh5
