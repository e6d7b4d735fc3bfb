// Huffman codes of the -lh5- format: building a length-limited code from symbol
// frequencies exactly as the reference encoder does (so our files match its files byte
// for byte), canonical code values, and the decoder's lookup tables.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "storage/bit_reader.h"
#include "storage/lh5_format.h"

namespace orv::lh5 {

// A code over an alphabet: a length (0 = unused) and a code value per symbol.
struct HuffmanCode {
  std::vector<std::uint8_t> Lengths;
  std::vector<std::uint16_t> Codes;
  // When fewer than two symbols occur the format sends the code as that one symbol
  // (symbol 0 when none occurs); every length is then 0.
  bool Single = false;
  int SingleSymbol = 0;
};

// Builds the code for freq.size() symbols. Ties between equal frequencies are settled by
// the heap, exactly as the reference encoder's tree construction settles them.
HuffmanCode MakeTree(std::span<const std::uint32_t> freq);

// Canonical values for the given lengths (lengths 1..16; 0 gets no code).
std::vector<std::uint16_t> CanonicalCodes(std::span<const std::uint8_t> lengths);

// True when the lengths (each 0..16) describe a complete code: the sum of 2^(16 - L) over
// the nonzero lengths is exactly 2^16.
bool IsCompleteCode(std::span<const std::uint8_t> lengths);

// Decodes one code from a bit stream: a table indexed by the next primaryBits bits, and
// second-level tables for the codes longer than that.
class DecodingTable {
 public:
  explicit DecodingTable(int primaryBits) : primaryBits(primaryBits) {}

  // Throws ECorruptFile "Compressed file is corrupt" unless the lengths form a complete
  // code with every length at most 16.
  void Build(std::span<const std::uint8_t> lengths);
  // The single-symbol form: every lookup gives symbol and takes no bits.
  void SetSingle(int symbol) { single = symbol; }

  int Decode(BitReader& in) const {
    if (single >= 0) return single;
    const std::uint32_t bits = in.Peek16();
    std::uint32_t entry = primary[bits >> (kMaxCodeLength - primaryBits)];
    if (entry & kSubtableFlag) {
      const std::uint32_t subMask = (1u << (kMaxCodeLength - primaryBits)) - 1;
      entry = secondary[(entry & 0xFFFFu) + (bits & subMask)];
    }
    in.Skip(static_cast<int>(entry >> 16));
    return static_cast<int>(entry & 0xFFFFu);
  }

 private:
  static constexpr std::uint32_t kSubtableFlag = 0x80000000u;

  int primaryBits;
  int single = -1;
  // Entry: symbol in bits 0..15, code length in bits 16..23; or, with kSubtableFlag, the
  // offset of a second-level table in bits 0..15.
  std::vector<std::uint32_t> primary;
  std::vector<std::uint32_t> secondary;
};

}  // namespace orv::lh5
