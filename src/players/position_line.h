// A position for the computer players, written as one line of text, and the table state
// it stands for. This is untrusted input (the tool reads it from the command line and
// from files), so every field is checked and a refused position gets a one-line reason.
//
//   leader=L trick=c1,c2 hands=a,b/c,d/e,f/g,h opening13=0|1 [best=N] [points13=N]
//   [points24=N] [seed=N]
//
// `trick` holds the cards already played to the current trick in order; `hands` the live
// cards of seats 1..4 in any order, the seats that have played holding one card fewer.
#pragma once

#include <string>
#include <string_view>

#include "rules/table_state.h"

namespace orv {

struct Position {
  TableState Table;
  bool Seeded = false;
  unsigned long long Seed = 0;
};

// Fills `out` from a `choose` line and returns true, or returns false with the reason
// in `error`. The table state is the one the game would hold at that moment: hands
// sorted, GroupCount counted, CurrentSeat the seat after the last trick card, CardsLeft
// that seat's hand size.
bool ParsePosition(std::string_view line, Position& out, std::string& error);

// The same for a `give` line: `hand=a,b,c,d,e,f,g,h [seed=N]`, an eight-card hand of
// seat 1 as the deal leaves it.
bool ParseGiveHand(std::string_view line, Position& out, std::string& error);

}  // namespace orv
