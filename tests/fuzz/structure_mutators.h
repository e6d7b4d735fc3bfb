// Structure-aware mutations for libFuzzer's custom mutator hook. Byte flips alone seldom
// get past a Huffman table or a collection's sizes; these take an input apart, change
// what it means (the plain text, the shape of the codes, the entries), put it together
// again consistently, and only then, now and then, flip a few bits. A third of the calls
// still go to libFuzzer's own byte mutations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "lh5_block_writer.h"
#include "storage/lh5_framing.h"
#include "storage/qz_streams.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace orv::fuzz {

using Bytes = std::vector<std::uint8_t>;

// Plain texts are kept small, so a mutation stays quick.
constexpr std::size_t kMaxMutatedPlain = 1 << 16;

// libFuzzer's byte mutations on a vector, with room to grow by `room`.
inline void MutateBytes(Bytes& bytes, std::size_t room) {
  const std::size_t size = bytes.size();
  bytes.resize(size + room);
  bytes.resize(LLVMFuzzerMutate(bytes.data(), size, bytes.size()));
}

inline void FlipBits(Bytes& bytes, std::size_t from, std::mt19937& random, unsigned most) {
  if (bytes.size() <= from) return;
  for (unsigned n = 1 + random() % most; n > 0; --n) {
    bytes[from + random() % (bytes.size() - from)] ^=
        static_cast<std::uint8_t>(1u << (random() % 8));
  }
}

// Copies out into data when it fits; otherwise falls back to a byte mutation.
inline std::size_t Emit(const Bytes& out, std::uint8_t* data, std::size_t size,
                        std::size_t maxSize) {
  if (out.empty() || out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::copy(out.begin(), out.end(), data);
  return out.size();
}

// The text a framed stream expands to, or the bytes themselves when they don't expand.
inline Bytes PlainOf(std::span<const std::uint8_t> framed) {
  try {
    return DecompressBytes(framed, kMaxMutatedPlain);
  } catch (...) {
    return Bytes(framed.begin(), framed.end());
  }
}

// For a framed -lh5- stream: expand, change the text or only the codes, encode again in
// blocks of random size with codes of random shape, sometimes announce a length a little
// off, sometimes flip bits.
inline std::size_t MutateFramedStream(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                      unsigned seed) {
  std::mt19937 random(seed);
  if (random() % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  try {
    Bytes plain = PlainOf({data, size});
    if (plain.size() > kMaxMutatedPlain) plain.resize(kMaxMutatedPlain);
    if (plain.empty() || random() % 2 == 0) MutateBytes(plain, 64);
    Bytes framed = EncodeShaped(plain, random);
    if (random() % 4 == 0) framed[random() % 2] ^= static_cast<std::uint8_t>(1u << (random() % 8));
    if (random() % 3 == 0) FlipBits(framed, lh5::kFrameHeaderBytes, random, 3);
    return Emit(framed, data, size, maxSize);
  } catch (...) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
}

// A collection file taken apart leniently: whatever can be read of its entries.
struct LooseCollection {
  std::uint8_t marks[2] = {0x26, 0x20};
  std::vector<std::pair<std::string, Bytes>> entries;
  std::int32_t countLie = 0;  // added to the entry count written
  std::int32_t sizeLie = 0;   // added to the size written for the first entry
};

inline std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

inline LooseCollection TakeApart(std::span<const std::uint8_t> file) {
  LooseCollection c;
  if (file.size() >= 2) c.marks[0] = file[0], c.marks[1] = file[1];
  const auto body = file.subspan(std::min<std::size_t>(2, file.size()));
  Bytes image(body.begin(), body.end());
  if (c.marks[0] == 0x26) {
    try {
      image = DecompressBytes(body, std::min(MaxImageSize(body.size()), kMaxMutatedPlain));
    } catch (...) {
    }
  }
  if (image.size() < 12) return c;
  const std::span<const std::uint8_t> in(image);
  std::size_t at = 12;
  for (std::uint32_t n = Read32(in, 8); n > 0 && n < 10000 && at + 2 <= in.size(); --n) {
    const std::size_t nameLength =
        std::min<std::size_t>(in[at] | in[at + 1] << 8, in.size() - at - 2);
    std::string name(in.begin() + at + 2, in.begin() + at + 2 + nameLength);
    at += 2 + nameLength;
    if (at + 4 > in.size()) break;
    const std::size_t dataSize = std::min<std::size_t>(Read32(in, at), in.size() - at - 4);
    c.entries.emplace_back(std::move(name),
                           Bytes(in.begin() + at + 4, in.begin() + at + 4 + dataSize));
    at += 4 + dataSize;
  }
  return c;
}

inline Bytes PutTogether(const LooseCollection& c) {
  Bytes image = {1, 2, 3, 4, 5, 6, 7, 8};
  const auto put32 = [&](std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8)
      image.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  put32(static_cast<std::uint32_t>(static_cast<std::int32_t>(c.entries.size()) + c.countLie));
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    const auto& [name, data] = c.entries[i];
    image.push_back(static_cast<std::uint8_t>(name.size()));
    image.push_back(static_cast<std::uint8_t>(name.size() >> 8));
    image.insert(image.end(), name.begin(), name.end());
    put32(static_cast<std::uint32_t>(static_cast<std::int32_t>(data.size()) +
                                     (i == 0 ? c.sizeLie : 0)));
    image.insert(image.end(), data.begin(), data.end());
  }
  Bytes file = {c.marks[0], c.marks[1]};
  const Bytes body = c.marks[0] == 0x26 ? CompressBytes(image) : image;
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// Lines of the kind the store's text streams hold: numbers, names, settings, records,
// password entries, empty and overlong lines, with CR LF, CR or LF after each.
inline Bytes StoreLikeText(std::mt19937& random) {
  static const char* const kLines[] = {
      "0",
      "4",
      "-1",
      "65536",
      "99999999999999999999",
      "111100",
      "010150",
      "1x",
      "\xCF\xB8\xF2\xF0",
      "Guest",
      "Tavik",
      "11",
      "",
      "$argon2id$v=19$m=8,t=1,p=1$",
      ("1 2 5 6 171830313 102021222728334 7 8 19232429331112131415252632000  0  842213246 169 0 "
       "4232110222218")};
  static const char* const kEnds[] = {"\r\n", "\r", "\n"};
  std::string text;
  for (unsigned n = random() % 40; n > 0; --n) {
    text += random() % 16 == 0 ? std::string(20 + random() % 300, 'A' + random() % 26)
                               : kLines[random() % std::size(kLines)];
    text += kEnds[random() % 8 == 0 ? 1 + random() % 2 : 0];
  }
  return Bytes(text.begin(), text.end());
}

// For a collection file: change an entry's data or name, add, copy (its name in other
// letter case), drop or fill in a store stream, switch the compression mark, or (now and
// then) let a count or size lie; then write counts, sizes and the compressed body
// consistently with what changed.
inline std::size_t MutateCollection(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                    unsigned seed) {
  std::mt19937 random(seed);
  if (random() % 3 == 0) return LLVMFuzzerMutate(data, size, maxSize);
  static const char* const kStoreNames[] = {"ORVA", "HUMAN", "SAVED", "PASSWORDS"};
  try {
    LooseCollection c = TakeApart({data, size});
    for (unsigned steps = 1 + random() % 3; steps > 0; --steps) {
      const std::size_t pick = c.entries.empty() ? 0 : random() % c.entries.size();
      switch (random() % 8) {
        case 0:
        case 1:
          if (!c.entries.empty()) MutateBytes(c.entries[pick].second, 64);
          break;
        case 2:
          if (!c.entries.empty()) {
            Bytes name(c.entries[pick].first.begin(), c.entries[pick].first.end());
            MutateBytes(name, 4);
            c.entries[pick].first.assign(name.begin(), name.end());
          }
          break;
        case 3:
          c.entries.emplace_back(kStoreNames[random() % 4], StoreLikeText(random));
          break;
        case 4:
          if (!c.entries.empty()) {
            auto copy = c.entries[pick];
            for (char& ch : copy.first) {
              if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) ch ^= 0x20;
            }
            c.entries.push_back(std::move(copy));
          }
          break;
        case 5:
          if (!c.entries.empty())
            c.entries.erase(c.entries.begin() + static_cast<std::ptrdiff_t>(pick));
          break;
        case 6:
          c.marks[0] = c.marks[0] == 0x26 ? 0x20 : 0x26;
          if (random() % 8 == 0)
            c.marks[1] = random() % 2 ? 0x2A : static_cast<std::uint8_t>(random());
          break;
        default:
          if (random() % 2) {
            c.countLie = static_cast<std::int32_t>(random() % 5) - 2;
          } else {
            c.sizeLie = static_cast<std::int32_t>(random() % 9) - 4;
          }
          break;
      }
    }
    Bytes file = PutTogether(c);
    if (random() % 8 == 0) FlipBits(file, 2, random, 2);
    return Emit(file, data, size, maxSize);
  } catch (...) {
    return LLVMFuzzerMutate(data, size, maxSize);
  }
}

}  // namespace orv::fuzz
