// What one seat knows of the deal in play, and the deals of the cards it cannot see that
// agree with it. Built from the seat's own hand and the record of the deal: the
// exchanges (of the other pair only that they took place), the cards played and what
// they prove. The other seats' hands are never an input, only how many cards they hold.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "analysis/solver_position.h"
#include "players/history_odds.h"

namespace orv {

struct SeatView {
  Seat Self = 1;
  std::array<CardSet, 5>
      Known{};  // [seat] cards the seat knows are held there (its own hand included)
  std::array<int, 5> HandSizes{};       // [seat] cards held now
  std::array<std::uint8_t, 5> Voids{};  // [seat] bit g: holds no card of group g
  std::array<CardSet, 5> Played{};      // [seat] cards played since the record began
  CardSet Unseen = 0;                   // cards whose place the seat does not know
  SolverPosition Table;                 // the trick and the score (hands left empty)
  PlayHistory History;                  // the record as this seat saw it
};

// The view of `seat`, which held `startHand` as the record began (after the exchanges),
// from the record: every seat held as many cards as it then, and the cards of an exchange
// of the other pair are read as unknown whatever the record holds. `gone`: the cards
// taken before the record began.
SeatView SeatViewOf(Seat seat, CardSet startHand, const PlayHistory& record, CardSet gone);

// One deal of the unseen cards that agrees with the view, every such deal equally likely
// (drawn and kept only when it agrees, and after many misses placed card by card, most
// constrained first); nothing when no deal seems to exist.
std::optional<SolverPosition> DrawSeatDeal(const SeatView& view, std::mt19937& random);

// Every deal that agrees with the view, or nothing when there are more than `limit`.
std::optional<std::vector<SolverPosition>> AllSeatDeals(const SeatView& view, std::size_t limit);

// The hands as the record began for a deal of the view: its live hands and what each
// seat has played since.
std::array<HandBits, 5> StartHandsOf(const SeatView& view, const SolverPosition& deal);

}  // namespace orv
