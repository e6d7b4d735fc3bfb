// A position for the exact solver: every hand open, each hand a set of cards.
//
// A card set is a 32-bit word with bit c-1 standing for card c. The groups then lie in
// runs of bits, strongest card lowest: trumps in bits 0..13, plain suit 1 in 14..19,
// suit 2 in 20..25, suit 3 in 26..31.
#pragma once

#include <array>
#include <cstdint>

#include "rules/table_state.h"

namespace orv {

using CardSet = std::uint32_t;

constexpr CardSet CardBit(Card card) {
  return CardSet{1} << (card - 1);
}

// The number of cards in a set (std::popcount may become a library call where the
// processor's instruction is not assumed).
constexpr int CountCards(CardSet cards) {
  cards = cards - ((cards >> 1) & 0x55555555u);
  cards = (cards & 0x33333333u) + ((cards >> 2) & 0x33333333u);
  return int((((cards + (cards >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24);
}

// The cards of group 0..3 as a set.
constexpr CardSet GroupSet(int group) {
  const int first = GroupFirstCard(group);
  const int count = GroupLastCard(group) - first + 1;
  return ((CardSet{1} << count) - 1) << (first - 1);
}

// The bit of the strongest card of group 0..3.
constexpr int GroupShift(int group) {
  return GroupFirstCard(group) - 1;
}

struct SolverPosition {
  std::array<CardSet, 5> hands{};  // [seat 1..4] the cards each seat still holds
  Seat leader = 1;                 // seat that led the current trick
  std::array<Card, 5> trick{};     // [position 1..3] cards already played to it, 0 beyond
  int trickCount = 0;              // 0..3 cards in the current trick
  std::uint8_t opening13 = 0;      // 1: seat 1 or 3 led the deal's first trick
  int points13 = 0;                // card points taken in completed tricks
  int points24 = 0;
};

// The seat after the last card of the trick.
Seat SeatToPlay(const SolverPosition& p);

// The seat to play plays `card` (held, legal): it goes into the trick, and a fourth card
// completes the trick: its points go to the winner's side, who leads the next.
void PlayCard(SolverPosition& p, Card card);

// Card points of the cards still in play: the hands and the current trick.
int PointsInPlay(const SolverPosition& p);

// The open hands of a table state as the game holds it: the seats that have played to
// the current trick hold one live card fewer.
SolverPosition SolverPositionFromTable(const TableState& t);

// True when the position can be solved: each card at most once, a leader 1..4, hands
// the size the trick says (the seat to play holds 1..8 cards), trick cards 1..32, and
// taken points that leave room for the points in play. The solver asserts it.
bool IsSolvable(const SolverPosition& p);

}  // namespace orv
