// A search of one deal with every hand open that knows how the rule-list seats play:
// where a rule-list seat is to play, the value is the average over the cards its chooser
// plays, weighed by their odds (every branch of its random draws), instead of the card
// that would hurt the other side most. The other seats choose their best card, seats 1
// and 3 for their side and seats 2 and 4 against it. So a strong seat plays for the
// mistakes the rule lists will make, not against a perfect opponent.
//
// Alpha-beta over the choosing seats; at a rule-list seat the average is cut short once
// the cards still to come cannot bring it into the window (or keep it out above). Of two
// cards of a choosing hand, next to each other in their group with nothing in play
// between and equal in points, only the stronger is tried. The rule lists read only the
// hands, the trick, the points taken and who opened the deal, so a position at a trick's
// start is worth the same however it was reached: its bounds are kept in a table
// (1 MiB, made with the search). The search can stop at a given trick's end and value
// the positions there by the exact solver, every seat playing best.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "analysis/solver.h"
#include "players/history_odds.h"

namespace orv {

// The table state of an open position as the rule lists read it: the live hands, the
// trick, the points and, as the best card outstanding, the strongest card in the hands or
// the trick (the strongest held when the trick began).
TableState TableForPosition(const SolverPosition& p);

class ModelSearch {
 public:
  explicit ModelSearch(Solver& solver);

  // While *flag is true the search stops (as the solver's own flag, which it also reads).
  void SetCancelFlag(const std::atomic<bool>* flag) { cancel = flag; }

  // For each legal card of the seat to play (index = card; others untouched): the card
  // points its side ends the deal with (points taken included), the rule-list seats
  // `ruleSeats` playing by their choosers to the end of the trick `tricks` tricks from
  // now (1: the current one; the hand's size: to the end of the deal); from there every
  // seat plays best. False when the cancel flag or the solver's deadline stopped it.
  bool ValueCards(const SolverPosition& position, SeatMask ruleSeats, int tricks,
                  std::array<double, 33>& values);

  // Positions valued by the last call (a measure of its work).
  std::size_t Positions() const { return positions; }

 private:
  // The value of a position at a trick's start, looked up by its hands, leader, opening
  // side and points:
  // a table of fixed size, an entry of an earlier call told apart by its stamp, a new
  // entry replacing the one in its slot.
  struct Entry {
    std::array<CardSet, 4> hands;
    std::uint16_t rest;  // leader, opening side, points of seats 1 and 3
    std::uint16_t stamp;
    float lower;  // bounds on the value; equal when it is exact
    float upper;
  };
  static constexpr int kTableBits = 15;

  // What seats 1 and 3 end the deal with, fail-soft in the window (alpha, beta): at most
  // alpha means at most that, at least beta at least that.
  double Value(const SolverPosition& p, int tricksLeftToModel, double alpha, double beta);
  double Exact(const SolverPosition& p);

  Solver& solver;
  const std::atomic<bool>* cancel = nullptr;
  SeatMask ruleSeats = 0;
  bool stopped = false;
  std::size_t positions = 0;
  std::vector<Entry> table;
  std::uint16_t stamp = 0;
};

}  // namespace orv
