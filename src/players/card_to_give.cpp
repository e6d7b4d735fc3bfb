// The exchange's give-back: which card a computer seat that received its partner's single
// trump hands back, beside the choosers that play to tricks.
#include "players/card_knowledge.h"
#include "players/choosers.h"

namespace orv {

Card CardToGive(TableState& t, Seat seat, bool fallback, Random& random) {
  LoadWorkHand(t, seat);
  const auto count = [&](int g) { return int(t.GroupCount[g][seat]); };
  const auto single = [&](int g) { return count(g) == 1 ? StrongestOfGroup(t, g) : kNoCard; };
  for (int g : {2, 1, 3})
    if (count(g) == 1 && HoldsCard(t, PlainTen(g))) return PlainTen(g);
  static constexpr int kOrders[2][3] = {{1, 3, 2}, {2, 3, 1}};
  for (int g : kOrders[Draw(random, 2)])
    if (Card c = single(g)) return c;
  if (Card c = FirstFromBottom(t, IsPlainTen)) return c;
  if (Card c = FirstFromTop(t, IsPlainAce)) return c;
  // The exchange asks while the seat holds its whole hand, trumps first: the draw picks
  // one of the plain cards below them with equal chance.
  const int trumps = count(kTrumpGroup);
  if (!fallback || trumps >= t.CardsLeft) return kNoCard;
  return t.WorkHand[t.CardsLeft - Draw(random, t.CardsLeft - trumps)];
}

}  // namespace orv
