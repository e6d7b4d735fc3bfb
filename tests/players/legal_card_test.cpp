// The legal-card rule's table run against the rules themselves (the table's marks and
// blocked reasons, the forced card of the auto game, the lead's half the choosers ask,
// what a play shows of a hand) and against the computer players' choices.
#include <gtest/gtest.h>

#include <algorithm>

#include "players/choosers.h"
#include "players/position_line.h"
#include "rules/trick.h"
#include "support/legal_card_cases.h"

namespace orv {
namespace {

TableState TableOf(const test::LegalCardCase& c) {
  Position p;
  std::string error;
  EXPECT_TRUE(ParsePosition(c.position, p, error)) << c.why << ": " << error;
  return p.Table;
}

std::vector<Card> HandOf(const TableState& t) {
  std::vector<Card> hand(t.Hands[t.CurrentSeat].begin() + 1,
                         t.Hands[t.CurrentSeat].begin() + 1 + t.CardsLeft);
  std::sort(hand.begin(), hand.end());
  return hand;
}

TEST(LegalCards, TheRulesAnswerTheTable) {
  for (const auto& c : test::LegalCardCases()) {
    SCOPED_TRACE(c.why);
    const TableState t = TableOf(c);
    const Seat seat = t.CurrentSeat;
    const int position = TrickPosition(t);
    std::vector<Card> legal;
    for (const Card card : HandOf(t)) {
      const CardBlock why = WhyNotLegal(t, seat, position, card);
      EXPECT_EQ(IsLegalCard(t, card), why == CardBlock::None) << int(card);
      if (why == CardBlock::None) {
        legal.push_back(card);
        EXPECT_EQ(c.blocked.count(card), 0u) << int(card);
      } else {
        EXPECT_EQ(c.blocked.count(card) ? c.blocked.at(card) : CardBlock::None, why) << int(card);
      }
    }
    EXPECT_EQ(legal, c.legal);
    EXPECT_EQ(WhyNotLegal(t, seat, position, 32 - (seat == 1)), CardBlock::NotHeld);
    // The auto game plays a card by itself when only one may be played.
    EXPECT_EQ(CountLegalCards(t, seat, position), int(c.legal.size()));
    // The lead's half, as the choosers ask it.
    if (position == 1) {
      const bool trumpBlocked = std::any_of(c.blocked.begin(), c.blocked.end(), [](auto& b) {
        return b.second == CardBlock::NoTrumpLead;
      });
      EXPECT_EQ(MayLeadTrump(t, seat), !trumpBlocked);
    }
  }
}

// What a legal play shows (the human's view of the others' voids, the hint's deals) is
// never more than the rule says: the rest of the hand really lacks those groups.
TEST(LegalCards, WhatAPlayShowsOfTheHandIsTrue) {
  for (const auto& c : test::LegalCardCases()) {
    SCOPED_TRACE(c.why);
    const TableState t = TableOf(c);
    const int position = TrickPosition(t);
    for (const Card card : c.legal) {
      const int led = position == 1 ? CardGroup(card) : t.LedGroup;
      const std::uint8_t gone =
          GroupsShownGone(card, position, led, OnOpeningSide(t, t.CurrentSeat));
      for (const Card rest : HandOf(t)) {
        if (rest != card) {
          EXPECT_EQ(gone & (1u << CardGroup(rest)), 0u) << int(card) << int(rest);
        }
      }
    }
  }
}

TEST(LegalCards, TheComputerPlayersChooseALegalCard) {
  for (const auto& c : test::LegalCardCases()) {
    SCOPED_TRACE(c.why);
    for (unsigned long long seed = 1; seed <= 20; ++seed) {
      TableState t = TableOf(c);
      const auto random = MakeSeededRandom(seed);
      const Card chosen = ChooseCard(t, *random);
      EXPECT_NE(std::find(c.legal.begin(), c.legal.end(), chosen), c.legal.end()) << int(chosen);
    }
  }
}

}  // namespace
}  // namespace orv
