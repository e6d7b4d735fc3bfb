// How long the exact solver takes on whole deals: 1,000 seeded deals, all hands open,
// solved from the first lead, every legal lead valued (what `solve` and a hint need) and
// the deal's value alone. Each deal is timed on its own; the counters give the median and
// the slowest deal in milliseconds, the most nodes a deal took, and the solver's memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "analysis/solver.h"

namespace orv {
namespace {

constexpr int kDeals = 1000;

// A deal as the game would play it: eight cards a seat, no hand of eight trumps (the
// game throws those in), the first lead going round the table.
SolverPosition SeededDeal(std::mt19937& shuffle, int number) {
  for (;;) {
    std::array<Card, kDeckSize> deck;
    std::iota(deck.begin(), deck.end(), Card(1));
    std::shuffle(deck.begin(), deck.end(), shuffle);
    SolverPosition p;
    for (int k = 0; k < kDeckSize; ++k) p.hands[k % kSeats + 1] |= CardBit(deck[k]);
    if (std::any_of(p.hands.begin() + 1, p.hands.end(),
                    [](CardSet h) { return (h & ~GroupSet(kTrumpGroup)) == 0; }))
      continue;
    p.leader = Seat(number % kSeats + 1);
    p.opening13 = IsTeam13(p.leader) ? 1 : 0;
    return p;
  }
}

std::vector<SolverPosition> Deals() {
  std::mt19937 shuffle(20240611);
  std::vector<SolverPosition> deals;
  for (int i = 0; i < kDeals; ++i) deals.push_back(SeededDeal(shuffle, i));
  return deals;
}

double Percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

// Times each deal alone, on the wall clock and in processor time (the machine may be
// shared), and reports the median, the 99th percentile and the slowest deal.
template <typename Solve>
void SolveDeals(benchmark::State& state, Solve solve) {
  const auto deals = Deals();
  auto solver = std::make_unique<Solver>();
  std::vector<double> wall, cpu;
  std::uint64_t mostNodes = 0;
  std::size_t mostEntries = 0;
  for (auto _ : state) {
    for (const auto& deal : deals) {
      solver->Clear();
      const auto start = std::chrono::steady_clock::now();
      const std::clock_t cpuStart = std::clock();
      benchmark::DoNotOptimize(solve(*solver, deal));
      cpu.push_back(1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
      wall.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
      mostNodes = std::max(mostNodes, solver->Nodes());
      mostEntries = std::max(mostEntries, solver->Stored());
    }
  }
  state.counters["median_ms"] = Percentile(wall, 0.5);
  state.counters["p99_ms"] = Percentile(wall, 0.99);
  state.counters["slowest_ms"] = Percentile(wall, 1.0);
  state.counters["median_cpu_ms"] = Percentile(cpu, 0.5);
  state.counters["slowest_cpu_ms"] = Percentile(cpu, 1.0);
  state.counters["most_nodes"] = double(mostNodes);
  state.counters["most_entries"] = double(mostEntries);
  state.counters["solver_MiB"] = double(solver->MemoryBytes()) / (1 << 20);
  state.SetItemsProcessed(std::int64_t(wall.size()));
}

// Every legal first lead valued exactly, as the tool and a hint need it.
void SolveAllLeads(benchmark::State& state) {
  SolveDeals(state, [](Solver& s, const SolverPosition& p) { return s.SolveAllCards(p)[1]; });
}

// Only the value of the deal under best play.
void SolveDealValue(benchmark::State& state) {
  SolveDeals(state, [](Solver& s, const SolverPosition& p) { return s.SolveBest(p); });
}

BENCHMARK(SolveAllLeads)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SolveDealValue)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
