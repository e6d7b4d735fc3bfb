// Code construction details the format's byte-identity depends on.
#include "storage/huffman.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv::lh5 {
namespace {

TEST(Huffman, TiesAreSettledByTheHeapAndCodesAreCanonical) {
  struct Case {
    const char* name;
    std::vector<std::uint32_t> freq;
    std::vector<std::uint8_t> lengths;
    std::vector<std::uint16_t> codes;
  };
  const Case kCases[] = {
      // The heap hands out 0, then 2, then 1: the first two leave deepest, so the middle
      // symbol gets the short code, not symbol 0 as a sort by symbol would give.
      {"three equal", {1, 1, 1}, {2, 1, 2}, {0b10, 0b0, 0b11}},
      {"four equal", {5, 5, 5, 5}, {2, 2, 2, 2}, {0b00, 0b01, 0b10, 0b11}},
      {"skewed with a gap",
       {0, 8, 0, 1, 1, 2, 4},
       {0, 1, 0, 4, 4, 3, 2},
       {0, 0b0, 0, 0b1110, 0b1111, 0b110, 0b10}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const HuffmanCode code = MakeTree(c.freq);
    EXPECT_FALSE(code.Single);
    EXPECT_EQ(code.Lengths, c.lengths);
    EXPECT_EQ(code.Codes, c.codes);
  }
}

TEST(Huffman, FewerThanTwoSymbolsGiveTheSingleSymbolForm) {
  struct Case {
    std::vector<std::uint32_t> freq;
    int symbol;
  };
  const Case kCases[] = {{{0, 0, 7, 0}, 2}, {{0, 0, 0}, 0}};
  for (const auto& c : kCases) {
    const HuffmanCode code = MakeTree(c.freq);
    EXPECT_TRUE(code.Single);
    EXPECT_EQ(code.SingleSymbol, c.symbol);
    EXPECT_EQ(code.Lengths, std::vector<std::uint8_t>(c.freq.size(), 0));
  }
}

// Fibonacci weights make the deepest possible tree: 30 symbols would need 29 bits.
TEST(Huffman, DeepTreesAreCutToSixteenBitsAndStayComplete) {
  std::vector<std::uint32_t> freq(30);
  freq[0] = freq[1] = 1;
  for (std::size_t i = 2; i < freq.size(); ++i) freq[i] = freq[i - 1] + freq[i - 2];
  const HuffmanCode code = MakeTree(freq);
  EXPECT_TRUE(IsCompleteCode(code.Lengths));
  for (std::size_t i = 0; i < freq.size(); ++i) {
    EXPECT_GE(code.Lengths[i], 1);
    EXPECT_LE(code.Lengths[i], 16);
    if (i > 0) {
      EXPECT_LE(code.Lengths[i], code.Lengths[i - 1]) << "a heavier symbol got a longer code";
    }
  }
  EXPECT_EQ(code.Lengths.front(), 16);
  EXPECT_EQ(code.Lengths.back(), 1);
}

TEST(Huffman, CompletenessIsExact) {
  struct Case {
    std::vector<std::uint8_t> lengths;
    bool complete;
  };
  const Case kCases[] = {
      {{1, 1}, true},     {{1, 2, 2}, true}, {{1, 2}, false},  {{1, 1, 1}, false},
      {{0, 0, 0}, false}, {{1}, false},      {{1, 17}, false},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsCompleteCode(c.lengths), c.complete);
}

}  // namespace
}  // namespace orv::lh5
