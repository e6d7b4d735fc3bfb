// The computer players: one chooser per trick position, and the card given away in the
// single-trump exchange. Each reads the table state for CurrentSeat, changes nothing
// but WorkHand (left holding CurrentSeat's hand), and returns a legal card of the seat's
// live slots. They are rule lists: the first step that yields a card decides, and a few
// steps draw at random, reseeding before each draw.
#pragma once

#include "rules/ports.h"
#include "rules/table_state.h"

namespace orv {

Card ChooseLead(TableState& t, Random& random);
Card ChooseSecond(TableState& t, Random& random);
Card ChooseThird(TableState& t, Random& random);
Card ChooseFourth(TableState& t, Random& random);

// The chooser for CurrentSeat's TrickPosition.
Card ChooseCard(TableState& t, Random& random);

// CurrentSeat's only possible card (one card left, or one card of the led group), or 0.
Card ForcedCard(TableState& t);

// The card `seat` gives back in the exchange; with `fallback` a random plain card when
// no rule picks one (the seat must then hold a plain card), without it 0.
Card CardToGive(TableState& t, Seat seat, bool fallback, Random& random);

// The lone-card step of the lead: a singleton king, nine, eight or seven, or 0.
// Expects WorkHand loaded for CurrentSeat.
Card SingletonLead(const TableState& t, Random& random);

// How the first three cards of a trick stand for the seat playing fourth.
enum class Standing { kPartnerWinning, kOpponentsRich, kOpponentsPoor };

// The position 1..3 whose card is winning the trick so far.
int WinningPosition(const TableState& t);
Standing TrickStanding(const TableState& t);

// The two-card ending of the fourth seat. Expects WorkHand loaded for CurrentSeat.
Card LastTwoCards(const TableState& t);

}  // namespace orv
