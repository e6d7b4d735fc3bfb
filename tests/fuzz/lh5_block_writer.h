// Writes -lh5- streams from tokens with code lengths of the caller's choosing, for the
// seed generator and the structure-aware mutators: unlike the program's encoder, which
// always builds the codes the reference encoder builds, this one can send any complete
// code, as deep as 16 bits, so the decoder's second-level tables, zero runs of every
// kind and the 2-bit zero count all get exercised.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "storage/bit_writer.h"
#include "storage/huffman.h"
#include "storage/lh5_format.h"

namespace orv::fuzz {

// A literal (Symbol < 256) or a match of Symbol - 253 bytes starting Distance + 1 back.
struct Token {
  std::uint16_t Symbol = 0;
  std::uint16_t Distance = 0;
};

inline Token Literal(std::uint8_t byte) {
  return {byte, 0};
}
inline Token Match(int length, int distance) {
  return {static_cast<std::uint16_t>(length + lh5::kMatchSymbolOffset),
          static_cast<std::uint16_t>(distance)};
}

// The distance class of a distance value: its number of significant bits.
inline int DistanceClass(int distance) {
  int k = 0;
  while (distance >> k) ++k;
  return k;
}

// How a block's codes are chosen from its symbol counts.
enum class CodeShape {
  Optimal,  // Huffman lengths, as an encoder would send
  Deep,     // a comb: 1, 2, 3, ... bits in order of frequency, as deep as 16 allows
  Flat,     // as even as a complete code allows
};

// Complete code lengths for the symbols with a nonzero count; fewer than two such
// symbols give all zeros (the single-symbol form).
inline std::vector<std::uint8_t> ShapedLengths(std::span<const std::uint32_t> counts,
                                               CodeShape shape) {
  std::vector<int> used;
  for (std::size_t s = 0; s < counts.size(); ++s) {
    if (counts[s] != 0) used.push_back(static_cast<int>(s));
  }
  std::vector<std::uint8_t> lengths(counts.size(), 0);
  if (used.size() < 2) return lengths;
  if (shape == CodeShape::Optimal) return lh5::MakeTree(counts).Lengths;
  // Code space in units of 2^-16: split a part in two until every symbol has one. Deep
  // splits the last part that can still be split, Flat the first (the largest).
  std::stable_sort(used.begin(), used.end(), [&](int a, int b) { return counts[a] > counts[b]; });
  std::vector<std::uint32_t> parts = {1u << lh5::kMaxCodeLength};
  while (parts.size() < used.size()) {
    std::size_t at = 0;
    if (shape == CodeShape::Deep) {
      at = parts.size() - 1;
      while (parts[at] == 1) --at;
    } else {
      at = static_cast<std::size_t>(std::max_element(parts.begin(), parts.end()) - parts.begin());
    }
    parts[at] /= 2;
    parts.insert(parts.begin() + static_cast<std::ptrdiff_t>(at) + 1, parts[at]);
  }
  std::sort(parts.begin(), parts.end(), std::greater<>());
  for (std::size_t i = 0; i < used.size(); ++i) {
    int length = lh5::kMaxCodeLength;
    while ((1u << (lh5::kMaxCodeLength - length)) < parts[i]) --length;
    lengths[used[i]] = static_cast<std::uint8_t>(length);
  }
  return lengths;
}

class Lh5StreamWriter {
 public:
  // Starts a framed stream announcing `length` bytes.
  explicit Lh5StreamWriter(std::int32_t length) : bits(bytes) {
    const auto u = static_cast<std::uint32_t>(length);
    for (int shift = 0; shift < 32; shift += 8)
      bytes.push_back(static_cast<std::uint8_t>(u >> shift));
  }

  // One block of the tokens, its three codes shaped as asked.
  void Block(std::span<const Token> tokens, CodeShape literalShape, CodeShape itemShape,
             CodeShape distanceShape) {
    std::vector<std::uint32_t> literalCounts(lh5::kLiteralLengthSymbols, 0);
    std::vector<std::uint32_t> distanceCounts(lh5::kDistanceClasses, 0);
    for (const Token& t : tokens) {
      ++literalCounts[t.Symbol];
      if (t.Symbol >= lh5::kByteValues) ++distanceCounts[DistanceClass(t.Distance)];
    }
    const auto literalLengths = ShapedLengths(literalCounts, literalShape);
    const auto distanceLengths = ShapedLengths(distanceCounts, distanceShape);
    bits.Put(lh5::kBlockCountBits, static_cast<std::uint32_t>(tokens.size()));
    WriteLiteralCode(literalCounts, literalLengths, itemShape);
    WriteSmallCode(distanceCounts, distanceLengths, lh5::kDistanceCountBits, false);
    const auto literalCodes = lh5::CanonicalCodes(literalLengths);
    const auto distanceCodes = lh5::CanonicalCodes(distanceLengths);
    for (const Token& t : tokens) {
      bits.Put(literalLengths[t.Symbol], literalCodes[t.Symbol]);
      if (t.Symbol < lh5::kByteValues) continue;
      const int k = DistanceClass(t.Distance);
      bits.Put(distanceLengths[k], distanceCodes[k]);
      if (k > 1) bits.Put(k - 1, t.Distance & ((1u << (k - 1)) - 1));
    }
  }

  // Raw bits, for damage on purpose.
  void Put(int n, std::uint32_t value) { bits.Put(n, value); }

  // The stream, its last byte filled with zero bits.
  std::vector<std::uint8_t> Finish() {
    bits.Put(7, 0);
    return bytes;
  }

 private:
  // The code-length code or the distance-class code: the single-symbol form, or the
  // lengths in 3 bits with a run of 1 bits from 7 up, and for the code-length code the
  // 2-bit count of zero lengths after the third.
  void WriteSmallCode(std::span<const std::uint32_t> counts, std::span<const std::uint8_t> lengths,
                      int countBits, bool zeroCount) {
    int n = static_cast<int>(lengths.size());
    while (n > 0 && lengths[n - 1] == 0) --n;
    if (n == 0) {
      const auto used = std::find_if(counts.begin(), counts.end(), [](auto c) { return c != 0; });
      bits.Put(countBits, 0);
      bits.Put(countBits,
               used == counts.end() ? 0 : static_cast<std::uint32_t>(used - counts.begin()));
      return;
    }
    bits.Put(countBits, static_cast<std::uint32_t>(n));
    for (int i = 0; i < n;) {
      const int length = lengths[i++];
      if (length <= 6) {
        bits.Put(3, static_cast<std::uint32_t>(length));
      } else {
        bits.Put(3, 7);
        for (int extra = 7; extra < length; ++extra) bits.Put(1, 1);
        bits.Put(1, 0);
      }
      if (zeroCount && i == lh5::kZeroCountAfter) {
        int zeros = 0;
        while (zeros < 3 && i + zeros < n && lengths[i + zeros] == 0) ++zeros;
        bits.Put(2, static_cast<std::uint32_t>(zeros));
        i += zeros;
      }
    }
  }

  // The items that send the literal/length lengths: runs of zeros and lengths + 2.
  struct Item {
    int item, extraBits;
    std::uint32_t extra;
  };
  static std::vector<Item> LengthItems(std::span<const std::uint8_t> lengths) {
    int n = static_cast<int>(lengths.size());
    while (n > 0 && lengths[n - 1] == 0) --n;
    std::vector<Item> items;
    for (int i = 0; i < n;) {
      if (lengths[i] != 0) {
        items.push_back({lengths[i++] + lh5::kItemLengthOffset, 0, 0});
        continue;
      }
      int run = 0;
      while (i + run < n && lengths[i + run] == 0) ++run;
      i += run;
      if (run <= 2) {
        for (int k = 0; k < run; ++k) items.push_back({lh5::kItemOneZero, 0, 0});
      } else if (run <= 18) {
        items.push_back({lh5::kItemShortZeroRun, 4, static_cast<std::uint32_t>(run - 3)});
      } else if (run == 19) {
        items.push_back({lh5::kItemOneZero, 0, 0});
        items.push_back({lh5::kItemShortZeroRun, 4, 15});
      } else {
        items.push_back({lh5::kItemLongZeroRun, 9, static_cast<std::uint32_t>(run - 20)});
      }
    }
    return items;
  }

  void WriteLiteralCode(std::span<const std::uint32_t> counts,
                        std::span<const std::uint8_t> lengths, CodeShape itemShape) {
    int n = static_cast<int>(lengths.size());
    while (n > 0 && lengths[n - 1] == 0) --n;
    if (n == 0) {  // single symbol: an unused code-length code, then the symbol
      const auto used = std::find_if(counts.begin(), counts.end(), [](auto c) { return c != 0; });
      bits.Put(lh5::kCodeLengthCountBits, 0);
      bits.Put(lh5::kCodeLengthCountBits, 0);
      bits.Put(lh5::kLiteralLengthCountBits, 0);
      bits.Put(lh5::kLiteralLengthCountBits,
               used == counts.end() ? 0 : static_cast<std::uint32_t>(used - counts.begin()));
      return;
    }
    const std::vector<Item> items = LengthItems(lengths);
    std::vector<std::uint32_t> itemCounts(lh5::kCodeLengthSymbols, 0);
    for (const Item& i : items) ++itemCounts[i.item];
    const auto itemLengths = ShapedLengths(itemCounts, itemShape);
    WriteSmallCode(itemCounts, itemLengths, lh5::kCodeLengthCountBits, true);
    const auto itemCodes = lh5::CanonicalCodes(itemLengths);
    bits.Put(lh5::kLiteralLengthCountBits, static_cast<std::uint32_t>(n));
    for (const Item& i : items) {
      bits.Put(itemLengths[i.item], itemCodes[i.item]);
      if (i.extraBits > 0) bits.Put(i.extraBits, i.extra);
    }
  }

  std::vector<std::uint8_t> bytes;
  lh5::BitWriter bits;
};

// Greedy LZ77 over the window: the longest of a few earlier candidates, at least 3 bytes;
// with `literalChance` in 256 a byte is sent as a literal even when it could be a match.
inline std::vector<Token> Tokenize(std::span<const std::uint8_t> plain, std::mt19937& random,
                                   unsigned literalChance = 0) {
  std::vector<Token> tokens;
  std::vector<int> last(1 << 16, -1);
  std::vector<int> previous(plain.size(), -1);
  const auto hash = [&](std::size_t i) {
    return (plain[i] << 8 ^ plain[i + 1] << 4 ^ plain[i + 2]) & 0xFFFF;
  };
  std::size_t i = 0;
  const auto insert = [&](std::size_t at) {
    if (at + 2 >= plain.size()) return;
    previous[at] = last[hash(at)];
    last[hash(at)] = static_cast<int>(at);
  };
  while (i < plain.size()) {
    std::size_t bestLength = 0, bestBack = 0;
    if (i + 2 < plain.size()) {
      int candidate = last[hash(i)];
      for (int tries = 0; candidate >= 0 && tries < 16; ++tries, candidate = previous[candidate]) {
        const std::size_t back = i - static_cast<std::size_t>(candidate);
        if (back > lh5::kDictionarySize) break;
        std::size_t length = 0;
        while (length < lh5::kMaxMatch && i + length < plain.size() &&
               plain[candidate + length] == plain[i + length]) {
          ++length;
        }
        if (length > bestLength) bestLength = length, bestBack = back;
      }
    }
    if (bestLength < lh5::kMinMatch || (random() & 0xFF) < literalChance) {
      tokens.push_back(Literal(plain[i]));
      insert(i++);
      continue;
    }
    tokens.push_back(Match(static_cast<int>(bestLength), static_cast<int>(bestBack - 1)));
    for (std::size_t k = 0; k < bestLength; ++k) insert(i++);
  }
  return tokens;
}

// A whole framed stream of the plain bytes, cut into blocks of random sizes with codes of
// random shapes.
inline std::vector<std::uint8_t> EncodeShaped(std::span<const std::uint8_t> plain,
                                              std::mt19937& random) {
  const std::vector<Token> tokens = Tokenize(plain, random, random() % 4 == 0 ? 32 : 0);
  Lh5StreamWriter writer(static_cast<std::int32_t>(plain.size()));
  const auto shape = [&] { return static_cast<CodeShape>(random() % 3); };
  for (std::size_t at = 0; at < tokens.size();) {
    const std::size_t left = tokens.size() - at;
    const std::size_t count = random() % 2 ? left : std::min<std::size_t>(left, 1 + random() % 64);
    writer.Block(std::span(tokens).subspan(at, std::min<std::size_t>(count, 65535)), shape(),
                 shape(), shape());
    at += std::min<std::size_t>(count, 65535);
  }
  return writer.Finish();
}

}  // namespace orv::fuzz
