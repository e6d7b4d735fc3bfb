// The computer players: one chooser per trick position, and the card given away in the
// single-trump exchange. Each reads the table state for CurrentSeat, changes nothing
// but WorkHand, and returns a legal card of the seat's live slots.
#pragma once

#include "engine/ports.h"
#include "engine/table_state.h"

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
// no rule picks one.
Card CardToGive(TableState& t, Seat seat, bool fallback, Random& random);

}  // namespace orv
