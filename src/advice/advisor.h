// The hint and the review with a solver of their own (about 3 MiB, made with the
// Advisor and kept): the screens hold an Advisor and never see the solver itself. On a
// machine with two or more processors a hint also uses a second solver (made with the
// first hint, another 3 MiB), on a thread of its own, so the hint takes about half the
// time.
#pragma once

#include <memory>

#include "advice/hint.h"
#include "advice/review.h"

namespace orv {

class Advisor {
 public:
  Advisor();
  ~Advisor();
  Advisor(const Advisor&) = delete;
  Advisor& operator=(const Advisor&) = delete;

  Hint ComputeHint(const HumanView& view, std::uint32_t seed, HintBudget budget,
                   const std::atomic<bool>* cancel = nullptr);
  // `grading`: see ReviewDeal.
  DealReview Review(const DealLog& log, const HintBudget* grading = nullptr);

 private:
  std::unique_ptr<Solver> solver;
  std::unique_ptr<Solver> second;  // for hints, where a second processor can run it
};

}  // namespace orv
