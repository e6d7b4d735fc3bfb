// The saved-game record: one 101-character line that holds a deal in progress, written
// when the human leaves the table with Esc and read back when he continues.
//
// Layout (positions from 1; a "cell" is two characters, a number's digits left-aligned
// and padded with a space; a "field" is three such characters; a "digit" is one):
//   1-64    cells   Hands of seats 1, 2, 3, 4, slots 1..8 each (stale slots included)
//   65, 66  digits  Penalty13, Penalty24
//   67-72   fields  DealPoints13, DealPoints24
//   73-75   digits  CardsLeft, CurrentSeat, Leader
//   76      char    FirstLeader, as status panel 0 shows it
//   77-82   cells   SeatPlayers of seats 1, 2, 3
//   83-88   cells   trick positions 1, 2, 3 (0 for a position not yet played)
//   89-100  digits  GroupCount of groups 0..3, each for seats 1, 2, 3
//   101     digit   the number of cards the human holds now
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "rules/cards.h"

namespace orv {

constexpr std::size_t kGameRecordLength = 101;

struct GameRecord {
  std::array<std::array<Card, 9>, 5> Hands{};  // [seat 1..4][slot 1..8]
  int Penalty13 = 0;
  int Penalty24 = 0;
  int DealPoints13 = 0;
  int DealPoints24 = 0;
  int CardsLeft = 0;
  Seat CurrentSeat = 0;
  Seat Leader = 0;
  char FirstLeader = '0';
  std::array<int, 4> SeatPlayers{};                // [seat 1..3]
  std::array<Card, 4> Trick{};                     // [position 1..3], 0: not played
  std::array<std::array<int, 4>, 4> GroupCount{};  // [group 0..3][seat 1..3]
  int HumanCards = 0;
};

// The record's text. Values are written as the layout says; a value too wide for its
// cell keeps its first digits, which a record of a real game never needs.
std::string EncodeGameRecord(const GameRecord& record);

// The record in `text`, or nothing when it is not a record of a deal in progress.
std::optional<GameRecord> DecodeGameRecord(std::string_view text);

}  // namespace orv
