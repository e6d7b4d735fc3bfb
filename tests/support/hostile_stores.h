// Results files built to cost memory, each with what loading it must give. The bombs are
// -lh5- blocks in the single-symbol form whose every symbol is the longest match one byte
// back: 52 bits that expand to 16.7 MB.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "storage/lh5_format.h"
#include "storage/lh5_framing.h"
#include "storage/qz_streams.h"
#include "support/lh5_test_bits.h"

namespace orv::test {

enum class LoadResult { Loaded, Corrupt, ReadError };

struct HostileFile {
  const char* name;
  std::vector<std::uint8_t> bytes;
  LoadResult expected;
};

using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t kAnnounces2GiB = std::numeric_limits<std::int32_t>::max();
constexpr std::uint32_t kMaxBlockSymbols = 65535;
// What one literal and one block of longest matches expand to.
constexpr std::int32_t kOneBombBlock = 1 + kMaxBlockSymbols * lh5::kMaxMatch;

inline StreamBuilder& LongestMatchBlocks(StreamBuilder& s, int blocks) {
  for (int i = 0; i < blocks; ++i) {
    s.SingleSymbolBlock(kMaxBlockSymbols, lh5::kMaxMatch + lh5::kMatchSymbolOffset, 0);
  }
  return s;
}

// A framed stream announcing `announced` bytes: one literal 'A', then `blocks` bombs.
inline StreamBuilder MatchBomb(std::int32_t announced, int blocks) {
  StreamBuilder s(announced);
  s.SingleSymbolBlock(1, 'A', 0);
  LongestMatchBlocks(s, blocks);
  return s;
}

inline Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

inline Bytes LittleEndian32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
}

const Bytes kCompressedMarks = {0x26, 0x20};
const Bytes kPlainMarks = {0x20, 0x20};
const Bytes kImageSignature = {1, 2, 3, 4, 5, 6, 7, 8};

// The image of a collection of one entry.
inline Bytes OneEntryImage(std::string_view name, std::string_view data) {
  return Joined({kImageSignature,
                 LittleEndian32(1),
                 {std::uint8_t(name.size()), std::uint8_t(name.size() >> 8)},
                 Bytes(name.begin(), name.end()),
                 LittleEndian32(static_cast<std::int32_t>(data.size())),
                 Bytes(data.begin(), data.end())});
}

// The image of a collection of `count` empty streams named "P000001", "P000002", ... in
// ascending or descending order: a store with many registered names, and in descending
// order the worst case for a reader that files each entry as it comes.
inline Bytes ManyNamesImage(int count, bool descending) {
  Bytes out = Joined({kImageSignature, LittleEndian32(count)});
  out.reserve(out.size() + std::size_t(count) * 13);
  for (int i = 0; i < count; ++i) {
    const int number = descending ? count - i : i + 1;
    char name[8];
    name[0] = 'P';
    for (int d = 6, n = number; d >= 1; --d, n /= 10) name[d] = char('0' + n % 10);
    out.insert(out.end(), {7, 0});
    out.insert(out.end(), name, name + 7);
    out.insert(out.end(), {0, 0, 0, 0});
  }
  return out;
}

inline std::vector<HostileFile> HostileFiles() {
  // A valid store with bombs behind the end of what it announces: they are never read.
  StreamBuilder trailing(0);
  LongestMatchBlocks(trailing, 100);
  const Bytes valid = CompressBytes(OneEntryImage("ORVA", "7\r\n5\r\n111100\r\n"));
  const Bytes bombsBehind(trailing.bytes.begin() + lh5::kFrameHeaderBytes, trailing.bytes.end());

  StreamBuilder brokenAfterOne = MatchBomb(kAnnounces2GiB, 1);
  brokenAfterOne.Put(16, 0);  // a block of no symbols: damage, once 16.7 MB are out

  // Enough body for 1000 times its size to pass 64 MiB: only the absolute cap refuses it.
  Bytes padded = MatchBomb(static_cast<std::int32_t>(kMaxImageBytes + 1), 5).bytes;
  padded.resize(kMaxImageBytes / kMaxExpansion + 1000, 0);

  return {
      {"1 KB announcing 2 GiB of longest matches",
       Joined({kCompressedMarks, MatchBomb(kAnnounces2GiB, 150).bytes}), LoadResult::Corrupt},
      {"announcing 2 GiB, damaged after 16.7 MB", Joined({kCompressedMarks, brokenAfterOne.bytes}),
       LoadResult::Corrupt},
      {"60 bytes that expand to the 16.7 MB they announce",
       Joined({kCompressedMarks, MatchBomb(kOneBombBlock, 1).bytes}), LoadResult::Corrupt},
      {"70 KB announcing 64 MiB and a byte", Joined({kCompressedMarks, padded}),
       LoadResult::Corrupt},
      {"a valid store with bombs behind its end", Joined({kCompressedMarks, valid, bombsBehind}),
       LoadResult::Loaded},
      {"a plain image announcing an entry of 2 GiB",
       Joined({kPlainMarks,
               kImageSignature,
               LittleEndian32(1),
               {1, 0, 'A'},
               LittleEndian32(kAnnounces2GiB)}),
       LoadResult::ReadError},
      {"a plain image announcing 2^31 - 1 entries",
       Joined({kPlainMarks,
               kImageSignature,
               LittleEndian32(kAnnounces2GiB),
               {1, 0, 'A'},
               LittleEndian32(0)}),
       LoadResult::ReadError},
  };
}

}  // namespace orv::test
