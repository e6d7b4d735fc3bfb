// A deal played through the rules' own state changes, as the table makes them, for the
// tests of the players' odds: the seeded shuffle, then cards put into tricks, taken out
// of the hands and tricks collected.
#pragma once

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "rules/table_state.h"
#include "rules/trick.h"

namespace orv::test {

// A shuffled deal with no hand of eight trumps, the first lead going round with `number`.
inline TableState ShuffledDeal(std::mt19937& shuffle, int number) {
  for (;;) {
    std::array<Card, kDeckSize> deck;
    std::iota(deck.begin(), deck.end(), Card(1));
    std::shuffle(deck.begin(), deck.end(), shuffle);
    TableState t;
    t.CardsLeft = kHandSize;
    for (int k = 0; k < kDeckSize; ++k) t.Hands[k % 4 + 1][k / 4 + 1] = deck[std::size_t(k)];
    bool eightTrumps = false;
    for (Seat s = 1; s <= kSeats; ++s) {
      CountGroups(t, s);
      SortHand(t, s);
      eightTrumps = eightTrumps || t.GroupCount[kTrumpGroup][s] == kHandSize;
    }
    if (eightTrumps) continue;
    t.Leader = t.CurrentSeat = Seat(number % kSeats + 1);
    t.OpeningTeam13 = IsTeam13(t.Leader) ? 1 : 0;
    t.BestOutstanding = 1;
    return t;
  }
}

// CurrentSeat plays `card`; the trick is collected after its fourth card.
inline void PlayInFlow(TableState& t, Card card) {
  const Seat seat = t.CurrentSeat;
  PutCardInTrick(t, card);
  RemovePlayedCard(t, card);
  if (seat == kHumanSeat) {
    // The human's hand is recounted and sorted over the cards he has left.
    const std::uint8_t cardsLeft = t.CardsLeft;
    t.CardsLeft = std::uint8_t(cardsLeft - 1);
    CountGroups(t, kHumanSeat);
    SortHand(t, kHumanSeat);
    t.CardsLeft = cardsLeft;
  }
  if (TrickPosition(t) == kSeats) {
    CollectTrickState(t);
    t.CurrentSeat = t.Leader;
  } else {
    t.CurrentSeat = NextSeat(seat);
  }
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
