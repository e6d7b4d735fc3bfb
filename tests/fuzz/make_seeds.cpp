// Writes the hand-built seeds of the fuzz corpora: streams that reach every path of the
// -lh5- decoder (codes deeper than the first lookup level of each table, every kind of
// zero run, the 2-bit zero count, single-symbol forms, several blocks, the farthest
// distance and overlapping copies) and stores with the odd contents the loader must
// survive. Usage: fuzz_seeds CORPUS_FOLDER (tests/fuzz/corpus); run again after changing
// a seed and commit what it writes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "lh5_block_writer.h"
#include "storage/qz_streams.h"

namespace {

using namespace orv;
using fuzz::CodeShape;
using fuzz::Token;
using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

void WriteSeed(const fs::path& folder, const std::string& name, const Bytes& bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  std::cout << (folder / name).string() << ": " << bytes.size() << " bytes\n";
}

// The number of bytes the tokens expand to.
std::int32_t Expanded(const std::vector<Token>& tokens) {
  std::int32_t n = 0;
  for (const Token& t : tokens) n += t.Symbol < 256 ? 1 : t.Symbol - lh5::kMatchSymbolOffset;
  return n;
}

Bytes OneBlock(const std::vector<Token>& tokens, CodeShape literals, CodeShape items,
               CodeShape distances) {
  fuzz::Lh5StreamWriter writer(Expanded(tokens));
  writer.Block(tokens, literals, items, distances);
  return writer.Finish();
}

// 17 letters with Fibonacci frequencies under comb codes: literal codes of up to 16 bits
// (past the 12-bit first level), code-length and distance codes past their 8-bit level,
// a match in every distance class.
Bytes DeepCodes() {
  std::vector<std::uint32_t> weights = {1, 1};
  while (weights.size() < 17)
    weights.push_back(weights[weights.size() - 1] + weights[weights.size() - 2]);
  std::mt19937 random(17);
  std::discrete_distribution<int> letter(weights.begin(), weights.end());
  std::vector<Token> tokens;
  for (int i = 0; i < lh5::kDictionarySize + 8; ++i)
    tokens.push_back(fuzz::Literal('a' + letter(random)));
  const int lengths[] = {3, 4, 17, 100, 256};
  for (int k = 0; k < lh5::kDistanceClasses; ++k) {
    const int distance = k == 0 ? 0 : (1 << (k - 1)) + (k > 1 ? (1 << (k - 1)) - 1 : 0);
    tokens.push_back(fuzz::Match(lengths[k % 5], distance));
  }
  return OneBlock(tokens, CodeShape::Deep, CodeShape::Deep, CodeShape::Deep);
}

// Literal symbols spaced so that the lengths need every kind of zero run: 1, 2, 3..18,
// 19 (one zero and a run of 18) and 20 or more; lengths of 3 and 4 bits only, so the
// code-length code is sent with a 2-bit count of zeros after its third length.
Bytes ZeroRuns() {
  const std::uint8_t used[] = {0, 1, 3, 6, 10, 29, 49, 70, 200};
  std::vector<Token> tokens;
  for (int round = 0; round < 3; ++round) {
    for (std::uint8_t byte : used) tokens.push_back(fuzz::Literal(byte));
  }
  tokens.push_back(fuzz::Match(lh5::kMaxMatch, 0));  // symbol 509: the longest run to the end
  return OneBlock(tokens, CodeShape::Flat, CodeShape::Flat, CodeShape::Optimal);
}

// Four blocks, each with its own codes: optimal, every table in the single-symbol form,
// a single literal/length symbol with two distance classes, and deep codes.
Bytes MultiBlock() {
  const std::string text = "HUMAN\r\nORVA\r\nPASSWORDS\r\nSAVED\r\nHUMAN\r\nORVA\r\n";
  std::vector<Token> first;
  for (char c : text) first.push_back(fuzz::Literal(static_cast<std::uint8_t>(c)));
  first.push_back(fuzz::Match(12, 23));
  const std::vector<Token> single(5, fuzz::Literal('y'));
  std::vector<Token> matches;
  for (int i = 0; i < 6; ++i) matches.push_back(fuzz::Match(lh5::kMaxMatch, i % 2));
  std::vector<Token> deep = first;
  deep.push_back(fuzz::Match(3, 0));
  const std::vector<Token>* blocks[] = {&first, &single, &matches, &deep};
  std::int32_t length = 0;
  for (const auto* b : blocks) length += Expanded(*b);
  fuzz::Lh5StreamWriter writer(length);
  writer.Block(first, CodeShape::Optimal, CodeShape::Optimal, CodeShape::Optimal);
  writer.Block(single, CodeShape::Optimal, CodeShape::Optimal, CodeShape::Optimal);
  writer.Block(matches, CodeShape::Optimal, CodeShape::Optimal, CodeShape::Flat);
  writer.Block(deep, CodeShape::Deep, CodeShape::Deep, CodeShape::Deep);
  return writer.Finish();
}

// A copy from the farthest the window reaches (8192 back), and a copy that overlaps the
// bytes it produces.
Bytes WindowEdge() {
  std::mt19937 random(8192);
  std::vector<Token> tokens;
  for (int i = 0; i < lh5::kDictionarySize; ++i)
    tokens.push_back(fuzz::Literal(random() % 26 + 'A'));
  tokens.push_back(fuzz::Match(lh5::kMaxMatch, lh5::kDictionarySize - 1));
  tokens.push_back(fuzz::Match(lh5::kMaxMatch, 0));
  return OneBlock(tokens, CodeShape::Optimal, CodeShape::Optimal, CodeShape::Optimal);
}

// A collection of the named streams, written as the program writes its store.
Bytes Collection(const std::vector<std::pair<std::string, std::string>>& streams, bool compressed) {
  TQZStreams qzs;
  qzs.Compressed = compressed;
  for (const auto& [name, data] : streams) {
    MemoryStream stream(data);
    qzs.AddStream(name, stream);
  }
  MemoryStream file;
  qzs.WriteContainer(file);
  return file.Bytes();
}

// A plain file whose image is written entry by entry as given, names equal but for case
// included (the collection itself would merge those).
Bytes RawPlainFile(const std::vector<std::pair<std::string, std::string>>& entries) {
  Bytes out = {0x20, 0x20, 1, 2, 3, 4, 5, 6, 7, 8};
  const auto put32 = [&](std::size_t v) {
    for (int shift = 0; shift < 32; shift += 8)
      out.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  put32(entries.size());
  for (const auto& [name, data] : entries) {
    out.push_back(static_cast<std::uint8_t>(name.size()));
    out.push_back(static_cast<std::uint8_t>(name.size() >> 8));
    out.insert(out.end(), name.begin(), name.end());
    put32(data.size());
    out.insert(out.end(), data.begin(), data.end());
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> ExampleStore() {
  const std::string record =
      "1 2 5 6 171830313 102021222728334 7 8 19232429331112131415252632000  0  842213246 169 0 "
      "4232110222218";
  std::string orva = "12\r\n4\r\n011150\r\n\xCF\xB8\xF2\xF0\r\n";
  for (const char* cell :
       {"1", "2", "3", "\xCF\xB8\xF2\xF0", "Guest", "Tavik", "3", "1", "0", "99", "-14", "0"}) {
    orva += std::string(cell) + "\r\n";
  }
  return {{"ORVA", orva},
          {"HUMAN", "\xCF\xB8\xF2\xF0\r\nGuest\r\n"},
          {"PASSWORDS", "\xF1\xF2\xE0\xF0\xFB\xE9\r\n\r\n"},
          {"SAVED", "Tavik\r\n" + record + "\r\n11\r\n"}};
}

// What a store may hold that the program never writes: names and lines past their
// limits, a password entry asking for 4 GiB and 1000 passes, entries that are almost
// libsodium's, a record of the wrong length, more rows than lines.
std::vector<std::pair<std::string, std::string>> OddStore() {
  const std::string longName(300, '\xC6');
  const std::string hostile =
      "$argon2id$v=19$m=4194304,t=1000,p=1$z57HID9jG/rYOa8XO9fOBg$4Y7KzxA4RUBhPoF9h5qHmvf+/"
      "35hW1VMQRmwusmMiC0";
  const std::string cheap =
      "$argon2id$v=19$m=8,t=1,p=1$z57HID9jG/rYOa8XO9fOBg$4Y7KzxA4RUBhPoF9h5qHmvf+/"
      "35hW1VMQRmwusmMiC0";
  std::string orva = "99999999999999999999999\r\n300\r\n1x\r\n" + longName + "\r\n";
  for (int i = 0; i < 40; ++i) orva += std::to_string(i) + "\r\n";
  return {{"ORVA", orva},
          {"HUMAN", longName + "\r\nA\r\nB\r\n\r\nC\r\n"},
          {"PASSWORDS", hostile + "\r\n" + cheap + "\r\n" + cheap + "=\r\nplain\r\n"},
          {"SAVED", "Tavik\r\n" + std::string(150, '1') + "\r\n11\r\n\r\n"}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_seeds CORPUS_FOLDER\n";
    return 2;
  }
  const fs::path corpus = argv[1];
  WriteSeed(corpus / "decompress", "deep_codes.lh5", DeepCodes());
  WriteSeed(corpus / "decompress", "zero_runs.lh5", ZeroRuns());
  WriteSeed(corpus / "decompress", "multi_block.lh5", MultiBlock());
  WriteSeed(corpus / "decompress", "window_edge.lh5", WindowEdge());
  WriteSeed(corpus / "collection", "store.rsd", Collection(ExampleStore(), true));
  WriteSeed(corpus / "collection", "store_plain.rsd", Collection(ExampleStore(), false));
  WriteSeed(corpus / "collection", "names_equal_but_case.rsd",
            RawPlainFile({{"orva", "1"}, {"ORVA", "2"}, {"Human", ""}, {"HUMAN\xC0", "3"}}));
  WriteSeed(corpus / "results_store", "odd_store.rsd", Collection(OddStore(), true));
  WriteSeed(corpus / "results_store", "plain_store.rsd", Collection(ExampleStore(), false));
  return 0;
}
