// Last to play, seeing the whole trick: add points when the partner is winning; when the
// opponents are, beat their best card as cheaply as the trick is worth, or give little.
// With two cards left, LastTwoCards weighs this trick against the last one.
#include "players/card_knowledge.h"
#include "players/choosers.h"
#include "rules/trick.h"

namespace orv {
namespace {

// Snapshot of the first three cards of the trick and how the trick stands for the fourth seat.
struct Trick {
  Card lead, second, third;
  Card best;  // W: the opponents' best card; the partner's second card never counts
  Standing standing;
};

// Lead and third are the opponents' cards. On a trump lead the lower number wins. On a plain lead
// the third card wins only if it trumped, or followed with a lower number. Example: lead 21, third
// 3 gives 3.
Card OpponentsBest(Card lead, Card third, int led) {
  if (led == kTrumpGroup) return third < lead ? third : lead;
  if (IsTrump(third) || (CardGroup(third) == led && third < lead)) return third;
  return lead;
}

Trick ReadTrick(const TableState& t) {
  Trick k{t.TrickCards[1], t.TrickCards[2], t.TrickCards[3], kNoCard, Standing::kPartnerWinning};
  k.best = OpponentsBest(k.lead, k.third, t.LedGroup);
  k.standing = TrickStanding(t);
  return k;
}

// Compares card numbers only; callers use it where x can take the trick.
bool Beats(Card x, const Trick& k) {
  return x < k.lead && x < k.third;
}

// The opposing side's points so far, for the seat to play.
int OpponentsPoints(const TableState& t) {
  // The side other than CurrentSeat's: team 13 reads DealPoints24, the other team reads
  // DealPoints13.
  return IsTeam13(t.CurrentSeat) ? t.DealPoints24 : t.DealPoints13;
}

// x is the strongest card left in play and y is the other card. The steps: y if y already beats
// the trick; y if the opponents stay below 60 even after receiving y; y if x cannot beat the
// trick; x if y still wins the last trick. Otherwise x, when winning now keeps the opponents from
// passing 60.
Card OpponentsWinningWithBest(const TableState& t, const Trick& k, Card x, Card y) {
  const int p = OpponentsPoints(t);
  const int onTable = CardPoints(k.lead) + CardPoints(k.second) + CardPoints(k.third);
  const int withY = p + onTable + CardPoints(y);
  if (Beats(y, k)) return y;
  if (p < 60 && withY < 60) return y;
  if (!Beats(x, k)) return y;
  bool yBeatsAll = true;
  for (Seat s = 1; s <= kSeats; ++s)
    if (s != t.CurrentSeat && y >= t.Hands[s][1]) yBeatsAll = false;
  if (yBeatsAll) return x;
  if (p <= 60 && withY > 60) return x;
  int lastTrick = 0;
  for (Seat s = 1; s <= kSeats; ++s)
    lastTrick += CardPoints(s == t.CurrentSeat ? x : t.Hands[s][1]);
  // Keeps x for the last trick only when that trick is worth more. Example: 15 on the table plus x
  // worth 11 gives 26, against a last trick of 21, so x is played now.
  return lastTrick > CardPoints(x) + onTable ? y : x;
}

// Only valid with two cards left. strongest is the lowest number among our slot 1 and every other
// seat's last card.
Card LastTwo(const TableState& t, const Trick& k) {
  const Card x = t.WorkHand[1];
  const Card y = t.WorkHand[2];
  Card strongest = x;
  for (Seat s = 1; s <= kSeats; ++s)
    if (s != t.CurrentSeat && t.Hands[s][1] < strongest) strongest = t.Hands[s][1];
  // If x will win the last trick, the partner's trick gets y; otherwise x goes now.
  if (k.standing == Standing::kPartnerWinning) return x == strongest ? y : x;
  if (x == strongest) return OpponentsWinningWithBest(t, k, x, y);
  if (Beats(x, k)) return x;
  // Gives whichever card carries fewer points; on equal points y goes.
  return CardPoints(y) > CardPoints(x) ? x : y;
}

Card FourthWithoutTrumps(const TableState& t, const Trick& k, Random& random) {
  if (k.standing != Standing::kPartnerWinning) {
    if (Card c = PickLowCard(t, 0, random)) return c;
    if (Card c = FirstFromBottom(t, IsPlainTen)) return c;
    return RandomCard(t, random);
  }
  if (Card c = SingletonTen(t, {2, 3, 1})) return c;
  if (Card c = PickPointCard(t, 0)) return c;
  return PickLowCard(t, 0, random);
}

Card FourthOnTrumpLead(const TableState& t, const Trick& k, Random& random) {
  if (OwnCount(t, kTrumpGroup) == 0) return FourthWithoutTrumps(t, k, random);
  const Card w = k.best;
  switch (k.standing) {
    case Standing::kOpponentsRich:
      if (t.CardsLeft == 2) return LastTwo(t, k);
      // The cheapest trump that beats w, then weak trumps 5..14 without 9 and 10, then 9 or 10,
      // and last 1..5.
      if (Card c = CardInRange(t, w, 0, kWeakest)) return c;
      if (Card c = CardInRange(t, 15, 5, kWeakest)) return c;
      if (Card c = FirstOfFromBottom(t, {9, 10})) return c;
      return CardInRange(t, 6, 0, kWeakest);
    case Standing::kOpponentsPoor:
      if (t.CardsLeft == 2) return LastTwo(t, k);
      // When w is weaker than 5, a trump from 5..w-1 can take the trick. With 5 or more cards left
      // and w strong, the hand sheds 11..14 instead.
      if (w > 5) {
        if (Card c = CardInRange(t, w, 4, kWeakest)) return c;
      } else if (t.CardsLeft >= 5) {
        if (Card c = CardInRange(t, 15, 10, kWeakest)) return c;
      }
      // With four cards or fewer left, any trump beating w is spent.
      if (t.CardsLeft <= 4)
        if (Card c = CardInRange(t, w, 0, kWeakest)) return c;
      if (Card c = CardInRange(t, 15, 4, kWeakest)) return c;
      if (Card c = FirstOfFromBottom(t, {9, 10})) return c;
      return CardInRange(t, 5, 0, kWeakest);
    case Standing::kPartnerWinning:
      break;
  }
  // The partner is winning, so trump 9, 10 or 11 goes on the trick, strongest first.
  if (Card c = FirstOfFromTop(t, {9, 10, 11})) return c;
  if (t.CardsLeft == 2) return LastTwo(t, k);
  // Otherwise the weakest trump of this list; 1 and 9..11 are never chosen here.
  return FirstOfFromBottom(t, {2, 3, 4, 5, 6, 7, 8, 12, 13, 14});
}

Card FourthInSuit(const TableState& t, int group, const Trick& k, Random& random) {
  if (k.standing == Standing::kPartnerWinning) return PickPointCard(t, group);
  // A trump or the suit's ace cannot be beaten by following, so a low card goes.
  if (IsTrump(k.best) || k.best == PlainAce(group)) return PickLowCard(t, group, random);
  const Card strongest = StrongestOfGroup(t, group);
  // Lower number means stronger: take the trick with our best card of the suit when it beats w.
  if (strongest != kNoCard && strongest < k.best) return strongest;
  return PickLowCard(t, group, random);
}

Card VoidOpponentsRich(const TableState& t, const Trick& k, Random& random) {
  const Card w = k.best;
  // With w above 10, every card 9..11 held is stronger than w, so the first one found takes the
  // trick and adds points.
  if (w > 10)
    if (Card c = FirstOfFromTop(t, {9, 10, 11})) return c;
  if (t.CardsLeft == 2) return LastTwo(t, k);
  if (!IsTrump(w)) {
    // A plain w is beaten by any trump; the weakest one outside 9 and 10 is used.
    if (Card c = CardInRange(t, 15, 0, kWeakest)) return c;
    if (HoldsPlainCard(t))
      if (Card c = PickLowCard(t, 0, random)) return c;
    return FirstFromTop(t, IsPlainTen);
  }
  // Against a trump, only a lower-numbered trump takes the trick.
  if (Card c = CardInRange(t, w, 0, kWeakest)) return c;
  if (HoldsPlainCard(t))
    if (Card c = PickLowCard(t, 0, random)) return c;
  if (Card c = CardInRange(t, 15, 5, kWeakest)) return c;
  if (Card c = FirstFromBottom(t, IsPlainTen)) return c;
  if (Card c = FirstFromTop(t, IsPlainAce)) return c;
  if (Card c = FirstOfFromBottom(t, {9, 10})) return c;
  return CardInRange(t, 6, 0, kWeakest);
}

Card VoidOpponentsPoor(const TableState& t, const Trick& k, Random& random) {
  const Card w = k.best;
  if (w > 10)
    if (Card c = FirstOfFromTop(t, {9, 10, 11})) return c;
  if (t.CardsLeft == 2) return LastTwo(t, k);
  if (!IsTrump(w)) {
    if (Card c = CardInRange(t, 15, 4, kWeakest)) return c;
    if (HoldsPlainCard(t))
      if (Card c = PickLowCard(t, 0, random)) return c;
    if (Card c = FirstFromTop(t, IsPlainTen)) return c;
    return CardInRange(t, 5, 0, kWeakest);
  }
  // While 5 or more cards are left, trumps 1..4 are kept out of an overtrump of a poor trick.
  if (Card c = CardInRange(t, w, t.CardsLeft >= 5 ? 4 : 0, kWeakest)) return c;
  if (HoldsPlainCard(t))
    if (Card c = PickLowCard(t, 0, random)) return c;
  if (t.CardsLeft >= 5)
    if (Card c = CardInRange(t, w, 0, kWeakest)) return c;
  if (Card c = CardInRange(t, 15, 4, kWeakest)) return c;
  if (Card c = FirstFromBottom(t, IsPlainTen)) return c;
  if (Card c = FirstFromTop(t, IsPlainAce)) return c;
  if (Card c = FirstOfFromBottom(t, {9, 10})) return c;
  return CardInRange(t, 5, 0, kWeakest);
}

Card VoidPartnerWinning(const TableState& t, const Trick& k, Random& random) {
  if (Card c = SingletonTen(t, {2, 3, 1})) return c;
  if (Card c = PickPointCard(t, 0)) return c;
  if (t.CardsLeft == 2) return LastTwo(t, k);
  if (HoldsPlainCard(t))
    if (Card c = PickLowCard(t, 0, random)) return c;
  return CardInRange(t, 15, 1, kWeakest);
}

Card FourthWhenVoid(const TableState& t, const Trick& k, Random& random) {
  Card c = kNoCard;
  switch (k.standing) {
    case Standing::kOpponentsRich:
      c = VoidOpponentsRich(t, k, random);
      break;
    case Standing::kOpponentsPoor:
      c = VoidOpponentsPoor(t, k, random);
      break;
    case Standing::kPartnerWinning:
      c = VoidPartnerWinning(t, k, random);
      break;
  }
  // Any branch that finds nothing falls back to a random card.
  return c != kNoCard ? c : RandomCard(t, random);
}

Card FourthSteps(const TableState& t, Random& random) {
  if (Card c = ForcedCardOfWorkHand(t)) return c;
  const Trick k = ReadTrick(t);
  const int led = t.LedGroup;
  if (led == kTrumpGroup) return FourthOnTrumpLead(t, k, random);
  if (OwnCount(t, led) == 0) return FourthWhenVoid(t, k, random);
  return FourthInSuit(t, led, k, random);
}

}  // namespace

int WinningPosition(const TableState& t) {
  std::array<Card, 5> trick = t.TrickCards;
  // Blanks the fourth slot so the winner is judged over the three cards already played.
  trick[4] = kNoCard;
  return TrickWinnerPosition(trick, t.LedGroup);
}

Standing TrickStanding(const TableState& t) {
  const int position = WinningPosition(t);
  // Position 2 is the partner's card.
  if (position == 2) return Standing::kPartnerWinning;
  const int points =
      CardPoints(t.TrickCards[1]) + CardPoints(t.TrickCards[2]) + CardPoints(t.TrickCards[3]);
  // Points of 10 or more on the table count as rich, 9 or fewer as poor.
  return points >= 10 ? Standing::kOpponentsRich : Standing::kOpponentsPoor;
}

Card LastTwoCards(const TableState& t) {
  return LastTwo(t, ReadTrick(t));
}

Card ChooseFourth(TableState& t, Random& random) {
  LoadWorkHand(t, t.CurrentSeat);
  if (Card c = FourthSteps(t, random)) return c;
  return FirstLegalCard(t);
}

}  // namespace orv
