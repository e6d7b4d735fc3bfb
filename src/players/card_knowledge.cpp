/*
 * Implements the shared card queries that the choosers call in turn. It scans WorkHand, loaded for
 * CurrentSeat, through FirstFromTop and FirstFromBottom, and reads suit counts from GroupCount.
 * PickLowCard and PickPointCard are built out of these smaller searches. Every random choice goes
 * through Draw, so each draw reseeds first. ForcedCard loads the hand itself; the other functions
 * expect it to be loaded already.
 */
#include "players/card_knowledge.h"

#include <algorithm>

#include "players/choosers.h"
#include "rules/trick.h"

namespace orv {

int Draw(Random& random, int n) {
  random.Reseed();
  return random.Next(n);
}

Card RandomCard(const TableState& t, Random& random) {
  // Slots start at 1, so the draw is shifted by one. With 3 cards left, a draw of 2 picks slot 3,
  // the weakest card.
  return t.WorkHand[Draw(random, t.CardsLeft) + 1];
}

Card FirstOfFromTop(const TableState& t, std::initializer_list<Card> cards) {
  return FirstFromTop(
      t, [&](Card c) { return std::find(cards.begin(), cards.end(), c) != cards.end(); });
}

Card FirstOfFromBottom(const TableState& t, std::initializer_list<Card> cards) {
  return FirstFromBottom(
      t, [&](Card c) { return std::find(cards.begin(), cards.end(), c) != cards.end(); });
}

int OwnCount(const TableState& t, int group) {
  return t.GroupCount[group][t.CurrentSeat];
}

bool HoldsPlainCard(const TableState& t) {
  // Cards 15..32 are the plain cards, the same bounds that IsLowPlainCard uses.
  return FirstFromTop(t, [](Card c) { return c >= 15 && c <= 32; }) != kNoCard;
}

bool HoldsCard(const TableState& t, Card card) {
  return FirstFromTop(t, [card](Card c) { return c == card; }) != kNoCard;
}

Card StrongestOfGroup(const TableState& t, int group) {
  // The 1..32 bound keeps kNoCard and other values away from CardGroup. Because slot 1 is the
  // strongest, the first hit is the strongest card of the group.
  return FirstFromTop(t, [group](Card c) { return c >= 1 && c <= 32 && CardGroup(c) == group; });
}

Card SingletonOf(const TableState& t, int group) {
  return OwnCount(t, group) == 1 ? StrongestOfGroup(t, group) : kNoCard;
}

Card SingletonTen(const TableState& t, std::initializer_list<int> groups) {
  // A count of 1 together with holding the ten means the ten is the seat's only card of that suit.
  for (int g : groups)
    if (OwnCount(t, g) == 1 && HoldsCard(t, PlainTen(g))) return PlainTen(g);
  return kNoCard;
}

bool FirstRoundOfLed(const TableState& t) {
  // A trump lead never opens a plain suit's round.
  if (t.LedGroup == kTrumpGroup) return false;
  // Counts the led suit's cards accounted for: the lead, plus the second card when the seat to
  // play is third and that card followed. Adding every seat's remaining cards of the suit gives 6,
  // a whole suit, only when no card of it went earlier. Example: lead 1 + followed 1 + held 4 = 6.
  int played = 1;
  if (TrickPosition(t) == 3 && CardGroup(t.TrickCards[2]) == t.LedGroup) played = 2;
  int held = 0;
  for (Seat s = 1; s <= kSeats; ++s) held += t.GroupCount[t.LedGroup][s];
  return played + held == 6;
}

Card CardInRange(const TableState& t, Card upper, Card lower, bool weakest) {
  // No card is stronger than card 1, so this range is empty.
  if (upper == 1) return kNoCard;
  // The trump ace and ten are skipped even when they lie inside the range: CardInRange(t, 15, 4,
  // ...) scans 5..14 but leaves out 9 and 10.
  const auto candidate = [=](Card x) { return x > lower && x < upper && x != 9 && x != 10; };
  return weakest ? FirstFromBottom(t, candidate) : FirstFromTop(t, candidate);
}

namespace {

// A suit's six cards are ace..ace+5. This takes the strongest held of the three low ones, then the
// king (ace+2), then the ten (ace+1). It never returns the ace.
Card PickLowInSuit(const TableState& t, int group) {
  const Card ace = PlainAce(group);
  const Card low = FirstOfFromTop(t, {Card(ace + 3), Card(ace + 4), Card(ace + 5)});
  if (low != kNoCard) return low;
  if (HoldsCard(t, ace + 2)) return Card(ace + 2);
  if (HoldsCard(t, ace + 1)) return Card(ace + 1);
  return kNoCard;
}

Card PickCardToThrow(const TableState& t, Random& random) {
  // First sheds a low singleton, trying suits 2, 3, 1 in that order, which empties that suit from
  // the hand.
  for (int g : {2, 3, 1}) {
    const Card single = SingletonOf(t, g);
    if (single != kNoCard && IsLowPlainCard(single)) return single;
  }
  // A coin toss decides whether the strongest or the weakest low plain card goes. Kings are thrown
  // only when the seat holds no low plain card.
  const Card low =
      Draw(random, 2) == 0 ? FirstFromTop(t, IsLowPlainCard) : FirstFromBottom(t, IsLowPlainCard);
  if (low != kNoCard) return low;
  // The second draw follows the first without reseeding.
  return random.Next(2) == 0 ? FirstFromTop(t, IsPlainKing) : FirstFromBottom(t, IsPlainKing);
}

}  // namespace

Card PickLowCard(const TableState& t, int mode, Random& random) {
  return mode == 0 ? PickCardToThrow(t, random) : PickLowInSuit(t, mode);
}

namespace {

Card PickPointsWhenVoid(const TableState& t) {
  // The order is: a singleton ten, then a singleton ace (suits 2, 1, 3), then any ace strongest
  // first, then the weakest ten, then trump 9 or 10, then the weakest of 11 and the kings.
  if (Card c = SingletonTen(t, {2, 3, 1})) return c;
  for (int g : {2, 1, 3})
    if (OwnCount(t, g) == 1 && HoldsCard(t, PlainAce(g))) return PlainAce(g);
  if (Card c = FirstFromTop(t, IsPlainAce)) return c;
  if (Card c = FirstFromBottom(t, IsPlainTen)) return c;
  if (Card c = FirstOfFromTop(t, {9, 10})) return c;
  return FirstOfFromBottom(t, {11, 17, 23, 29});
}

}  // namespace

Card PickPointCard(const TableState& t, int mode) {
  if (mode == 0) return PickPointsWhenVoid(t);
  const Card ace = PlainAce(mode);
  // Ace, ten and king are tried strongest first, before any low card of the suit.
  if (Card c = FirstOfFromTop(t, {ace, Card(ace + 1), Card(ace + 2)})) return c;
  const std::initializer_list<Card> low = {Card(ace + 3), Card(ace + 4), Card(ace + 5)};
  // Suit 1 gives its seven first; suits 2 and 3 their nine.
  return mode == 1 ? FirstOfFromBottom(t, low) : FirstOfFromTop(t, low);
}

Card ForcedCardOfWorkHand(const TableState& t) {
  // With one card left, that card is played whatever was led.
  if (t.CardsLeft == 1) return t.WorkHand[1];
  // Holding exactly one card of the led group leaves that card as the one to play.
  return OwnCount(t, t.LedGroup) == 1 ? StrongestOfGroup(t, t.LedGroup) : kNoCard;
}

Card ForcedCard(TableState& t) {
  // Unlike the other queries, this one loads WorkHand itself before reading it.
  LoadWorkHand(t, t.CurrentSeat);
  return ForcedCardOfWorkHand(t);
}

Card FirstLegalCard(const TableState& t) {
  // kNoCard tests false, so a miss falls through to slot 1.
  if (Card legal = FirstFromTop(t, [&](Card c) { return IsLegalCard(t, c); })) return legal;
  return t.WorkHand[1];
}

}  // namespace orv
