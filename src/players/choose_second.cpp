// Second to play, right after an opponent's lead: follow a plain suit with the ace or
// cheaply, answer a trump with the cheapest trump that beats it, and when void trump
// high on the suit's first round, else throw a low card.
#include "players/card_knowledge.h"
#include "players/choosers.h"

namespace orv {
namespace {

Card SecondInSuit(const TableState& t, int group, Card lead, Random& random) {
  const Card ace = PlainAce(group);
  // The ace takes any plain lead but its own; if the ace was led, the seat follows low.
  if (lead != ace && HoldsCard(t, ace)) return ace;
  return PickLowCard(t, group, random);
}

Card SecondOnTrumpLead(const TableState& t, Card lead, Random& random) {
  if (OwnCount(t, kTrumpGroup) == 0) {
    if (Card c = PickLowCard(t, 0, random)) return c;
    if (Card c = FirstFromBottom(t, IsPlainTen)) return c;
    return RandomCard(t, random);
  }
  // Only a lower number beats the trump 9 or 10, and slot 1 holds the strongest card.
  if (lead == 9 || lead == 10) {
    if (t.WorkHand[1] < lead) return t.WorkHand[1];
  } else if (Card c = CardInRange(t, lead, 4, kWeakest)) {
    return c;
  }
  if (Card c = CardInRange(t, 15, 11, kWeakest)) return c;
  // When the lead is not the strongest card still out, strong trumps 1..4 may be spent to beat it.
  if (lead != t.BestOutstanding)
    if (Card c = CardInRange(t, lead, 0, kWeakest)) return c;
  if (Card c = CardInRange(t, 12, 4, kWeakest)) return c;
  if (Card c = FirstOfFromBottom(t, {9, 10})) return c;
  return CardInRange(t, 5, 0, kWeakest);
}

Card TrumpWhenVoid(const TableState& t, Card lead) {
  // On the suit's first round the seat trumps with 9, 10 or 11 strongest first, else with the
  // weakest of 5..14.
  if (FirstRoundOfLed(t)) {
    if (Card c = FirstOfFromTop(t, {9, 10, 11})) return c;
    return CardInRange(t, 15, 4, kWeakest);
  }
  // Slot 1 holds a trump here, since trumps have the lower numbers and holdsTrumps was checked.
  if (IsBigCard(lead)) return t.WorkHand[1];
  // Otherwise the strongest trump 5..8, then the strongest of 11..14.
  if (Card c = CardInRange(t, 9, 4, kStrongest)) return c;
  return CardInRange(t, 15, 11, kStrongest);
}

Card SecondWhenVoid(const TableState& t, Card lead, Random& random) {
  const bool holdsTrumps = OwnCount(t, kTrumpGroup) > 0;
  if (holdsTrumps)
    if (Card c = TrumpWhenVoid(t, lead)) return c;
  if (HoldsPlainCard(t))
    if (Card c = PickLowCard(t, 0, random)) return c;
  if (Card c = FirstFromBottom(t, IsPlainTen)) return c;
  if (holdsTrumps)
    if (Card c = FirstOfFromBottom(t, {9, 10})) return c;
  if (Card c = FirstFromTop(t, IsPlainAce)) return c;
  return CardInRange(t, 5, 0, kWeakest);
}

Card SecondSteps(const TableState& t, Random& random) {
  if (Card c = ForcedCardOfWorkHand(t)) return c;
  const Card lead = t.TrickCards[1];
  const int led = t.LedGroup;
  if (led == kTrumpGroup) return SecondOnTrumpLead(t, lead, random);
  if (OwnCount(t, led) == 0) return SecondWhenVoid(t, lead, random);
  return SecondInSuit(t, led, lead, random);
}

}  // namespace

Card ChooseSecond(TableState& t, Random& random) {
  LoadWorkHand(t, t.CurrentSeat);
  if (Card c = SecondSteps(t, random)) return c;
  return FirstLegalCard(t);
}

}  // namespace orv
