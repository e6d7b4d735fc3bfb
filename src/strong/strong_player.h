// The strong computer player: it decides from what its seat knows (its hand, the cards
// played, the exchanges as announced) by solving deals of the cards it cannot see with
// every hand open, and keeps the card that does best on average. The deals agree with
// what it saw, and the plays of the rule-list seats weigh them: a deal in which a rule
// list would not have played its card counts for nothing, one that explains the plays
// better counts for more. Of the human's cards it assumes nothing beyond the rules: every
// deal of them that agrees counts alike. In the last tricks a deal is searched knowing
// how the rule-list seats will play (ModelSearch): it plays for their mistakes.
//
// The table calls it for a strong seat with a StrongSituation built from the deal's
// record; the other seats' hands are not an input, so it cannot peek.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "analysis/solver_position.h"
#include "players/history_odds.h"

namespace orv {

class ModelSearch;
class Solver;

struct StrongBudget {
  std::chrono::milliseconds Time{150};   // deals are weighed (a third) and solved until this
                                         // has passed...
  int MinDeals = 6;                      // ...and at least this many were,
  int MaxDeals = 120;                    // never more than this many,
  std::chrono::milliseconds Limit{220};  // and nothing is solved past this (a solve is cut off)
  std::size_t AllDeals = 400;            // when at most this many deals agree, all are weighed
  int Candidates = 300;                  // otherwise this many distinct deals are drawn and weighed
  int ModelTricks = 4;  // with at most this many tricks left, a deal is searched with the
                        // rule-list seats playing by their choosers (0: never)
};

// What a strong seat is told when it is to play.
struct StrongSituation {
  Seat Self = 1;
  CardSet StartHand = 0;   // its cards as the record began, after the exchanges
  PlayHistory Record;      // the deal's record; the cards of the other pair's exchanges are
                           // not read, only that they took place
  CardSet Gone = 0;        // cards taken before the record began (a restored game)
  SeatMask RuleSeats = 0;  // the seats playing by the rule lists (never the human's seat)
};

// How a decision went, for benchmarks and the tool.
struct StrongStats {
  int Candidates = 0;  // deals weighed
  int Possible = 0;    // of those, deals the rule-list plays allow
  int Solved = 0;      // deals solved
  bool AllDeals = false;
};

class StrongPlayer {
 public:
  StrongPlayer();
  ~StrongPlayer();
  StrongPlayer(const StrongPlayer&) = delete;
  StrongPlayer& operator=(const StrongPlayer&) = delete;

  // The card to play for situation.Self, the seat to play in the record. Which deals are
  // drawn depends only on the seed; how many are solved, past MinDeals, on the time.
  Card ChooseCard(const StrongSituation& situation, std::uint32_t seed, StrongBudget budget = {});

  // The plain card to give back for the single trump `trump` the partner passes, `hand`
  // being the seat's eight cards before the swap; the deal's first trick will be led by
  // `firstLeader`.
  Card CardToGiveBack(Seat self, CardSet hand, Card trump, Seat firstLeader, std::uint8_t opening13,
                      std::uint32_t seed, StrongBudget budget = {});

  const StrongStats& LastStats() const { return stats; }

 private:
  std::unique_ptr<Solver> solver;
  std::unique_ptr<ModelSearch> model;
  StrongStats stats;
};

}  // namespace orv
