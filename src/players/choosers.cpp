// Placeholder choosers: the first legal card. Replaced by the rule lists.
#include "choosers.h"

#include "engine/trick.h"

namespace orv {
namespace {
Card FirstLegal(TableState& t) {
  LoadWorkHand(t, t.CurrentSeat);
  for (int slot = 1; slot <= t.CardsLeft; ++slot)
    if (IsLegalCard(t, t.WorkHand[slot])) return t.WorkHand[slot];
  return t.WorkHand[1];
}
}  // namespace

Card ChooseLead(TableState& t, Random&) { return FirstLegal(t); }
Card ChooseSecond(TableState& t, Random&) { return FirstLegal(t); }
Card ChooseThird(TableState& t, Random&) { return FirstLegal(t); }
Card ChooseFourth(TableState& t, Random&) { return FirstLegal(t); }
Card ChooseCard(TableState& t, Random& r) { return ChooseLead(t, r); }
Card ForcedCard(TableState&) { return 0; }
Card CardToGive(TableState& t, Seat seat, bool, Random&) {
  for (int slot = t.CardsLeft; slot >= 1; --slot)
    if (!IsTrump(t.Hands[seat][slot])) return t.Hands[seat][slot];
  return t.Hands[seat][t.CardsLeft];
}

}  // namespace orv
