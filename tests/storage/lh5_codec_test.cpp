// The codec's own edge cases: round trips over the shapes that stress the window, the
// blocks and the buffer slides, and hostile streams that must fail cleanly.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "storage/lh5_framing.h"
#include "storage/storage_errors.h"
#include "support/lh5_test_bits.h"

namespace orv {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::StreamBuilder;

Bytes RandomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  Bytes out(n);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

Bytes Words(std::size_t n, unsigned seed) {
  static const char* const kWords[] = {"HUMAN ", "ORVA ", "SAVED\r\n", "queen ", "jack ", "12 "};
  std::mt19937 rng(seed);
  Bytes out;
  while (out.size() < n) {
    const char* w = kWords[rng() % 6];
    out.insert(out.end(), w, w + std::strlen(w));
  }
  out.resize(n);
  return out;
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The expansion through the sink form, pieces joined; each piece must respect the limit.
Bytes DecompressInPieces(const Bytes& framed) {
  Bytes out;
  DecompressBytes(framed, [&](std::span<const std::uint8_t> piece) {
    EXPECT_FALSE(piece.empty());
    EXPECT_LE(piece.size(), lh5::kSinkPieceBytes);
    out.insert(out.end(), piece.begin(), piece.end());
  });
  return out;
}

std::int32_t FramedLength(const Bytes& framed) {
  std::int32_t v;
  std::memcpy(&v, framed.data(), 4);
  return v;
}

TEST(Lh5Codec, RoundTrips) {
  struct Case {
    const char* name;
    Bytes input;
  };
  const Bytes far = RandomBytes(9000, 7);
  const Case kCases[] = {
      {"empty", {}},
      {"one byte", {'A'}},
      {"300 zeros overlap their own output", Bytes(300, 0)},
      {"random, longer when compressed", RandomBytes(20000, 1)},
      {"repeat 9000 bytes back, beyond the window", Concat(far, far)},
      {"window size", Words(8192, 2)},
      {"window size + 1", Words(8193, 3)},
      {"one slide's worth", Words(16384, 4)},
      {"past the first slide and look-ahead", Words(16640 + 1, 5)},
      {"many blocks", Words(300000, 6)},
      {"long runs across slides", Bytes(70000, 'x')},
      {"words and a run across output pieces", Concat(Words(270000, 8), Bytes(300000, 'y'))},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Bytes framed = CompressBytes(c.input);
    EXPECT_EQ(FramedLength(framed), static_cast<std::int32_t>(c.input.size()));
    EXPECT_EQ(DecompressBytes(framed), c.input);
    EXPECT_EQ(DecompressInPieces(framed), c.input);
  }
}

TEST(Lh5Codec, StreamsUseTheirPositions) {
  MemoryStream source(std::string_view("skipHUMAN\r\nORVA\r\n"));
  source.SetPosition(4);
  MemoryStream packed(std::string_view("xy"));
  packed.SetPosition(2);
  CompressStream(source, packed);
  EXPECT_EQ(source.Position(), source.Size());
  EXPECT_EQ(packed.Position(), packed.Size());

  packed.SetPosition(2);
  MemoryStream unpacked(std::string_view("pre"));
  unpacked.SetPosition(3);
  DecompressStream(packed, unpacked);
  EXPECT_EQ(unpacked.ToString(), "preHUMAN\r\nORVA\r\n");
}

// A block that codes the literals 'a' and 'b' with one bit each: '0' is 'a', '1' is 'b'.
StreamBuilder& TwoLiteralBlock(StreamBuilder& s, std::uint32_t count) {
  s.Put(16, count);
  s.Put(5, 4);                                // code-length code: 4 lengths
  s.Put(3, 0).Put(3, 0).Put(3, 1).Put(2, 0);  //   items 0, 1: none; item 2: 1 bit; no zeros
  s.Put(3, 1);                                //   item 3 (length 1): 1 bit
  s.Put(9, 'b' + 1);                          // literal/length lengths up to 'b'
  s.Put(1, 0).Put(9, 'a' - 20);               //   item 2: 'a' zero lengths
  s.Put(1, 1).Put(1, 1);                      //   item 3 twice: 'a' and 'b' get length 1
  s.Put(4, 0).Put(4, 0);                      // distance classes: single symbol 0
  return s;
}

TEST(Lh5Codec, DecoderAcceptsAFullWindowDistance) {
  StreamBuilder s(8192 + 3);
  TwoLiteralBlock(s, 8192);
  s.Put(1, 1);                                 // 'b'
  for (int i = 1; i < 8192; ++i) s.Put(1, 0);  // 'a' ...
  s.SingleSymbolBlock(1, 3 + 253, 13);         // a match of 3 ...
  s.Put(12, 4095);                             // ... from D = 4096 + 4095, 8192 back
  const Bytes out = DecompressBytes(s.bytes);
  ASSERT_EQ(out.size(), 8192u + 3);
  EXPECT_EQ(std::string(out.end() - 3, out.end()), "baa");
}

TEST(Lh5Codec, NegativeOrZeroLengthGivesNothing) {
  for (std::int32_t length : {0, -1, INT32_MIN}) {
    StreamBuilder s(length);
    s.Put(16, 0);  // would be an invalid block if it were read
    EXPECT_TRUE(DecompressBytes(s.bytes).empty()) << length;
  }
}

TEST(Lh5Codec, HostileStreamsAreReportedAsCorrupt) {
  struct Case {
    const char* name;
    std::function<void(StreamBuilder&)> build;
  };
  const Case kCases[] = {
      {"block count 0", [](StreamBuilder& s) { s.SingleSymbolBlock(0, 'A', 0); }},
      {"code-length code incomplete",
       [](StreamBuilder& s) {
         s.Put(16, 1);
         s.Put(5, 2).Put(3, 1).Put(3, 0);  // one code of 1 bit: half the code space
       }},
      {"code-length count above 19", [](StreamBuilder& s) { s.Put(16, 1).Put(5, 20); }},
      {"code length above 16",
       [](StreamBuilder& s) {
         s.Put(16, 1).Put(5, 1);
         s.Put(3, 7).Put(10, 0x3FF);  // 7 + ten more 1 bits and still no 0 bit
       }},
      {"single code-length symbol outside 0..18",
       [](StreamBuilder& s) { s.Put(16, 1).Put(5, 0).Put(5, 19); }},
      {"literal/length count above 510",
       [](StreamBuilder& s) { s.Put(16, 1).Put(5, 0).Put(5, 3).Put(9, 511); }},
      {"single literal/length symbol outside 0..509",
       [](StreamBuilder& s) { s.Put(16, 1).Put(5, 0).Put(5, 3).Put(9, 0).Put(9, 510); }},
      {"literal/length lengths incomplete",
       [](StreamBuilder& s) {
         s.Put(16, 1).Put(5, 0).Put(5, 3);  // every item is length 1
         s.Put(9, 3);                       // three symbols of 1 bit: too many
       }},
      {"zero run past the announced count",
       [](StreamBuilder& s) {
         s.Put(16, 1).Put(5, 0).Put(5, 2);  // every item is a long zero run
         s.Put(9, 5).Put(9, 0);             // 5 lengths, then a run of 20
       }},
      {"distance count above 14",
       [](StreamBuilder& s) {
         s.Put(16, 1).Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 'A');
         s.Put(4, 15);
       }},
      {"single distance class outside 0..13",
       [](StreamBuilder& s) {
         s.Put(16, 1).Put(5, 0).Put(5, 0).Put(9, 0).Put(9, 'A');
         s.Put(4, 0).Put(4, 14);
       }},
      {"distance before the first byte",
       [](StreamBuilder& s) { s.SingleSymbolBlock(1, 3 + 253, 0); }},
      {"distance one past the bytes produced",
       [](StreamBuilder& s) {
         s.SingleSymbolBlock(2, 'A', 0);
         s.SingleSymbolBlock(1, 3 + 253, 2);
         s.Put(1, 0);  // D = 2: three back, with two bytes produced
       }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    StreamBuilder s(100);
    c.build(s);
    try {
      DecompressBytes(s.bytes);
      ADD_FAILURE() << "no error";
    } catch (const ECorruptFile& e) {
      EXPECT_STREQ(e.what(), "Compressed file is corrupt");
    }
    EXPECT_THROW(DecompressInPieces(s.bytes), ECorruptFile);
  }
}

TEST(Lh5Codec, TruncatedOrLyingInputFailsWithoutAllocatingAhead) {
  const Bytes one = CompressBytes(Bytes{'A'});
  Bytes lying = one;
  lying[0] = lying[1] = lying[2] = 0xFF;
  lying[3] = 0x7F;  // claims 2 GiB; the zero bits after the block read as a count of 0
  EXPECT_THROW(DecompressBytes(lying), ECorruptFile);
  EXPECT_THROW(DecompressBytes(Bytes{1, 0, 0}), ECorruptFile);  // no room for the length
}

TEST(Lh5Codec, DestinationKeepsWhatCameBeforeTheDamage) {
  StreamBuilder s(5);
  s.SingleSymbolBlock(2, 'A', 0);
  s.SingleSymbolBlock(1, 3 + 253, 3);  // D of 4 or more: before the first byte
  s.Put(2, 0);
  MemoryStream source(Bytes(s.bytes)), target;
  EXPECT_THROW(DecompressStream(source, target), ECorruptFile);
  EXPECT_EQ(target.ToString(), "AA");
}

}  // namespace
}  // namespace orv
