#include "advice/hint.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>
#include <set>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

#include "advice/exact_hint.h"
#include "analysis/solver.h"

namespace orv {

namespace {

using Clock = std::chrono::steady_clock;

// Hands out the deals to solve, one at a time, to every solver: all of them when few
// (late in a deal), in random order; otherwise drawn, each distinct deal once. Deals go
// out while fewer than MinDeals have gone or the time lasts, never more than MaxDeals;
// every deal handed out is solved (unless cancelled), so at least MinDeals are.
struct Handed {
  SolverPosition deal;
  double weight = 1.0;
};

class DealSource {
 public:
  DealSource(const HumanView& view, std::uint32_t seed, HintBudget budget)
      : view(view), budget(budget), random(seed), start(Clock::now()) {
    if (budget.Inference && (view.RuleSeats & ~SeatBit(kHumanSeat)) != 0) Weigh();
    if (weighed) return;
    all = AllDeals(view, std::size_t(budget.MaxDeals));
    if (all) std::shuffle(all->begin(), all->end(), random);
  }

  std::optional<Handed> Next() {
    std::lock_guard lock(mutex);
    if (handed >= budget.MaxDeals) return std::nullopt;
    if (handed >= budget.MinDeals && Clock::now() - start >= budget.Time) return std::nullopt;
    if (weighed) {
      if (std::size_t(handed) == weighed->size()) return std::nullopt;
      return (*weighed)[std::size_t(handed++)];
    }
    if (all) {
      if (std::size_t(handed) == all->size()) return std::nullopt;
      return Handed{(*all)[std::size_t(handed++)], 1.0};
    }
    // Repeats in a row that say the distinct deals are used up.
    constexpr int kExhausted = 1000;
    for (int repeats = 0; repeats < kExhausted; ++repeats) {
      auto deal = DrawDeal(view, random);
      if (!deal) return std::nullopt;
      if (seen.insert({deal->hands[1], deal->hands[2], deal->hands[3]}).second) {
        ++handed;
        return Handed{*deal, 1.0};
      }
    }
    return std::nullopt;
  }

  int Impossible() const { return impossible; }
  Clock::time_point Start() const { return start; }

 private:
  // The deals to solve, weighed: every agreeing deal when they are few, otherwise
  // distinct ones drawn; those the plays rule out are left out, and the rest go out in
  // an order drawn with each deal's chance of coming first in proportion to its weight.
  void Weigh() {
    std::vector<SolverPosition> deals;
    if (auto listed = AllDeals(view, std::size_t(budget.Candidates))) {
      deals = std::move(*listed);
    } else {
      for (int tries = 0; int(deals.size()) < budget.Candidates && tries < 4 * budget.Candidates;
           ++tries) {
        auto deal = DrawDeal(view, random);
        if (!deal) break;
        if (seen.insert({deal->hands[1], deal->hands[2], deal->hands[3]}).second)
          deals.push_back(*deal);
      }
    }
    std::vector<std::pair<double, Handed>> keyed;
    std::uniform_real_distribution<double> unit(1e-12, 1.0);
    for (const auto& deal : deals) {
      const double w = LikelihoodOf(view, deal);
      const double u = unit(random);
      if (w > 0)
        keyed.push_back({-std::log(u) / w, Handed{deal, w}});
      else
        ++impossible;
    }
    // Plays no deal explains (not the rule lists' own): every deal alike, as without.
    if (keyed.empty()) {
      impossible = 0;
      seen.clear();
      return;
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    weighed.emplace();
    for (auto& [key, h] : keyed) weighed->push_back(h);
  }

  const HumanView& view;
  const HintBudget budget;
  std::mutex mutex;
  std::mt19937 random;
  const Clock::time_point start;
  std::optional<std::vector<SolverPosition>> all;
  std::optional<std::vector<Handed>> weighed;
  std::set<std::tuple<CardSet, CardSet, CardSet>> seen;
  int handed = 0;
  int impossible = 0;
};

// What the solvers found so far: the sum of each card's points over the deals solved.
struct Sums {
  std::mutex mutex;
  std::array<double, 33> points{};  // weighed
  std::array<bool, 33> legal{};
  std::array<int, 33> bestIn{};  // deals in which the card is a best one
  double weight = 0;
  int deals = 0;
  bool cancelled = false;
  bool late = false;  // a solve was stopped at the limit
};

// Solves deals from the source until it has none left, the hint is cancelled, or the
// limit has passed with a deal solved (a solve running then is stopped and left out).
void SolveDeals(Solver& solver, DealSource& source, Sums& sums, Clock::time_point limit,
                const std::atomic<bool>* cancel) {
  solver.SetCancelFlag(cancel);
  for (;;) {
    if (cancel && cancel->load()) break;
    bool answered = false;
    {
      std::lock_guard lock(sums.mutex);
      if (sums.cancelled || sums.late) break;
      answered = sums.deals > 0;
    }
    if (answered && Clock::now() >= limit) break;
    const auto deal = source.Next();
    if (!deal) break;
    solver.SetDeadline(answered ? limit : Clock::time_point::max());
    const auto values = solver.SolveAllCards(deal->deal);
    std::lock_guard lock(sums.mutex);
    if (solver.Cancelled()) {
      if (cancel && cancel->load())
        sums.cancelled = true;
      else
        sums.late = true;
      break;
    }
    const int best = *std::max_element(values.begin() + 1, values.end());
    for (Card card = 1; card <= kDeckSize; ++card) {
      if (values[card] == kNotPlayable) continue;
      sums.legal[card] = true;
      sums.points[card] += deal->weight * values[card];
      if (values[card] == best) ++sums.bestIn[card];
    }
    sums.weight += deal->weight;
    ++sums.deals;
  }
  solver.SetCancelFlag(nullptr);
  solver.SetDeadline(Clock::time_point::max());
}

}  // namespace

Hint ComputeHint(const HumanView& view, std::span<Solver* const> solvers, std::uint32_t seed,
                 HintBudget budget, const std::atomic<bool>* cancel) {
  if (budget.ExactFrom > 0 && CountCards(view.Hand) <= budget.ExactFrom) {
    if (auto exact =
            ComputeExactHint(view, solvers, budget.Inference, std::size_t(budget.ExactDeals),
                             Clock::now() + budget.ExactTime, cancel))
      return *exact;
  }
  DealSource source(view, seed, budget);
  const Clock::time_point limit = source.Start() + std::max(budget.Time, budget.Limit);
  Sums sums;
  // The first solver works on the calling thread, each other one on a thread of its own.
  std::vector<std::thread> helpers;
  helpers.reserve(solvers.size());  // no growing once a thread runs
  for (std::size_t i = 1; i < solvers.size(); ++i) {
    try {
      helpers.emplace_back(
          [&, solver = solvers[i]] { SolveDeals(*solver, source, sums, limit, cancel); });
    } catch (const std::system_error&) {
      break;  // no thread to be had: the solvers that have one do all the deals
    }
  }
  SolveDeals(*solvers[0], source, sums, limit, cancel);
  for (auto& helper : helpers) helper.join();

  Hint hint;
  hint.Deals = sums.deals;
  hint.Impossible = source.Impossible();
  hint.Cancelled = sums.cancelled || (cancel && cancel->load());
  if (hint.Cancelled || hint.Deals == 0) return hint;
  for (Card card = 1; card <= kDeckSize; ++card) {
    if (!sums.legal[card]) continue;
    hint.Average[card] = sums.points[card] / sums.weight;
    hint.Known[card] = hint.Average[card];
    if (hint.Best == kNoCard || hint.Average[card] > hint.Expected) {
      hint.Best = card;
      hint.Expected = hint.Average[card];
    }
  }
  hint.BestIn = sums.bestIn[hint.Best];
  return hint;
}

Hint ComputeHint(const HumanView& view, Solver& solver, std::uint32_t seed, HintBudget budget,
                 const std::atomic<bool>* cancel) {
  Solver* const one[] = {&solver};
  return ComputeHint(view, one, seed, budget, cancel);
}

}  // namespace orv
