// The table state of one match in progress: plain bytes, copied freely.
// Seats, hand slots and trick positions count from 1; index 0 of each array is unused.
#pragma once

#include <array>
#include <cstdint>

#include "rules/cards.h"

namespace orv {

struct TableState {
  std::uint8_t LedGroup = 0;         // group of the current trick's first card
  std::array<Card, 5> TrickCards{};  // positions 1..4 in order of play
  Card BestOutstanding = 1;          // lowest card not yet taken in a completed trick
  Seat Leader = 1;                   // seat leading the current trick
  Seat CurrentSeat = 1;              // seat whose turn it is
  std::uint8_t InputLocked = 1;      // 0 only while the game waits for the human's card
  std::uint8_t OpeningTeam13 = 0;    // 1: seat 1 or 3 led the deal's first trick
  std::uint8_t CardsLeft = 0;        // cards in every hand, tricks still to play
  std::uint8_t DealPoints13 = 0;
  std::uint8_t DealPoints24 = 0;
  std::uint8_t Penalty13 = 0;
  std::uint8_t Penalty24 = 0;
  std::array<std::array<Card, 9>, 5> Hands{};  // [seat 1..4][slot 1..8], live slots sorted
  std::array<Card, 9> WorkHand{};              // [slot 1..8] scratch copy of one hand
  std::array<std::array<std::uint8_t, 5>, 4> GroupCount{};  // [group 0..3][seat 1..4]
  std::uint8_t QuitRequested = 0;
  std::uint8_t CloseGuard = 0;
  std::uint8_t Paused = 0;
  std::uint8_t PictureChange = 0;
  std::uint8_t AutoGame = 0;
};

// Copies slots 1..CardsLeft of the seat's hand into WorkHand.
void LoadWorkHand(TableState& t, Seat seat);

// Sorts the seat's live slots ascending by selection: slot k gets the smallest card above
// the one written into slot k-1. A card held twice is written once, and the last slot
// then gets kSortedOut (33); RemovePlayedCard relies on that.
void SortHand(TableState& t, Seat seat);

// Recounts the seat's GroupCount entries from its live slots (0 and 33 count for none).
void CountGroups(TableState& t, Seat seat);

// True when the card is in one of the seat's live slots.
bool HandHolds(const TableState& t, Seat seat, Card card);

}  // namespace orv
