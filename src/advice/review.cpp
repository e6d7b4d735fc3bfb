#include "advice/review.h"

#include <algorithm>

#include "analysis/solver.h"

namespace orv {
namespace {

int ForHumanSide(int value, Seat seatToPlay) {
  return IsTeam13(seatToPlay) ? kDeckPoints - value : value;
}

}  // namespace

DealReview ReviewDeal(const DealLog& log, Solver& solver) {
  DealReview review;
  if (!log.FromStart) return review;
  SolverPosition position;
  position.hands = log.StartHands;
  position.leader = log.FirstLeader;
  position.opening13 = log.OpeningTeam13;
  if (!IsSolvable(position)) return review;
  solver.Clear();
  review.Available = true;
  review.BestFromStart = ForHumanSide(solver.SolveBest(position), position.leader);
  for (std::size_t i = 0; i < log.Plays.size(); ++i) {
    const auto& play = log.Plays[i];
    if (play.PlayedBy == kHumanSeat && !review.Mistake) {
      const auto values = solver.SolveAllCards(position);
      const int best = *std::max_element(values.begin() + 1, values.end());
      if (values[play.Played] != kNotPlayable && values[play.Played] < best) {
        review.Mistake = true;
        review.Trick = int(i / kSeats) + 1;
        review.Played = play.Played;
        review.Lost = best - values[play.Played];
        for (Card card = 1; card <= kDeckSize && review.Better == kNoCard; ++card)
          if (values[card] == best) review.Better = card;
      }
    }
    PlayCard(position, play.Played);
  }
  review.Taken = position.points24;
  return review;
}

}  // namespace orv
