// Third to play, after the partner's lead and one opponent: put points on a trick the
// partner is taking, otherwise follow cheaply, take a short suit's ace, beat an
// opponent's trump as cheaply as possible, and trump an ace or ten at stake when void.
#include "players/card_knowledge.h"
#include "players/choosers.h"

namespace orv {
namespace {

Card ThirdInSuit(const TableState& t, int group, Card lead, Card second, Random& random) {
  const Card ace = PlainAce(group);
  const bool secondFollowed = CardGroup(second) == group;
  // Partner's ace with the opponent following means the trick is the partner's, so points go on
  // it.
  if (lead == ace && secondFollowed) return PickPointCard(t, group);
  if (IsTrump(second)) return PickLowCard(t, group, random);
  // Takes with our own ace only while holding fewer than 3 cards of the suit.
  if (lead != ace && secondFollowed && HoldsCard(t, ace) && OwnCount(t, group) < 3) return ace;
  return PickLowCard(t, group, random);
}

Card ThirdWithoutTrumps(const TableState& t, Card lead, Random& random) {
  // Partner's lead is the strongest card out, so the trick is safe to add points to.
  if (lead == t.BestOutstanding) {
    if (Card c = SingletonTen(t, {2, 3, 1})) return c;
    if (Card c = PickPointCard(t, 0)) return c;
    if (Card c = PickLowCard(t, 0, random)) return c;
    return RandomCard(t, random);
  }
  if (Card c = PickLowCard(t, 0, random)) return c;
  if (Card c = FirstFromTop(t, IsPlainTen)) return c;
  return RandomCard(t, random);
}

Card ThirdOnTrumpLead(const TableState& t, Card lead, Card second, Random& random) {
  if (OwnCount(t, kTrumpGroup) == 0) return ThirdWithoutTrumps(t, lead, random);
  if (lead == t.BestOutstanding) {
    // Trump 9 or 10 first, else the weakest trump 3..14 except 9 and 10.
    if (Card c = FirstOfFromTop(t, {9, 10})) return c;
    return CardInRange(t, 15, 2, kWeakest);
  }
  // With an ace or ten at stake, our top card is played if it beats the opponent's second card.
  if ((IsBigCard(lead) || IsBigCard(second)) && t.WorkHand[1] < second) return t.WorkHand[1];
  // A lower second card means the opponent is beating the partner. It is overtrumped as cheaply as
  // possible, sparing 1..4 while 5 or more cards are left.
  if (second < lead)
    if (Card c = CardInRange(t, second, t.CardsLeft >= 5 ? 4 : 0, kWeakest)) return c;
  if (Card c = CardInRange(t, 15, 4, kWeakest)) return c;
  if (Card c = FirstOfFromBottom(t, {9, 10})) return c;
  return CardInRange(t, 5, 0, kWeakest);
}

// Steps 1 and 2 of the void procedure: points or a high trump on the suit's first round,
// then a trump that takes the trick.
Card ThirdTrumpsWhenVoid(TableState& t, Card lead, Card second, bool firstRound, Random& random) {
  if (firstRound) {
    // Reuses the exchange's give-back order with fallback off. It reloads WorkHand for the same
    // seat, which is why t is not const here.
    if (IsPlainAce(lead) && !IsTrump(second))
      if (Card c = CardToGive(t, t.CurrentSeat, false, random)) return c;
    if (!IsTrump(second))
      if (Card c = FirstOfFromTop(t, {9, 10, 11})) return c;
  }
  if (IsBigCard(lead) || IsBigCard(second)) {
    const Card top = t.WorkHand[1];
    // Nothing at all when the top card is plain or cannot beat the second card.
    if (!IsTrump(top) || top >= second) return kNoCard;
    if (!firstRound) return top;
    return IsTrump(second) ? CardInRange(t, second, 0, kWeakest) : CardInRange(t, 15, 4, kWeakest);
  }
  // The strongest of 5..8, used only when it beats the second card.
  const Card jack = CardInRange(t, 9, 4, kStrongest);
  if (jack != kNoCard && jack < second) return jack;
  return IsTrump(second) ? CardInRange(t, second, 4, kWeakest) : CardInRange(t, 15, 4, kWeakest);
}

Card ThirdWhenVoid(TableState& t, Card lead, Card second, Random& random) {
  const bool secondTrumped = IsTrump(second);
  if (Card c = ThirdTrumpsWhenVoid(t, lead, second, FirstRoundOfLed(t), random)) return c;
  if (HoldsPlainCard(t))
    if (Card c = PickLowCard(t, 0, random)) return c;
  // After an opponent's trump, the weakest trump that overtrumps it; otherwise the weakest of
  // 1..4.
  if (Card c = CardInRange(t, secondTrumped ? second : Card(5), 0, kWeakest)) return c;
  if (secondTrumped)
    if (Card c = CardInRange(t, 15, 4, kWeakest)) return c;
  if (Card c = FirstFromTop(t, IsPlainTen)) return c;
  if (Card c = FirstFromBottom(t, IsPlainAce)) return c;
  if (secondTrumped)
    if (Card c = CardInRange(t, 5, 0, kWeakest)) return c;
  if (Card c = FirstOfFromBottom(t, {9, 10})) return c;
  return RandomCard(t, random);
}

Card ThirdSteps(TableState& t, Random& random) {
  if (Card c = ForcedCardOfWorkHand(t)) return c;
  const Card lead = t.TrickCards[1];
  const Card second = t.TrickCards[2];
  const int led = t.LedGroup;
  if (led == kTrumpGroup) return ThirdOnTrumpLead(t, lead, second, random);
  if (OwnCount(t, led) == 0) return ThirdWhenVoid(t, lead, second, random);
  return ThirdInSuit(t, led, lead, second, random);
}

}  // namespace

Card ChooseThird(TableState& t, Random& random) {
  LoadWorkHand(t, t.CurrentSeat);
  if (Card c = ThirdSteps(t, random)) return c;
  return FirstLegalCard(t);
}

}  // namespace orv
