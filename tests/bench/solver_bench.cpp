// How long the exact solver takes on whole deals: 1,000 seeded deals, all hands open,
// solved from the first lead, every legal lead valued (what `solve` and a hint need) and
// the deal's value alone. Each deal is timed on its own; the counters give the median,
// the 99th percentile and the slowest deal in milliseconds, with the nodes (cards tried)
// of the deal at each of those places and its time per node, the most nodes a deal took,
// the time per node over all deals, and the solver's memory.
//
// With ORVANEL_SOLVER_ANSWERS=FILE set, the program also writes every answer to FILE,
// one line each: the value of every legal first lead and the deal's value for each of
// the 1,000 deals, then positions further into each deal (a few random legal cards on,
// solved by one solver that keeps what it learnt). Comparing two such files shows that a
// change to the solver left every answer as it was.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <string>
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

// The deal at `fraction` of the way through the deals sorted by time (1.0: the slowest).
std::size_t AtPercentile(const std::vector<double>& times, double fraction) {
  std::vector<std::size_t> order(times.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return times[a] < times[b]; });
  return order[std::min(order.size() - 1, std::size_t(fraction * double(order.size())))];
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
  std::vector<double> wall, cpu, nodes;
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
      nodes.push_back(double(solver->Nodes()));
      mostEntries = std::max(mostEntries, solver->Stored());
    }
  }
  // Each figure with the nodes of the deal it comes from and that deal's time per node.
  const auto report = [&](const char* name, double fraction) {
    const std::size_t deal = AtPercentile(wall, fraction);
    state.counters[std::string(name) + "_ms"] = wall[deal];
    state.counters[std::string(name) + "_nodes"] = nodes[deal];
    state.counters[std::string(name) + "_ns_node"] = 1e6 * wall[deal] / std::max(1.0, nodes[deal]);
  };
  report("median", 0.5);
  report("p99", 0.99);
  report("slowest", 1.0);
  state.counters["median_cpu_ms"] = Percentile(cpu, 0.5);
  state.counters["p99_cpu_ms"] = Percentile(cpu, 0.99);
  state.counters["slowest_cpu_ms"] = Percentile(cpu, 1.0);
  state.counters["median_of_nodes"] = Percentile(nodes, 0.5);
  state.counters["p99_of_nodes"] = Percentile(nodes, 0.99);
  state.counters["most_nodes"] = Percentile(nodes, 1.0);
  state.counters["all_ns_node"] = 1e6 * std::accumulate(wall.begin(), wall.end(), 0.0) /
                                  std::accumulate(nodes.begin(), nodes.end(), 0.0);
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

std::string Describe(const std::array<int, 33>& points) {
  std::string text;
  for (int card = 1; card <= kDeckSize; ++card)
    if (points[card] != kNotPlayable) {
      if (!text.empty()) text += ' ';
      text += std::to_string(card);
      text += ':';
      text += std::to_string(points[card]);
    }
  return text;
}

// The answers, for ORVANEL_SOLVER_ANSWERS (see the top of the file).
void WriteAnswers(benchmark::State& state, const std::string& path) {
  const auto deals = Deals();
  auto solver = std::make_unique<Solver>();
  std::ofstream out(path);
  for (auto _ : state) {
    for (int i = 0; i < kDeals; ++i) {
      solver->Clear();
      out << "deal " << i << " leads " << Describe(solver->SolveAllCards(deals[i])) << "\n";
      solver->Clear();
      out << "deal " << i << " value " << solver->SolveBest(deals[i]) << "\n";
    }
    // Further into each deal: four positions 1..8 random legal cards apart, one solver
    // for the whole deal.
    std::mt19937 random(7);
    for (int i = 0; i < kDeals; ++i) {
      solver->Clear();
      SolverPosition p = deals[i];
      for (int step = 0; step < 4; ++step) {
        for (int k = int(random() % 8) + 1; k > 0 && CountCards(p.hands[SeatToPlay(p)]); --k) {
          const auto points = solver->SolveAllCards(p);
          std::vector<Card> legal;
          for (Card card = 1; card <= kDeckSize; ++card)
            if (points[card] != kNotPlayable) legal.push_back(card);
          PlayCard(p, legal[random() % legal.size()]);
        }
        if (CountCards(p.hands[SeatToPlay(p)]) == 0) break;
        out << "deal " << i << " step " << step << " " << Describe(solver->SolveAllCards(p))
            << " value " << solver->SolveBest(p) << "\n";
      }
    }
  }
}

const bool kAnswers = [] {
  if (const char* path = std::getenv("ORVANEL_SOLVER_ANSWERS"))
    benchmark::RegisterBenchmark("WriteAnswers", WriteAnswers, std::string(path))
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace orv
