/*
 * Owns the solvers for hints and reviews; reviews use only the first.
 */
#include "advice/advisor.h"

#include <thread>

#include "analysis/solver.h"

namespace orv {

Advisor::Advisor() : solver(std::make_unique<Solver>()) {}
Advisor::~Advisor() = default;

Hint Advisor::ComputeHint(const HumanView& view, std::uint32_t seed, HintBudget budget,
                          const std::atomic<bool>* cancel) {
  if (!second && std::thread::hardware_concurrency() >= 2) second = std::make_unique<Solver>();
  // On one processor `second` stays null, and sizing the span as 1 keeps that entry out. A second
  // solver, once made, is kept for later hints.
  Solver* const both[] = {solver.get(), second.get()};
  return orv::ComputeHint(view, std::span(both, second ? 2 : 1), seed, budget, cancel);
}

DealReview Advisor::Review(const DealLog& log, const HintBudget* grading) {
  return ReviewDeal(log, *solver, grading);
}

}  // namespace orv
