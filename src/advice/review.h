// The review of a played-out deal: with every hand now open, what the human's side could
// have taken with best play from the first lead, what it took, and the first card of the
// human's own that cost his side points. The partner's and the opponents' cards are
// never blamed.
#pragma once

#include "match/deal_log.h"

namespace orv {

class Solver;

struct DealReview {
  bool Available = false;  // false for a deal continued from a saved game
  int BestFromStart = 0;   // the human's side's points with best play by all four
  int Taken = 0;           // what it took
  bool Mistake = false;
  int Trick = 0;          // 1..8: the trick of the first costly card
  Card Played = kNoCard;  // that card
  int Lost = 0;           // the points it cost against the best card there
  Card Better = kNoCard;  // the strongest card that kept them
};

DealReview ReviewDeal(const DealLog& log, Solver& solver);

}  // namespace orv
