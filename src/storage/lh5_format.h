// The -lh5- compressed-data format as the results file frames it.
//
//   bytes 0..3   uncompressed length, signed 32-bit little-endian
//   bytes 4..    blocks, bits packed most significant first; zero bits pad the last byte
//
// A block:
//   16 bits      number of literal/length symbols coded in the block (at least 1)
//   code-length code, for sending the literal/length lengths:
//     5 bits n   n = 0: 5 bits v, the only symbol, coded with no bits
//                else n lengths, each 3 bits x, and for x = 7 one more per further 1 bit,
//                ended by a 0 bit (lengths up to 16); after the third length, 2 bits z:
//                the next z lengths are 0 and not sent
//   literal/length code:
//     9 bits n   n = 0: 9 bits v, every symbol of the block is v
//                else n items of the code-length code: 0 = one zero length,
//                1 + 4 bits m = m + 3 zero lengths, 2 + 9 bits m = m + 20 zero lengths,
//                t = 3..18 = length t - 2
//   distance-class code:
//     4 bits n   n = 0: 4 bits v, the only class; else n lengths sent as the code-length
//                code's, without the 2-bit zero count
//   symbols:     literal/length s; s < 256 is a byte, else a match of s - 253 bytes
//                followed by a distance class k and, for k > 1, k - 1 low bits of D;
//                the copy starts D + 1 bytes back and may overlap its own output
//
// Every code is canonical (shorter codes first, equal lengths in symbol order) and must be
// complete: the sum of 2^(16 - L) over the coded symbols is exactly 2^16.
#pragma once

#include <cstdint>

namespace orv::lh5 {

constexpr int kDictionaryBits = 13;
constexpr int kDictionarySize = 1 << kDictionaryBits;  // 8192
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 256;
constexpr int kByteValues = 256;

constexpr int kLiteralLengthSymbols = kByteValues + kMaxMatch - kMinMatch + 1;  // 510
constexpr int kMatchSymbolOffset = kByteValues - kMinMatch;  // symbol = length + 253
constexpr int kDistanceClasses = kDictionaryBits + 1;        // 14
constexpr int kCodeLengthSymbols = 16 + 3;                   // 19

constexpr int kMaxCodeLength = 16;
constexpr int kBlockCountBits = 16;
constexpr int kCodeLengthCountBits = 5;
constexpr int kLiteralLengthCountBits = 9;
constexpr int kDistanceCountBits = 4;
constexpr int kZeroCountAfter =
    3;  // the code-length code's 2-bit zero count follows its third length

// Items of the code-length code that stand for runs of zero lengths.
constexpr int kItemOneZero = 0;
constexpr int kItemShortZeroRun = 1;  // + 4 bits: 3..18 zeros
constexpr int kItemLongZeroRun = 2;   // + 9 bits: 20..531 zeros
constexpr int kShortRunBase = 3;
constexpr int kLongRunBase = 20;
constexpr int kItemLengthOffset = 2;  // item = length + 2

constexpr int kFrameHeaderBytes = 4;

}  // namespace orv::lh5
