#include "advice/hint.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

#include "analysis/solver.h"

namespace orv {

namespace {

using Clock = std::chrono::steady_clock;

// Hands out the deals to solve, one at a time, to every solver: all of them when few
// (late in a deal), in random order; otherwise drawn, each distinct deal once. Deals go
// out while fewer than MinDeals have gone or the time lasts, never more than MaxDeals;
// every deal handed out is solved (unless cancelled), so at least MinDeals are.
class DealSource {
 public:
  DealSource(const HumanView& view, std::uint32_t seed, HintBudget budget)
      : view(view), budget(budget), random(seed), start(Clock::now()) {
    all = AllDeals(view, std::size_t(budget.MaxDeals));
    if (all) std::shuffle(all->begin(), all->end(), random);
  }

  std::optional<SolverPosition> Next() {
    std::lock_guard lock(mutex);
    if (handed >= budget.MaxDeals) return std::nullopt;
    if (handed >= budget.MinDeals && Clock::now() - start >= budget.Time) return std::nullopt;
    if (all) {
      if (std::size_t(handed) == all->size()) return std::nullopt;
      return (*all)[std::size_t(handed++)];
    }
    // Repeats in a row that say the distinct deals are used up.
    constexpr int kExhausted = 1000;
    for (int repeats = 0; repeats < kExhausted; ++repeats) {
      auto deal = DrawDeal(view, random);
      if (!deal) return std::nullopt;
      if (seen.insert({deal->hands[1], deal->hands[2], deal->hands[3]}).second) {
        ++handed;
        return deal;
      }
    }
    return std::nullopt;
  }

 private:
  const HumanView& view;
  const HintBudget budget;
  std::mutex mutex;
  std::mt19937 random;
  const Clock::time_point start;
  std::optional<std::vector<SolverPosition>> all;
  std::set<std::tuple<CardSet, CardSet, CardSet>> seen;
  int handed = 0;
};

// What the solvers found so far: the sum of each card's points over the deals solved.
struct Sums {
  std::mutex mutex;
  std::array<double, 33> points{};
  std::array<bool, 33> legal{};
  int deals = 0;
  bool cancelled = false;
};

void SolveDeals(Solver& solver, DealSource& source, Sums& sums, const std::atomic<bool>* cancel) {
  solver.SetCancelFlag(cancel);
  for (;;) {
    if (cancel && cancel->load()) break;
    {
      std::lock_guard lock(sums.mutex);
      if (sums.cancelled) break;
    }
    const auto deal = source.Next();
    if (!deal) break;
    const auto values = solver.SolveAllCards(*deal);
    std::lock_guard lock(sums.mutex);
    if (solver.Cancelled()) {
      sums.cancelled = true;
      break;
    }
    for (Card card = 1; card <= kDeckSize; ++card) {
      if (values[card] == kNotPlayable) continue;
      sums.legal[card] = true;
      sums.points[card] += values[card];
    }
    ++sums.deals;
  }
  solver.SetCancelFlag(nullptr);
}

}  // namespace

Hint ComputeHint(const HumanView& view, std::span<Solver* const> solvers, std::uint32_t seed,
                 HintBudget budget, const std::atomic<bool>* cancel) {
  DealSource source(view, seed, budget);
  Sums sums;
  // The first solver works on the calling thread, each other one on a thread of its own.
  std::vector<std::thread> helpers;
  helpers.reserve(solvers.size());  // no growing once a thread runs
  for (std::size_t i = 1; i < solvers.size(); ++i) {
    try {
      helpers.emplace_back([&, solver = solvers[i]] { SolveDeals(*solver, source, sums, cancel); });
    } catch (const std::system_error&) {
      break;  // no thread to be had: the solvers that have one do all the deals
    }
  }
  SolveDeals(*solvers[0], source, sums, cancel);
  for (auto& helper : helpers) helper.join();

  Hint hint;
  hint.Deals = sums.deals;
  hint.Cancelled = sums.cancelled || (cancel && cancel->load());
  if (hint.Cancelled || hint.Deals == 0) return hint;
  for (Card card = 1; card <= kDeckSize; ++card) {
    if (!sums.legal[card]) continue;
    hint.Average[card] = sums.points[card] / hint.Deals;
    if (hint.Best == kNoCard || hint.Average[card] > hint.Expected) {
      hint.Best = card;
      hint.Expected = hint.Average[card];
    }
  }
  return hint;
}

Hint ComputeHint(const HumanView& view, Solver& solver, std::uint32_t seed, HintBudget budget,
                 const std::atomic<bool>* cancel) {
  Solver* const one[] = {&solver};
  return ComputeHint(view, one, seed, budget, cancel);
}

}  // namespace orv
