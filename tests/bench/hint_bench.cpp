// How long a hint takes at the first trick: 200 seeded deals, the human to play his
// first card (leading, or after one to three cards of the trick), 32 drawn deals solved
// each, by the Advisor as the table uses it (two solvers on two threads where the machine
// has two processors or more). The counters give the median and the slowest hint in
// milliseconds, on the wall clock and in processor time (the machine may be shared).
// Over the last four tricks: 200 seeded deals played by the rule lists in every seat to
// the human's turn with 4, 3 or 2 cards left (in turn), each hint the exact one over every
// agreeing deal, with the table's budget. ORVANEL_HINT_TRACE=1 prints a line a view (its
// cards, deals, whether the search finished, its card and the card best with all hands
// open, the time); ORVANEL_HINT_VIEW=N runs view N alone. short_of_min counts the
// first-trick hints stopped at the budget's limit before 32 deals, not_exact the views of
// four cards or fewer whose exact search ran out of time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include "advice/advisor.h"
#include "players/choosers.h"
#include "rules/trick.h"
#include "support/deal_flow.h"

namespace orv {
namespace {

// The human's view at his first card of a seeded deal: the seats before him in the
// first trick have played as the computer players would.
std::vector<HumanView> FirstTrickViews(int count) {
  std::mt19937 shuffle(20261216);
  const auto random = MakeSeededRandom(7);
  std::vector<HumanView> views;
  for (int i = 0; static_cast<int>(views.size()) < count; ++i) {
    auto dealt = test::DealtFrom(shuffle, Seat(i % kSeats + 1));
    if (!dealt) continue;
    TableState& t = *dealt;
    DealLog log;
    log.Begin(t);
    while (t.CurrentSeat != kHumanSeat) {
      const Card card = ChooseCard(t, *random);
      log.AddPlay(t.CurrentSeat, card);
      PlayInTurn(t, card);
    }
    views.push_back(HumanViewOf(log));
  }
  return views;
}

// The human's view at his turn with `cards` cards left (4, 3, 2 in turn), every seat
// played by the rule lists.
std::vector<HumanView> LastTricksViews(int count) {
  std::mt19937 shuffle(20261217);
  const auto random = MakeSeededRandom(11);
  std::vector<HumanView> views;
  for (int i = 0; static_cast<int>(views.size()) < count; ++i) {
    auto dealt = test::DealtFrom(shuffle, Seat(i % kSeats + 1));
    if (!dealt) continue;
    TableState& t = *dealt;
    const int cards = 4 - int(views.size()) % 3;
    DealLog log;
    log.Begin(t);
    for (;;) {
      if (t.CurrentSeat == kHumanSeat && t.CardsLeft == cards) {
        views.push_back(HumanViewOf(log));
        break;
      }
      const Card card = ChooseCard(t, *random);
      log.AddPlay(t.CurrentSeat, card);
      PlayInTurn(t, card);
    }
  }
  return views;
}

void Measure(benchmark::State& state, const std::vector<HumanView>& views, HintBudget budget) {
  Advisor advisor;
  std::vector<double> times, cpu;
  double deals = 0, trimmed = 0, shortOfMinimum = 0, notExact = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < views.size(); ++i) {
      if (const char* only = std::getenv("ORVANEL_HINT_VIEW"); only && std::atoi(only) != int(i))
        continue;
      const auto start = std::chrono::steady_clock::now();
      const std::clock_t cpuStart = std::clock();
      const Hint hint = advisor.ComputeHint(views[i], std::uint32_t(i), budget);
      benchmark::DoNotOptimize(hint.Best);
      deals = std::max(deals, double(hint.Deals));
      if (std::getenv("ORVANEL_HINT_TRACE"))
        std::fprintf(
            stderr, "view %zu cards %d deals %d exact %d trimmed %d best %d open %d ms %.1f\n", i,
            CountCards(views[i].Hand), hint.Deals, int(hint.Exact), hint.Trimmed, int(hint.Best),
            int(std::max_element(hint.Average.begin(), hint.Average.end()) - hint.Average.begin()),
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
      trimmed += hint.Trimmed;
      // Stopped at the hint's limit before the minimum of deals (the sampled hint), or by
      // the exact search's time (its cards valued by their averages).
      if (!hint.Exact && hint.Deals < budget.MinDeals &&
          CountCards(views[i].Hand) > budget.ExactFrom)
        ++shortOfMinimum;
      if (!hint.Exact && CountCards(views[i].Hand) <= budget.ExactFrom) ++notExact;
      cpu.push_back(1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC);
      times.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
  }
  std::sort(times.begin(), times.end());
  std::sort(cpu.begin(), cpu.end());
  state.counters["median_cpu_ms"] = cpu[cpu.size() / 2];
  state.counters["slowest_cpu_ms"] = cpu.back();
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  state.counters["slowest_ms"] = times.back();
  state.counters["most_deals"] = deals;
  state.counters["trimmed"] = trimmed;
  state.counters["short_of_min"] = shortOfMinimum;
  state.counters["not_exact"] = notExact;
}

void HintAtTheFirstTrick(benchmark::State& state) {
  Measure(state, FirstTrickViews(200), HintBudget{std::chrono::milliseconds(0), 32, 32});
}
BENCHMARK(HintAtTheFirstTrick)->Iterations(1)->Unit(benchmark::kMillisecond);

void HintOverTheLastFourTricks(benchmark::State& state) {
  Measure(state, LastTricksViews(200), HintBudget());
}
BENCHMARK(HintOverTheLastFourTricks)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
