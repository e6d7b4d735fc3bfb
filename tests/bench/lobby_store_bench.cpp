// The results store's save as the program makes it after Esc or a match, for a store of
// an older version whose players' passwords are still in the clear: the save must never
// hash them all while the screen waits. Arg: the number of such players.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "lobby/results_store.h"
#include "support/lobby_fakes.h"

namespace {

void BM_SaveLegacyPasswordStore(benchmark::State& state) {
  const auto players = static_cast<int>(state.range(0));
  std::string names, passwords, saved = "Tavik\r\n";
  for (int i = 0; i < players; ++i) {
    names += "Player" + std::to_string(i) + "\r\n";
    passwords += "pass" + std::to_string(i) + "\r\n";
    saved += "11\r\n";
  }
  orv::test::TempFolder folder;
  orv::ResultsStore store(folder.File(orv::kResultsFileName));
  for (auto _ : state) {
    state.PauseTiming();
    orv::test::Lobby lobby;
    orv::ApplyStoreStreams({{}, names, passwords, saved}, lobby.Contents());
    state.ResumeTiming();
    benchmark::DoNotOptimize(store.SaveResults(lobby.Contents()).Saved);
  }
}

}  // namespace

BENCHMARK(BM_SaveLegacyPasswordStore)->Arg(100)->Arg(65535)->Unit(benchmark::kMillisecond);
