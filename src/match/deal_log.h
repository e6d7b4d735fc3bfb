// The record of the deal being played, kept until the next deal: the hands as the first
// trick began, the single-trump exchanges, and every card played. The review replays it
// with all hands open; the hint reads only what the human saw of it (advice/human_view.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/solver_position.h"
#include "players/history_odds.h"
#include "rules/table_state.h"

namespace orv {

struct DealLog {
  struct Exchange {
    Seat Giver = 0;
    Seat Receiver = 0;
    Card Trump = kNoCard;     // the giver's single trump
    Card Returned = kNoCard;  // the plain card given back for it
  };
  struct Play {
    Seat PlayedBy = 0;
    Card Played = kNoCard;
  };

  // False for a deal continued from a saved game: its start is unknown, so there is no
  // review; StartHands then hold the hands as the current trick began (Plays holding
  // that trick's cards) and Gone the cards taken before.
  bool FromStart = false;
  Seat FirstLeader = 1;
  std::uint8_t OpeningTeam13 = 0;
  std::array<CardSet, 5> StartHands{};  // [seat 1..4], after the exchanges
  std::vector<Exchange> Exchanges;
  std::vector<Play> Plays;  // in the order played
  CardSet Gone = 0;         // the cards taken before the record began
  int Points13AtStart = 0;  // the card points the teams had taken then
  int Points24AtStart = 0;
  // The computer seats that play by the rule lists (a strong seat does not): only their
  // plays tell the hint where the unseen cards are likely to lie.
  SeatMask RuleSeats = SeatBit(1) | SeatBit(2) | SeatBit(3);

  // A new deal is on the table (before the exchanges).
  void Begin(const TableState& t);
  void AddExchange(Seat giver, Seat receiver, Card trump, Card returned);
  // The exchanges are done: the hands as they go into the first trick.
  void HandsReady(const TableState& t);
  // A game restored mid-deal: the live hands and the trick so far.
  void BeginRestored(const TableState& t);
  void AddPlay(Seat seat, Card card) { Plays.push_back({seat, card}); }
  // The trick the record begins at: 1, or a later one for a deal continued from a saved game.
  int FirstTrick() const;
};

}  // namespace orv
