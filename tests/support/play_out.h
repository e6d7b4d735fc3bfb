// Whole deals played by the choosers alone, over the engine's rule functions, as the
// match flow plays them: the property test and the benchmark share it.
#pragma once

#include <algorithm>
#include <numeric>
#include <random>

#include "players/choosers.h"
#include "rules/trick.h"

namespace orv::test {

// Deals eight cards a seat from a seeded shuffle, seat 1 first. False for a deal that
// would be thrown in for a hand of eight trumps, which the choosers never meet.
inline bool DealForPlayOut(TableState& t, std::mt19937& shuffle, Seat leader) {
  t = TableState{};
  std::array<Card, kDeckSize> deck;
  std::iota(deck.begin(), deck.end(), Card(1));
  std::shuffle(deck.begin(), deck.end(), shuffle);
  t.CardsLeft = kHandSize;
  for (int k = 0; k < kDeckSize; ++k) t.Hands[k % 4 + 1][k / 4 + 1] = deck[k];
  for (Seat s = 1; s <= kSeats; ++s) CountGroups(t, s);
  for (Seat s = 1; s <= kSeats; ++s) SortHand(t, s);
  t.Leader = t.CurrentSeat = leader;
  t.OpeningTeam13 = IsTeam13(leader) ? 1 : 0;
  t.BestOutstanding = 1;
  for (Seat s = 1; s <= kSeats; ++s)
    if (t.GroupCount[kTrumpGroup][s] == kHandSize) return false;
  return true;
}

// Plays CurrentSeat's card: into the trick, out of the hand (the human's hand recounted
// and re-sorted as his click does), then on to the next seat or the trick's collection.
inline void PlayCard(TableState& t, Card card) {
  const int position = TrickPosition(t);
  PutCardInTrick(t, card);
  RemovePlayedCard(t, card);
  if (t.CurrentSeat == kHumanSeat) {
    --t.CardsLeft;
    CountGroups(t, kHumanSeat);
    SortHand(t, kHumanSeat);
    ++t.CardsLeft;
  }
  if (position < 4) {
    t.CurrentSeat = NextSeat(t.CurrentSeat);
    return;
  }
  CollectTrickState(t);
  t.CurrentSeat = t.Leader;
}

}  // namespace orv::test
