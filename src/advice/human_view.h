// What the human at seat 4 knows of the deal in play, and deals of the unseen cards drawn
// consistent with it. The view is built from the deal's record through what the table
// showed him: his own hand, the exchanges announced, the cards played and what they
// prove (a seat that did not follow holds no card of the led group; a seat of the side
// that opened the deal that leads a trump holds only trumps). The other seats' hands are
// never read: only how many cards they hold.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "analysis/solver_position.h"
#include "match/deal_log.h"
#include "players/history_odds.h"

namespace orv {

struct HumanView {
  CardSet Hand = 0;                     // the human's cards
  std::array<int, 5> HandSizes{};       // [seat 1..4] cards each seat holds now
  std::array<CardSet, 5> Known{};       // [seat] cards the human knows a seat holds
  std::array<std::uint8_t, 5> Voids{};  // [seat] bit g: the seat holds no card of group g
  CardSet Unseen = 0;                   // the cards whose seat the human does not know
  // The trick and the score as the table shows them.
  Seat Leader = 1;
  std::array<Card, 5> Trick{};
  int TrickCount = 0;
  std::uint8_t Opening13 = 0;
  int Points13 = 0;
  int Points24 = 0;
  // What the human saw happen, for weighing deals by how the rule-list seats played:
  // the record with the exchanges as he saw them, and each seat's cards played in it.
  PlayHistory History;
  std::array<CardSet, 5> Played{};
  // The seats that play by the rule lists (bit s for seat s): all three computer seats
  // while they are classic.
  SeatMask RuleSeats = SeatBit(1) | SeatBit(2) | SeatBit(3);
};

HumanView HumanViewOf(const DealLog& log);

// One deal of the unseen cards that agrees with the view: every seat gets as many cards
// as it holds, the cards the human knows it holds, and none of a group it is void in.
// Nothing when no such deal exists (a view no real deal can produce).
std::optional<SolverPosition> DrawDeal(const HumanView& view, std::mt19937& random);

// How likely the rule-list seats were to play as the view saw them, had the deal's hands
// been `deal` (0: they could not have).
double LikelihoodOf(const HumanView& view, const SolverPosition& deal);

// Every deal that agrees with the view, in a fixed order; nothing when there are more
// than `limit` (the caller then draws).
std::optional<std::vector<SolverPosition>> AllDeals(const HumanView& view, std::size_t limit);

}  // namespace orv
