// What the computer players know and the operations their rule lists share. Everything
// here reads WorkHand as loaded for CurrentSeat (CardToGive loads the seat it is given),
// so a chooser calls LoadWorkHand once and then asks these in turn.
//
// Searches "from slot 1" take the strongest qualifying card, searches "from the last
// slot" the weakest; a search that finds nothing yields kNoCard and the rule goes on.
#pragma once

#include <initializer_list>

#include "rules/ports.h"
#include "rules/table_state.h"

namespace orv {

// Card classes of the rule lists.
constexpr bool IsPlainAce(Card c) {
  return c == 15 || c == 21 || c == 27;
}
constexpr bool IsPlainTen(Card c) {
  return c == 16 || c == 22 || c == 28;
}
constexpr bool IsPlainKing(Card c) {
  return c == 17 || c == 23 || c == 29;
}
constexpr bool IsBigCard(Card c) {
  return c == 9 || c == 10 || IsPlainAce(c) || IsPlainTen(c);
}
constexpr bool IsLowPlainCard(Card c) {
  return c >= 15 && c <= 32 && (c - 15) % 6 >= 3;
}
constexpr Card PlainAce(int group) {
  return GroupFirstCard(group);
}
constexpr Card PlainTen(int group) {
  return Card(GroupFirstCard(group) + 1);
}

// One draw of Random(n), reseeding first as every draw of the players does.
int Draw(Random& random, int n);

// The card in slot Random(CardsLeft) + 1 of WorkHand.
Card RandomCard(const TableState& t, Random& random);

// The first live WorkHand card, from slot 1 or from the last slot, that passes `accept`.
template <class Accept>
Card FirstFromTop(const TableState& t, Accept accept) {
  for (int slot = 1; slot <= t.CardsLeft; ++slot)
    if (accept(t.WorkHand[slot])) return t.WorkHand[slot];
  return kNoCard;
}
template <class Accept>
Card FirstFromBottom(const TableState& t, Accept accept) {
  for (int slot = t.CardsLeft; slot >= 1; --slot)
    if (accept(t.WorkHand[slot])) return t.WorkHand[slot];
  return kNoCard;
}

// The first of `cards` held, searched from slot 1 or from the last slot.
Card FirstOfFromTop(const TableState& t, std::initializer_list<Card> cards);
Card FirstOfFromBottom(const TableState& t, std::initializer_list<Card> cards);

// CurrentSeat's count of a group, and whether it holds any card outside the trumps.
int OwnCount(const TableState& t, int group);
bool HoldsPlainCard(const TableState& t);

bool HoldsCard(const TableState& t, Card card);

// CurrentSeat's strongest card of a group, or 0 when it holds none.
Card StrongestOfGroup(const TableState& t, int group);

// The single card of a plain group when CurrentSeat holds exactly one of it, else 0.
Card SingletonOf(const TableState& t, int group);

// The singleton ten of the first plain group, in the given order, that has one.
Card SingletonTen(const TableState& t, std::initializer_list<int> groups);

// True while no card of the led plain suit has gone in an earlier trick of the deal.
bool FirstRoundOfLed(const TableState& t);

// The live card x with lower < x < upper (never the trump ace or ten), weakest or
// strongest; 0 when there is none or upper is card 1.
Card CardInRange(const TableState& t, Card upper, Card lower, bool weakest);
constexpr bool kWeakest = true;
constexpr bool kStrongest = false;

// Mode 1..3: a cheap card to follow in that plain suit; mode 0: a plain card to throw
// away (never a trump, an ace or a ten).
Card PickLowCard(const TableState& t, int mode, Random& random);

// Mode 1..3: a card rich in points to put on the partner's trick in that suit;
// mode 0: the same when void in the led suit.
Card PickPointCard(const TableState& t, int mode);

// CurrentSeat's card when its play is forced, 0 otherwise; reads WorkHand as loaded.
Card ForcedCardOfWorkHand(const TableState& t);

// The last resort of every chooser: the first legal card from slot 1. The rule lists
// always yield a card before it for the hands the deal can produce.
Card FirstLegalCard(const TableState& t);

}  // namespace orv
