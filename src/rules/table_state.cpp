/*
 * These hand helpers work only on slots 1..CardsLeft; SortHand and CountGroups first copy the hand
 * into WorkHand so they can read the old cards while writing Hands.
 */
#include "rules/table_state.h"

namespace orv {

void LoadWorkHand(TableState& t, Seat seat) {
  for (int slot = 1; slot <= t.CardsLeft; ++slot) t.WorkHand[slot] = t.Hands[seat][slot];
}

void SortHand(TableState& t, Seat seat) {
  LoadWorkHand(t, seat);
  int previous = 0;
  for (int slot = 1; slot <= t.CardsLeft; ++slot) {
    int smallest = kSortedOut;
    for (int k = 1; k <= t.CardsLeft; ++k) {
      const int card = t.WorkHand[k];
      // The strict comparison drops repeats: a hand 5, 9, 5 with three live slots sorts to 5, 9,
      // kSortedOut.
      if (card > previous && card < smallest) smallest = card;
    }
    t.Hands[seat][slot] = Card(smallest);
    previous = smallest;
  }
}

void CountGroups(TableState& t, Seat seat) {
  LoadWorkHand(t, seat);
  for (int group = 0; group < kGroups; ++group) t.GroupCount[group][seat] = 0;
  for (int slot = 1; slot <= t.CardsLeft; ++slot) {
    const Card card = t.WorkHand[slot];
    // The 0 and 33 fillers fall outside 1..kDeckSize and are not counted.
    if (card >= 1 && card <= kDeckSize) ++t.GroupCount[CardGroup(card)][seat];
  }
}

bool HandHolds(const TableState& t, Seat seat, Card card) {
  for (int slot = 1; slot <= t.CardsLeft; ++slot)
    if (t.Hands[seat][slot] == card) return true;
  return false;
}

}  // namespace orv
