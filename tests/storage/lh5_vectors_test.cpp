// The codec against the stored streams: the reference encoder's output must be
// reproduced byte for byte, and every stream, ours or another encoder's, must expand
// back to its input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "storage/lh5_framing.h"
#include "support/shared_data.h"

namespace orv {
namespace {

std::filesystem::path Vectors() {
  return test::SharedData("lh5");
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* const kInputs[] = {
    "collection12.bin", "one_byte.bin",       "zeros300.bin", "human.txt",
    "text8193.txt",     "multiblock100k.txt", "lengths.bin",  "eof_zero.bin",
};

TEST(Lh5Vectors, CompressMatchesReferenceEncoder) {
  for (const char* name : kInputs) {
    SCOPED_TRACE(name);
    const auto input = ReadFile(Vectors() / "in" / name);
    const auto expected = ReadFile(Vectors() / "ar002" / (std::string(name) + ".lh5"));
    EXPECT_EQ(CompressBytes(input), expected);
  }
}

TEST(Lh5Vectors, DecompressReadsEveryEncoder) {
  for (const char* encoder : {"ar002", "jlha"}) {
    for (const char* name : kInputs) {
      SCOPED_TRACE(std::string(encoder) + "/" + name);
      const auto input = ReadFile(Vectors() / "in" / name);
      const auto framed = ReadFile(Vectors() / encoder / (std::string(name) + ".lh5"));
      EXPECT_EQ(DecompressBytes(framed), input);
    }
  }
}

}  // namespace
}  // namespace orv
