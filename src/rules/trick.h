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

// WhyNotLegal(...) == CardBlock::None.
bool IsLegalCard(const TableState& t, Seat seat, int position, Card card);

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
  Seat winner = 0;
  int winningPosition = 0;
  int points = 0;
};

// The state side of collecting a full trick: BestOutstanding from the hands' slot-1
// cards, the winner becomes Leader, the points go to the winner's team, CardsLeft
// drops by one.
TrickResult CollectTrickState(TableState& t);

// The smallest of the four hands' slot-1 cards.
Card SmallestLeadingCard(const TableState& t);

}  // namespace orv
