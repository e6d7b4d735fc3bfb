// How likely the rule-list seats were to play as they did, for one deal of the cards: the
// product, over their cards played (and the cards they gave back in the exchanges), of
// the chance their chooser gives that card. Zero when a seat could not have played a card
// (it does not hold it, or its rule list never picks it there). The inference of the
// hint and of the strong players weighs its deals of the unseen cards by this.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/table_state.h"

namespace orv {

// A set of cards: bit c-1 for card c (as the solver's CardSet).
using HandBits = std::uint32_t;

// What was seen of a deal from the moment its record began: the exchanges with the cards
// the observer knows (0 for a card it does not), and every card played since, in order.
struct PlayHistory {
  struct Exchange {
    Seat Giver = 0;
    Seat Receiver = 0;
    Card Trump = kNoCard;
    Card Returned = kNoCard;
  };
  struct Play {
    Seat PlayedBy = 0;
    Card Played = kNoCard;
  };
  bool FromStart = true;       // the record began before the exchanges
  Seat FirstLeader = 1;        // led the record's first trick
  std::uint8_t Opening13 = 0;  // 1: seat 1 or 3 led the deal's first trick
  int Points13 = 0;            // card points taken before the record began
  int Points24 = 0;
  std::vector<Exchange> Exchanges;
  std::vector<Play> Plays;
};

// Bit s for seat s: the seats whose choices are weighed (those playing by the rule lists
// whose cards the observer does not see).
using SeatMask = std::uint8_t;
constexpr SeatMask SeatBit(Seat s) {
  return SeatMask(1u << s);
}

// The likelihood of the history for the hands the seats held as the record began (after
// the exchanges). A give-back counts when both of its cards are known and it is the
// receiver's, a rule-list seat; its hand then is undone from the exchanges after it.
double HistoryLikelihood(const std::array<HandBits, 5>& startHands, const PlayHistory& history,
                         SeatMask ruleSeats);

// The table state the game holds at this point of a deal, as far as the choosers read
// it: the live hands (the seats that have played to the trick hold one card fewer)
// sorted into their slots, the groups counted, the seat after the trick's last card to
// play with CardsLeft its hand's size.
TableState TableForHands(const std::array<HandBits, 5>& hands, Seat leader,
                         const std::array<Card, 5>& trick, int trickCount, Card bestOutstanding,
                         std::uint8_t opening13, int points13, int points24);

}  // namespace orv
