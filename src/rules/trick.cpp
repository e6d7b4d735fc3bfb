/*
 * The trick rules run on a TableState. WhyNotLegal holds the legal-card rule that the other
 * legality helpers reuse. PlayInTurn stores the card in the trick before it leaves the hand, while
 * CurrentSeat still names the player, and CollectTrickState then settles the fourth card.
 */
#include "rules/trick.h"

#include <cassert>

namespace orv {

int TrickPosition(const TableState& t) {
  // Adding 4 keeps the difference non-negative: with leader 3 and current seat 1, (1-3+4)%4+1
  // gives position 3.
  return (t.CurrentSeat - t.Leader + 4) % 4 + 1;
}

Seat SeatAtPosition(Seat leader, int position) {
  // With leader 4 and position 3, (3+2)%4+1 wraps round to seat 2.
  return Seat((leader - 1 + position - 1) % 4 + 1);
}

bool OnOpeningSide(Seat seat, int openingTeam13) {
  return (IsTeam13(seat) ? 1 : 0) == openingTeam13;
}

bool OnOpeningSide(const TableState& t, Seat seat) {
  return OnOpeningSide(seat, t.OpeningTeam13);
}

bool MayLeadTrump(const TableState& t, Seat seat) {
  if (!OnOpeningSide(t, seat)) return true;
  // Any non-trump card in the live slots forbids the trump lead.
  for (int slot = 1; slot <= t.CardsLeft; ++slot)
    if (!IsTrump(t.Hands[seat][slot])) return false;
  return true;
}

CardBlock WhyNotLegal(const TableState& t, Seat seat, int position, Card card) {
  if (!HandHolds(t, seat, card)) return CardBlock::NotHeld;
  if (position == 1)
    return IsTrump(card) && !MayLeadTrump(t, seat) ? CardBlock::NoTrumpLead : CardBlock::None;
  // A card of the led group is always allowed; any other card is blocked only while the seat holds
  // a card of that group.
  if (CardGroup(card) == t.LedGroup) return CardBlock::None;
  for (int slot = 1; slot <= t.CardsLeft; ++slot) {
    const Card held = t.Hands[seat][slot];
    if (held >= 1 && held <= kDeckSize && CardGroup(held) == t.LedGroup)
      return CardBlock::MustFollow;
  }
  return CardBlock::None;
}

bool IsLegalCard(const TableState& t, Seat seat, int position, Card card) {
  return WhyNotLegal(t, seat, position, card) == CardBlock::None;
}

bool IsLegalCard(const TableState& t, Card card) {
  return IsLegalCard(t, t.CurrentSeat, TrickPosition(t), card);
}

int CountLegalCards(const TableState& t, Seat seat, int position) {
  int count = 0;
  for (int slot = 1; slot <= t.CardsLeft; ++slot)
    if (IsLegalCard(t, seat, position, t.Hands[seat][slot])) ++count;
  return count;
}

std::uint8_t GroupsShownGone(Card card, int position, int ledGroup, bool openingSide) {
  // 0b1110 marks groups 1, 2 and 3 and leaves group 0 clear.
  constexpr std::uint8_t kPlainGroups = 0b1110;
  if (position == 1) return IsTrump(card) && openingSide ? kPlainGroups : 0;
  return CardGroup(card) == ledGroup ? 0 : std::uint8_t(1u << ledGroup);
}

void PutCardInTrick(TableState& t, Card card) {
  const int position = TrickPosition(t);
  t.TrickCards[position] = card;
  if (position == 1) t.LedGroup = std::uint8_t(CardGroup(card));
}

void RemovePlayedCard(TableState& t, Card card) {
  const Seat s = t.CurrentSeat;
  // The loop stops before the last live slot. A card already there stays put and falls out of the
  // live range when CardsLeft drops.
  for (int slot = 1; slot < t.CardsLeft; ++slot) {
    if (t.Hands[s][slot] == card) {
      t.Hands[s][slot] = t.Hands[s][t.CardsLeft];
      break;
    }
  }
  if (s == kHumanSeat) return;
  --t.GroupCount[CardGroup(card)][s];
  SortHand(t, s);
  // The played card's slot took the last live card, so the sort leaves exactly one
  // kSortedOut, in the last slot; one more means the hand held a card twice.
  for (int slot = 1; slot < t.CardsLeft; ++slot)
    assert(t.Hands[s][slot] != kSortedOut && "a hand sorts without a duplicate");
}

int TrickWinnerPosition(const std::array<Card, 5>& trick, int ledGroup) {
  int best = 0;
  // Lower numbers win in both passes: the smallest trump wins, and the scan up from GroupFirstCard
  // returns the first led-group card it finds.
  for (int p = 1; p <= 4; ++p)
    if (IsTrump(trick[p]) && (best == 0 || trick[p] < trick[best])) best = p;
  if (best != 0) return best;
  for (Card c = GroupFirstCard(ledGroup); c <= GroupLastCard(ledGroup); ++c)
    for (int p = 1; p <= 4; ++p)
      if (trick[p] == c) return p;
  return 1;  // unreachable for a real trick: the lead is of the led suit
}

int TrickPoints(const std::array<Card, 5>& trick) {
  int points = 0;
  for (int p = 1; p <= 4; ++p) points += CardPoints(trick[p]);
  return points;
}

Card SmallestLeadingCard(const TableState& t) {
  Card best = t.Hands[1][1];
  for (Seat s = 2; s <= kSeats; ++s)
    if (t.Hands[s][1] < best) best = t.Hands[s][1];
  return best;
}

TrickResult CollectTrickState(TableState& t) {
  TrickResult r;
  t.BestOutstanding = SmallestLeadingCard(t);
  r.WinningPosition = TrickWinnerPosition(t.TrickCards, t.LedGroup);
  r.Winner = SeatAtPosition(t.Leader, r.WinningPosition);
  t.Leader = r.Winner;
  r.Points = TrickPoints(t.TrickCards);
  if (IsTeam13(r.Winner))
    t.DealPoints13 = std::uint8_t(t.DealPoints13 + r.Points);
  else
    t.DealPoints24 = std::uint8_t(t.DealPoints24 + r.Points);
  --t.CardsLeft;
  return r;
}

void PlayInTurn(TableState& t, Card card) {
  const Seat seat = t.CurrentSeat;
  PutCardInTrick(t, card);
  RemovePlayedCard(t, card);
  if (seat == kHumanSeat) {
    // CardsLeft is lowered only for the recount and the sort, so the vacated last slot is left
    // out. It is then restored so that CollectTrickState lowers it once for the whole trick.
    const std::uint8_t cardsLeft = t.CardsLeft;
    t.CardsLeft = std::uint8_t(cardsLeft - 1);
    CountGroups(t, kHumanSeat);
    SortHand(t, kHumanSeat);
    t.CardsLeft = cardsLeft;
  }
  // TrickPosition still reads the seat that just played, so position 4 means the trick is full.
  if (TrickPosition(t) == kSeats) {
    CollectTrickState(t);
    t.CurrentSeat = t.Leader;
  } else {
    t.CurrentSeat = NextSeat(seat);
  }
}

}  // namespace orv
