#include "advice/advisor.h"

#include "analysis/solver.h"

namespace orv {

Advisor::Advisor() : solver(std::make_unique<Solver>()) {}
Advisor::~Advisor() = default;

Hint Advisor::ComputeHint(const HumanView& view, std::uint32_t seed, HintBudget budget,
                          const std::atomic<bool>* cancel) {
  return orv::ComputeHint(view, *solver, seed, budget, cancel);
}

DealReview Advisor::Review(const DealLog& log) {
  return ReviewDeal(log, *solver);
}

}  // namespace orv
