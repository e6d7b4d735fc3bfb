// The lead: cash a short plain ace, shed a lone low card, draw out the strongest card
// still in play when a trump lead is allowed, shed a low plain card, else lead at random.
#include "players/card_knowledge.h"
#include "players/choosers.h"
#include "rules/trick.h"

namespace orv {
namespace {

// One plain ace is led while its suit is short; of two or three, the one of the shortest
// suit (the lower card on equal counts), however long that suit is.
Card PlainAceLead(const TableState& t) {
  Card chosen = kNoCard;
  int aces = 0;
  for (int g = 1; g <= 3; ++g) {
    if (!HoldsCard(t, PlainAce(g))) continue;
    ++aces;
    if (chosen == kNoCard || OwnCount(t, g) < OwnCount(t, CardGroup(chosen))) chosen = PlainAce(g);
  }
  if (aces == 1 && OwnCount(t, CardGroup(chosen)) >= 3) return kNoCard;
  return chosen;
}

Card BestOutstandingLead(const TableState& t) {
  if (t.WorkHand[1] != t.BestOutstanding) return kNoCard;
  if (!MayLeadTrump(t, t.CurrentSeat)) return kNoCard;
  return t.WorkHand[1];
}

// Each attempt reseeds and draws a slot again until its card is allowed.
Card RandomLead(const TableState& t, Random& random) {
  const bool plainOnly = !MayLeadTrump(t, t.CurrentSeat);
  const int slot = random.NextAccepted(t.CardsLeft, [&](int drawn) {
    const Card c = t.WorkHand[drawn + 1];
    return plainOnly ? !IsTrump(c) : c != t.WorkHand[1];
  });
  return t.WorkHand[slot + 1];
}

}  // namespace

Card SingletonLead(const TableState& t, Random& random) {
  static constexpr int kOrders[2][3] = {{2, 3, 1}, {3, 1, 2}};
  for (int g : kOrders[Draw(random, 2)]) {
    const Card single = SingletonOf(t, g);
    if (single != kNoCard && single != PlainAce(g) && single != PlainTen(g)) return single;
  }
  return kNoCard;
}

Card ChooseLead(TableState& t, Random& random) {
  LoadWorkHand(t, t.CurrentSeat);
  if (t.CardsLeft == 1) return t.WorkHand[1];
  if (Card c = PlainAceLead(t)) return c;
  if (Card c = SingletonLead(t, random)) return c;
  if (Card c = BestOutstandingLead(t)) return c;
  if (HoldsPlainCard(t))
    if (Card c = PickLowCard(t, 0, random)) return c;
  return RandomLead(t, random);
}

}  // namespace orv
