/*
 * Replays the deal's plays on a position with every hand open, and at each of the human's turns
 * values each legal card exactly to find his first costly card. When grading, it also rebuilds the
 * hint he could have had at that turn from a copy of the log cut just before it. The same solver
 * serves both the open-hands solving and the hints, so it is cleared around each hint. The
 * position always moves on by every play, whoever made it.
 */
#include "advice/review.h"

#include <algorithm>

#include "advice/human_view.h"
#include "analysis/solver.h"

namespace orv {
namespace {

// The solver's value is for the side of the seat to play, and the two sides' values add up to
// kDeckPoints, so a value for seats 1 and 3 is turned into the human's side's share.
int ForHumanSide(int value, Seat seatToPlay) {
  return IsTeam13(seatToPlay) ? kDeckPoints - value : value;
}

// The hint from the human's view before the log's play `index` (his).
Hint HintBefore(const DealLog& log, std::size_t index, Solver& solver, const HintBudget& budget) {
  // Plays from `index` on are cut, so the view holds only what was shown before this turn. The
  // seed index + 1 makes the same turn always draw the same deals.
  DealLog then = log;
  then.Plays.resize(index);
  solver.Clear();
  return ComputeHint(HumanViewOf(then), solver, std::uint32_t(index + 1), budget);
}

}  // namespace

HintBudget ReviewHintBudget() {
  HintBudget budget;
  budget.Time = std::chrono::milliseconds(0);
  budget.MinDeals = budget.MaxDeals = 16;
  budget.ExactTime = budget.Limit = std::chrono::minutes(1);  // never cut: graded alike
  return budget;
}

DealReview ReviewDeal(const DealLog& log, Solver& solver, const HintBudget* grading) {
  DealReview review;
  // The record starts at the first lead, or for a continued deal where its trick began.
  SolverPosition position;
  position.hands = log.StartHands;
  position.leader = log.FirstLeader;
  position.opening13 = log.OpeningTeam13;
  position.points13 = log.Points13AtStart;
  position.points24 = log.Points24AtStart;
  // Not solvable: the review comes back with Available still false.
  if (!IsSolvable(position)) return review;
  solver.Clear();
  review.Available = true;
  review.Continued = !log.FromStart;
  review.FirstTrick = log.FirstTrick();
  review.Graded = grading != nullptr;
  review.BestFromStart = ForHumanSide(solver.SolveBest(position), position.leader);
  for (std::size_t i = 0; i < log.Plays.size(); ++i) {
    const auto& play = log.Plays[i];
    const int trick = review.FirstTrick + int(i / kSeats);
    // Solving stops after the first costly card, unless grading is still looking for a card that
    // was a mistake on what he knew.
    if (play.PlayedBy == kHumanSeat && (!review.Mistake || (grading && !review.KnownMistake))) {
      const auto values = solver.SolveAllCards(position);
      // Entry 0 holds no card. The human is the seat to play, so each value is already his side's
      // points.
      const int best = *std::max_element(values.begin() + 1, values.end());
      const bool costly = values[play.Played] != kNotPlayable && values[play.Played] < best;
      const bool first = costly && !review.Mistake;
      if (first) {
        review.Mistake = true;
        review.Trick = trick;
        review.Played = play.Played;
        review.Lost = best - values[play.Played];
        // Takes the lowest-numbered card among those worth `best`.
        for (Card card = 1; card <= kDeckSize && review.Better == kNoCard; ++card)
          if (values[card] == best) review.Better = card;
      }
      // After a known mistake, a hint is still worked out at the first costly card, only to decide
      // Unlucky.
      if (grading && (!review.KnownMistake || first)) {
        const Hint hint = HintBefore(log, i, solver, *grading);
        // The hint filled the shared solver's tables; they are emptied before the next open-hands
        // solve.
        solver.Clear();
        if (hint.Best != kNoCard) {
          const double lost = hint.Known[hint.Best] - hint.Known[play.Played];
          if (lost >= kKnownTolerance && !review.KnownMistake) {
            review.KnownMistake = true;
            review.KnownTrick = trick;
            review.KnownPlayed = play.Played;
            review.KnownLost = lost;
            review.KnownBetter = hint.Best;
          }
          if (first) review.Unlucky = lost < kKnownTolerance;
        }
      }
    }
    // Every seat's card moves the position on, not only the human's.
    PlayCard(position, play.Played);
  }
  // Seat 4 is on the side of seats 2 and 4, so its points once all plays are made are what the
  // human's side took.
  review.Taken = position.points24;
  return review;
}

}  // namespace orv
