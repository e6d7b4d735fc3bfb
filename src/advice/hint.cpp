#include "advice/hint.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "analysis/solver.h"

namespace orv {

Hint ComputeHint(const HumanView& view, Solver& solver, std::uint32_t seed, HintBudget budget,
                 const std::atomic<bool>* cancel) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  Hint hint;
  std::array<double, 33> sums{};
  std::array<bool, 33> legal{};
  std::mt19937 random(seed);
  // Few deals left (late in a deal): all of them, in random order; otherwise drawn, each
  // distinct deal once.
  auto all = AllDeals(view, std::size_t(budget.MaxDeals));
  if (all) std::shuffle(all->begin(), all->end(), random);
  std::size_t nextOfAll = 0;
  std::set<std::tuple<CardSet, CardSet, CardSet>> seen;
  // Repeats in a row that say the distinct deals are used up.
  constexpr int kExhausted = 1000;
  int repeats = 0;
  solver.SetCancelFlag(cancel);
  while (hint.Deals < budget.MaxDeals && repeats < kExhausted) {
    if (cancel && cancel->load()) break;
    if (hint.Deals >= budget.MinDeals && Clock::now() - start >= budget.Time) break;
    std::optional<SolverPosition> deal;
    if (all) {
      if (nextOfAll == all->size()) break;
      deal = (*all)[nextOfAll++];
    } else {
      deal = DrawDeal(view, random);
      if (!deal) break;
      if (!seen.insert({deal->hands[1], deal->hands[2], deal->hands[3]}).second) {
        ++repeats;
        continue;
      }
      repeats = 0;
    }
    const auto values = solver.SolveAllCards(*deal);
    if (solver.Cancelled()) break;
    for (Card card = 1; card <= kDeckSize; ++card) {
      if (values[card] == kNotPlayable) continue;
      legal[card] = true;
      sums[card] += values[card];
    }
    ++hint.Deals;
  }
  solver.SetCancelFlag(nullptr);
  hint.Cancelled = cancel && cancel->load();
  if (hint.Cancelled || hint.Deals == 0) return hint;
  for (Card card = 1; card <= kDeckSize; ++card) {
    if (!legal[card]) continue;
    hint.Average[card] = sums[card] / hint.Deals;
    if (hint.Best == kNoCard || hint.Average[card] > hint.Expected) {
      hint.Best = card;
      hint.Expected = hint.Average[card];
    }
  }
  return hint;
}

}  // namespace orv
