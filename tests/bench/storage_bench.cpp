// Throughput of the results file's codec on 1 MiB of mixed text and binary data and on
// 1 MiB of random bytes. Bytes/s are counted on the uncompressed side.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <span>
#include <vector>

#include "storage/lh5_framing.h"
#include "storage/qz_streams.h"
#include "support/hostile_stores.h"

namespace {

constexpr std::size_t kSize = 1 << 20;

// Text lines of a results store (names, records, settings, Windows-1251 words) with
// stretches of binary records between them.
std::vector<std::uint8_t> MixedData() {
  static const char* const kLines[] = {"HUMAN\r\n",
                                       "ORVA 1 0 3 5 12 110 1500\r\n",
                                       "\xC8\xE3\xF0\xEE\xEA \xCF\xE5\xF2\xF0\r\n",
                                       "Tavik 17 4 96 120\r\n",
                                       "PASSWORDS\r\n",
                                       "queen of clubs, jack of spades\r\n"};
  std::mt19937 rng(42);
  std::vector<std::uint8_t> out;
  while (out.size() < kSize) {
    if (rng() % 4 == 0) {
      for (int i = 0; i < 64; ++i) out.push_back(static_cast<std::uint8_t>(rng() % 40));
    } else {
      const char* line = kLines[rng() % 6];
      out.insert(out.end(), line, line + std::strlen(line));
    }
  }
  out.resize(kSize);
  return out;
}

std::vector<std::uint8_t> RandomData() {
  std::mt19937 rng(7);
  std::vector<std::uint8_t> out(kSize);
  for (auto& b : out) b = static_cast<std::uint8_t>(rng());
  return out;
}

void Compress(benchmark::State& state, const std::vector<std::uint8_t>& input) {
  std::size_t packed = 0;
  for (auto _ : state) {
    auto out = orv::CompressBytes(input);
    packed = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["ratio"] = static_cast<double>(packed) / static_cast<double>(input.size());
}

void Decompress(benchmark::State& state, const std::vector<std::uint8_t>& input) {
  const auto framed = orv::CompressBytes(input);
  for (auto _ : state) {
    auto out = orv::DecompressBytes(framed);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

// The form the tool uses: pieces handed on as they come, no whole output held.
void DecompressInPieces(benchmark::State& state, const std::vector<std::uint8_t>& input) {
  const auto framed = orv::CompressBytes(input);
  for (auto _ : state) {
    std::size_t total = 0;
    orv::DecompressBytes(framed, [&](std::span<const std::uint8_t> piece) {
      benchmark::DoNotOptimize(piece.data());
      total += piece.size();
    });
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void BM_CompressMixed(benchmark::State& state) {
  Compress(state, MixedData());
}
void BM_CompressRandom(benchmark::State& state) {
  Compress(state, RandomData());
}
void BM_DecompressMixed(benchmark::State& state) {
  Decompress(state, MixedData());
}
void BM_DecompressRandom(benchmark::State& state) {
  Decompress(state, RandomData());
}
void BM_DecompressMixedInPieces(benchmark::State& state) {
  DecompressInPieces(state, MixedData());
}

// A whole results file read from memory, expanded and parsed: arg 0 names, arg 1 set when
// they come in descending order.
void BM_LoadManyNames(benchmark::State& state) {
  const auto names = static_cast<int>(state.range(0));
  const auto file = orv::test::Joined(
      {orv::test::kCompressedMarks,
       orv::CompressBytes(orv::test::ManyNamesImage(names, state.range(1) != 0))});
  for (auto _ : state) {
    orv::MemoryStream in{std::vector<std::uint8_t>(file)};
    orv::TQZStreams qz;
    qz.ReadContainer(in);
    benchmark::DoNotOptimize(qz.Count());
  }
  state.counters["file_bytes"] = static_cast<double>(file.size());
}

BENCHMARK(BM_LoadManyNames)
    ->ArgsProduct({{100'000, 250'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompressRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecompressMixed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecompressRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecompressMixedInPieces)->Unit(benchmark::kMillisecond);

}  // namespace
