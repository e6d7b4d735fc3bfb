// The review of a played-out deal: with every hand now open, what the human's side could
// have taken with best play from the first lead, what it took, and the first card of the
// human's own that cost his side points. The partner's and the opponents' cards are
// never blamed. Graded also on what he could know: at each of his turns the hint from his
// view then (drawn deals seeded by the turn, a fixed number of them, so the same deal is
// always graded alike), and the first card that was a mistake on that measure; a card
// right on what he knew but costly with all hands open was unlucky, not a mistake.
// A deal continued from a saved game is reviewed from the trick it was continued in,
// the points taken before counted as they stood.
#pragma once

#include "advice/hint.h"
#include "match/deal_log.h"

namespace orv {

class Solver;

struct DealReview {
  bool Available = false;  // false for a record no deal can give
  bool Continued = false;  // the deal was continued from a saved game: its start is unknown
  int FirstTrick = 1;      // 1..8: the trick the review starts at
  // The human's side's points for the whole deal with best play by all four from there.
  int BestFromStart = 0;
  int Taken = 0;  // what it took
  bool Mistake = false;
  int Trick = 0;          // 1..8: the trick of the first costly card
  Card Played = kNoCard;  // that card
  int Lost = 0;           // the points it cost against the best card there
  Card Better = kNoCard;  // the strongest card that kept them

  // On what he could know (when graded).
  bool Graded = false;
  bool Unlucky = false;  // the costly card above was a best one on what he knew
  bool KnownMistake = false;
  int KnownTrick = 0;
  Card KnownPlayed = kNoCard;
  double KnownLost = 0;  // the hint's average points it cost against the hint's best card
  Card KnownBetter = kNoCard;
};

// A card short of the hint's best by less than this is as good as it, on what he knew.
inline constexpr double kKnownTolerance = 0.5;

// The hint's budget for grading: a fixed number of deals, no time limit.
HintBudget ReviewHintBudget();

// `grading`: the hint's budget for grading on what he could know; null: not graded.
DealReview ReviewDeal(const DealLog& log, Solver& solver, const HintBudget* grading = nullptr);

}  // namespace orv
