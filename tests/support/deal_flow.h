// Seeded deals for the tests and benchmarks that play through the rules' own state
// changes (PlayInTurn), and what a seat holds at a moment of one.
#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <random>

#include "rules/table_state.h"
#include "rules/trick.h"

namespace orv::test {

// The deal of a fresh shuffle, eight cards a seat (seat 1 first), `leader` to lead;
// nothing when a hand holds eight trumps (such a deal is thrown in, so no player meets it).
inline std::optional<TableState> DealtFrom(std::mt19937& shuffle, Seat leader) {
  std::array<Card, kDeckSize> deck;
  std::iota(deck.begin(), deck.end(), Card(1));
  std::shuffle(deck.begin(), deck.end(), shuffle);
  TableState t;
  t.CardsLeft = kHandSize;
  for (int k = 0; k < kDeckSize; ++k) t.Hands[k % 4 + 1][k / 4 + 1] = deck[std::size_t(k)];
  for (Seat s = 1; s <= kSeats; ++s) {
    CountGroups(t, s);
    SortHand(t, s);
    if (t.GroupCount[kTrumpGroup][s] == kHandSize) return std::nullopt;
  }
  t.Leader = t.CurrentSeat = leader;
  t.OpeningTeam13 = IsTeam13(leader) ? 1 : 0;
  t.BestOutstanding = 1;
  return t;
}

// Shuffles again until a deal is played out; the first lead goes round with `number`.
inline TableState ShuffledDeal(std::mt19937& shuffle, int number) {
  for (;;)
    if (auto t = DealtFrom(shuffle, Seat(number % kSeats + 1))) return *t;
}

// The live cards of a seat as a set, bit c-1 for card c: all its slots at a trick's
// start, one fewer once it has played to the trick.
inline std::uint32_t LiveCards(const TableState& t, Seat seat) {
  const int played = (seat - t.Leader + 4) % 4 < TrickPosition(t) - 1 ? 1 : 0;
  std::uint32_t cards = 0;
  for (int slot = 1; slot <= t.CardsLeft - played; ++slot)
    cards |= std::uint32_t{1} << (t.Hands[seat][std::size_t(slot)] - 1);
  return cards;
}

}  // namespace orv::test
