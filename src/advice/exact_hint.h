// The hint over the last tricks, exact: every deal of the unseen cards that agrees with
// what the human has seen, weighed as the sampled hint weighs them, and his own later
// cards chosen only from what he will have seen by then.
//
// The model. The worlds are the agreeing deals. The partner and the opponents play in
// each world knowing all four hands, as the solver does; the human plays by a strategy:
// at each of his later turns one card for every world that the cards seen by then do not
// tell apart. A card's value is the best weighed average over the worlds that a strategy
// starting with it reaches when, in each world, the other three answer that strategy with
// best play for their side in that world (they are assumed to know both the world and
// how the human will play). This is the search of Cazenave and Ventos's alpha-mu run to
// the end of the deal: at the human's turns a value is a set of vectors (a value per
// world) none of which is worse everywhere than another, and at the other seats' turns,
// for every choice of one vector after each of their cards, each world takes the best of
// its cards for the seat to play. With one world left, or at the human's last choice
// (two cards), the solver gives the values directly.
//
// A set of vectors that grows past kMaxFront keeps the vectors with the best weighed sums
// (the value is then what the strategies kept reach: never more than the exact value);
// Hint::Trimmed counts how often that happened.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include "advice/hint.h"

namespace orv {

inline constexpr int kMaxFront = 8;

// The view's agreeing deals and their weights (with the inference, as ComputeHint weighs
// them; deals the plays rule out are left out, and when every one is, all count alike).
// Nothing when there are more than `limit`.
struct WeighedDeals {
  std::vector<SolverPosition> Deals;
  std::vector<double> Weights;
  int Impossible = 0;
};
std::optional<WeighedDeals> WeighAllDeals(const HumanView& view, bool inference, std::size_t limit);

// The exact hint for the view (the human to play), the root's cards shared out among the
// solvers, one thread each. Average holds every card's weighed average with all hands open
// in every world, Known its value above; Best is the card with the best Known value.
// Nothing when the agreeing deals are more than `limit`. A search still running at
// `deadline` stops: every card is then valued by Average (Exact false).
std::optional<Hint> ComputeExactHint(const HumanView& view, std::span<Solver* const> solvers,
                                     bool inference, std::size_t limit,
                                     std::chrono::steady_clock::time_point deadline,
                                     const std::atomic<bool>* cancel = nullptr);

}  // namespace orv
