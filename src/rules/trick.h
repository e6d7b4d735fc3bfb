// The trick rules on the table state: who plays at which position, which cards are
// legal, and how a finished trick is decided. What a played card shows on the screen and
// the timers belong to the match flow, which calls these.
#pragma once

#include "rules/table_state.h"

namespace orv {

// Position 1..4 at which CurrentSeat plays in the current trick.
int TrickPosition(const TableState& t);

// The seat that plays at a position of a trick led by `leader`.
Seat SeatAtPosition(Seat leader, int position);

// Why a card may not be played, or None when it may.
enum class CardBlock {
  None,
  NotHeld,      // the seat does not hold it
  MustFollow,   // following: the seat holds a card of LedGroup and this is not one
  NoTrumpLead,  // leading: the side that opened the deal leads a trump holding a plain card
};

// The one legal-card rule, for the seat to play at `position` of the current trick:
// leading, the side that opened the deal may not lead a trump while it holds a plain
// card; following, a card of LedGroup must be played when the seat holds one.
CardBlock WhyNotLegal(const TableState& t, Seat seat, int position, Card card);

// True when the seat belongs to the side that opened the deal (led its first trick):
// openingTeam13 is 1 when seat 1 or 3 did.
bool OnOpeningSide(Seat seat, int openingTeam13);
bool OnOpeningSide(const TableState& t, Seat seat);

// Whether the seat may lead a trump: not on the opening side while it holds a plain card.
// The lead's half of the rule, for WhyNotLegal and for the choosers that look for a lead.
bool MayLeadTrump(const TableState& t, Seat seat);

// WhyNotLegal(...) == CardBlock::None.
bool IsLegalCard(const TableState& t, Seat seat, int position, Card card);

// How many of the seat's live cards it may play at `position`.
int CountLegalCards(const TableState& t, Seat seat, int position);

// The groups (bit g for group g) a seat is seen not to hold once it has played `card`
// legally at `position` of a trick led in `ledGroup`: the rule read backwards. Following
// with another group shows the led group gone; the opening side leading a trump shows
// its plain groups gone.
std::uint8_t GroupsShownGone(Card card, int position, int ledGroup, bool openingSide);

// The same for CurrentSeat at TrickPosition.
bool IsLegalCard(const TableState& t, Card card);

// Stores the card at TrickPosition and, at position 1, sets LedGroup.
void PutCardInTrick(TableState& t, Card card);

// Takes a played card out of CurrentSeat's hand: the last live card moves into its slot;
// for a computer seat its GroupCount drops and the hand is re-sorted (which leaves 33 or
// the played card in the last live slot until CardsLeft goes down). The human's hand is
// recounted and re-sorted by the caller.
void RemovePlayedCard(TableState& t, Card card);

// Winning position 1..4 of a full trick: the smallest trump if any trump was played,
// otherwise the strongest card of the led suit.
int TrickWinnerPosition(const std::array<Card, 5>& trick, int ledGroup);

// Sum of the card points of positions 1..4.
int TrickPoints(const std::array<Card, 5>& trick);

struct TrickResult {
  Seat Winner = 0;
  int WinningPosition = 0;
  int Points = 0;
};

// The state side of collecting a full trick: BestOutstanding from the hands' slot-1
// cards, the winner becomes Leader, the points go to the winner's team, CardsLeft
// drops by one.
TrickResult CollectTrickState(TableState& t);

// CurrentSeat plays `card` with no screen: into the trick, out of the hand (the human's
// hand recounted and re-sorted, as his click does), then on to the next seat, or the
// trick collected and its taker to lead. What the selfplay and the tests play through.
void PlayInTurn(TableState& t, Card card);

// The smallest of the four hands' slot-1 cards.
Card SmallestLeadingCard(const TableState& t);

}  // namespace orv
