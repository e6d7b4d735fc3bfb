// The computer players' choices as odds: instead of one draw, every branch their random
// steps can take, each with its probability, and the card each branch plays. With this
// the play seen at the table can be weighed against a deal of the unseen cards: how
// likely the rule lists were to play exactly that card there.
//
// Every draw of Random(n) counts as uniform and independent of the others, and a draw
// repeated until its value is accepted as uniform among the accepted values.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "rules/ports.h"
#include "rules/table_state.h"

namespace orv {

// [card 1..32] the probability that the chooser plays it; index 0 unused.
using CardOdds = std::array<double, 33>;

// One branch: the values its draws took, in order (for a repeated draw, the index among
// the accepted values), its probability and the card it plays.
struct ChooserBranch {
  std::vector<int> Draws;
  double Probability = 0.0;
  Card Played = kNoCard;
};

// A chooser as the odds see it: it gets a copy of the table state to change.
using ChooserCall = std::function<Card(TableState&, Random&)>;

// Runs `chooser` once for every branch of its draws, on a fresh copy of `t` each time.
std::vector<ChooserBranch> ChooserBranches(const TableState& t, const ChooserCall& chooser);

// The odds of ChooseCard for CurrentSeat.
CardOdds ChooseCardOdds(const TableState& t);

// The odds of CardToGive with its fallback on, for a seat holding its eight cards.
CardOdds CardToGiveOdds(const TableState& t, Seat seat);

// A random source that replays given values: for a repeated draw (NextAccepted) the value
// is the index among the accepted ones, as ChooserBranch::Draws holds it. Past the end
// of the values it answers 0.
class ReplayRandom : public Random {
 public:
  explicit ReplayRandom(std::vector<int> values) : values(std::move(values)) {}
  void Reseed() override {}
  int Next(int n) override;
  int NextAccepted(int n, const std::function<bool(int)>& allowed) override;

 private:
  std::vector<int> values;
  std::size_t next = 0;
};

}  // namespace orv
