// The hint for the human: deals of the unseen cards drawn consistent with what he knows,
// each solved with all hands open; the card with the best average wins. With the
// inference on, a deal counts as much as the rule-list seats' plays make it likely, and
// the likelier deals are solved first. The hidden hands
// are not an input: only the human's view is.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>

#include "advice/human_view.h"

namespace orv {

class Solver;

struct Hint {
  Card Best = kNoCard;               // kNoCard: no deal could be solved (or cancelled)
  double Expected = 0.0;             // the human's side's average points with Best
  std::array<double, 33> Average{};  // [card] average points, for the human's legal cards
  // [card] what the card is worth to the human when his later cards can follow only what
  // he will have seen (the exact hint, exact_hint.h); the sampled hint takes Average for it.
  std::array<double, 33> Known{};
  int Deals = 0;       // deals solved
  int BestIn = 0;      // of them, the deals in which Best is a best card with all hands open
  bool Exact = false;  // every agreeing deal solved, the human's later cards as he can know
  int Trimmed = 0;     // the exact search's sets of vectors cut to kMaxFront
  int Impossible = 0;  // deals weighed and left out: the plays rule them out
  bool Cancelled = false;
};

struct HintBudget {
  std::chrono::milliseconds Time{240};  // draw and solve deals until this has passed...
  int MinDeals = 32;                    // ...and at least this many were solved,
  int MaxDeals = 400;                   // but never more
  // Weigh the deals by how likely the rule-list seats were to play as they did, leaving
  // out those in which they could not have; off, every agreeing deal counts alike.
  bool Inference = true;
  int Candidates = 600;  // deals drawn and weighed, when there are too many to list
  // With the human holding this many cards or fewer, the exact hint (exact_hint.h), over
  // every agreeing deal when they are no more than ExactDeals; 0: never. Its search stops
  // after ExactTime, the cards then valued by their averages over every deal.
  int ExactFrom = 4;
  int ExactDeals = 40000;
  std::chrono::milliseconds ExactTime{220};
  // The sampled hint's last word: once this has passed (and Time too), the deals being
  // solved are left out and no more go out, even short of MinDeals; a deal begun before
  // any was solved is still solved to its end, so there is always an answer.
  std::chrono::milliseconds Limit{250};
};

// The human must be the seat to play in the view. Distinct deals only: when fewer than
// MinDeals exist, all of them. The deals are shared out among the solvers, one thread
// each (the first on the calling thread); which deals are solved depends only on the
// seed and, past MinDeals or the Limit, on the time.
Hint ComputeHint(const HumanView& view, std::span<Solver* const> solvers, std::uint32_t seed,
                 HintBudget budget, const std::atomic<bool>* cancel = nullptr);
Hint ComputeHint(const HumanView& view, Solver& solver, std::uint32_t seed, HintBudget budget,
                 const std::atomic<bool>* cancel = nullptr);

}  // namespace orv
