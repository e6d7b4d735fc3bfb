/*
 * Tests the card choosers through worked positions: each Scene is built into a TableState by
 * MakeTable, with the trick's cards first and the seat's hand second. Positions whose answer must
 * not depend on chance go through ExpectChoice, which calls ChooseCard twice with the scripted
 * draws answering 0 and then 1. Positions that reach a random step call ChooseLead directly with a
 * scripted list of draws and check the card those draws lead to. The last test checks which trick
 * card is winning and how TrickStanding rates the trick.
 */
#include "players/choosers.h"

#include <gtest/gtest.h>

#include "player_fixtures.h"

namespace orv {
namespace {

using test::MakeTable;
using test::Scene;
using test::ScriptedRandom;

// One worked position for the lead, second, third and fourth seat tests; expected is the single
// card wanted whatever the draws answer.
struct Case {
  const char* what;
  Scene setup;
  Card expected;
};

// Worked positions whose answer does not depend on a draw: every draw answering 0 or
// every draw answering 1 gives the same card, and it is legal.
void ExpectChoice(const Case& c) {
  // Each run builds its table afresh, because ChooseCard takes the state by reference and a second
  // call must not see the first call's changes.
  for (int draw : {0, 1}) {
    TableState t = MakeTable(c.setup);
    ScriptedRandom random({}, draw);
    const Card card = ChooseCard(t, random);
    EXPECT_EQ(card, c.expected) << c.what << " (draws " << draw << ")";
    // Legality is checked on the same table the choice was made from, so a chosen card that breaks
    // the follow rules fails even when it matches the expected one.
    EXPECT_TRUE(IsLegalCard(t, card)) << c.what;
  }
}

// Lead positions have an empty trick; Opening13() and Best(n) change which side the seat is on and
// which card counts as the best one left, and those decide cases such as the ones leading card 1
// or card 2.
TEST(ChooseLead, WorkedPositions) {
  // clang-format off
  const Case kCases[] = {
      {"one card left, a trump on the opening side", Scene::Of({}, {5}).Opening13(), 5},
      {"ace in a suit of three: the lone 24", Scene::Of({}, {2, 7, 15, 19, 20, 24, 31, 32}), 24},
      {"three aces: shortest suit first",
       Scene::Of({}, {5, 15, 16, 21, 25, 26, 27, 30}), 15},
      {"two aces: the shorter suit", Scene::Of({}, {3, 12, 21, 23, 27}), 27},
      {"one ace in a short suit", Scene::Of({}, {3, 12, 21, 23, 30, 31, 32}), 21},
      {"other side leads the best card out", Scene::Of({}, {1, 12, 18, 19, 24, 25}), 1},
      {"opening side leads it with only trumps", Scene::Of({}, {1, 5, 12}).Opening13(), 1},
      {"best card out after card 1 is gone", Scene::Of({}, {2, 12, 18, 19}).Best(2), 2},
  };
  // clang-format on
  for (const auto& c : kCases) ExpectChoice(c);
}

// Each case scripts its draws in order, so the expected card also proves how many draws were taken
// and what each one chose.
TEST(ChooseLead, DrawnSteps) {
  struct DrawCase {
    const char* what;
    Scene setup;
    // Read front to back, one value per draw the lead makes; the other-side cases take four or six
    // values before they reach the random lead.
    std::vector<int> draws;
    Card expected;
  };
  // Two cases share this hand and differ only in the second draw: {0, 0} leads 18 and {0, 1} leads
  // 25, so that draw picks where in the hand the low card is taken from.
  const Scene kLowAndHigh = Scene::Of({}, {1, 12, 18, 19, 24, 25}).Opening13();
  // This hand reaches the random lead: no ace, its lone cards are tens, nothing low.
  const Scene kOnlyTens = Scene::Of({}, {2, 6, 16, 22});
  // clang-format off
  const DrawCase kCases[] = {
      {"singleton order 2, 3, 1", Scene::Of({}, {3, 19, 20, 24, 30}), {0}, 24},
      {"singleton order 3, 1, 2", Scene::Of({}, {3, 19, 20, 24, 30}), {1}, 30},
      {"opening side keeps card 1 back", kLowAndHigh, {0, 0}, 18},
      {"opening side, low card from the end", kLowAndHigh, {0, 1}, 25},
      {"opening side draws past its trumps", Scene(kOnlyTens).Opening13(), {0, 0, 0, 0, 1, 2}, 16},
      {"other side draws past its best card", kOnlyTens, {0, 0, 0, 0, 0, 3}, 22},
      {"other side may lead a trump", kOnlyTens, {0, 0, 0, 1}, 6},
  };
  // clang-format on
  for (const auto& c : kCases) {
    // A fresh table per case, so no case sees the state left by the one before it.
    TableState t = MakeTable(c.setup);
    ScriptedRandom random(c.draws);
    EXPECT_EQ(ChooseLead(t, random), c.expected) << c.what;
    // Any draw made without a reseed before it raises this counter, so the limit of one leaves
    // room for just one such draw.
    EXPECT_LE(random.drawsWithoutReseed, 1) << c.what;  // only the king's draw
  }
}

// Second-seat positions have a one-card trick; Later() marks cases past the first round of the led
// suit, where a void seat trumps differently.
TEST(ChooseSecond, WorkedPositions) {
  // clang-format off
  const Case kCases[] = {
      {"ace led: follow low", Scene::Of({15}, {16, 19}), 19},
      {"king led: take it with the ace", Scene::Of({17}, {15, 20}), 15},
      {"seven led: the nine", Scene::Of({20}, {16, 17, 18}), 18},
      {"trump ace led: a queen beats it", Scene::Of({9}, {2, 12, 14, 20}), 2},
      {"trump king led: the weakest jack", Scene::Of({11}, {6, 12, 13, 30}), 6},
      {"jack led, no cheap jack: the seven", Scene::Of({5}, {3, 13, 14}), 14},
      {"best card led", Scene::Of({2}, {3, 6, 9}).Best(2), 6},
      {"not the best card: a queen beats it", Scene::Of({6}, {3, 9}).Best(1), 3},
      {"no trump on a trump lead: ten from the end", Scene::Of({5}, {16, 22, 27}), 22},
      {"void, first round: the trump ten", Scene::Of({18}, {4, 10, 12, 23}), 10},
      {"void, first round, no high trump: cheapest", Scene::Of({18}, {4, 7, 12, 23}), 12},
      {"void, big card led later: strongest trump",
       Scene::Of({22}, {7, 13, 18}).Later(), 7},
      {"void, small card led later: strongest jack",
       Scene::Of({31}, {6, 8, 13, 18}).Later(), 6},
      {"void, later, only queens: throw low",
       Scene::Of({31}, {1, 2, 18}).Later(), 18},
  };
  // clang-format on
  for (const auto& c : kCases) ExpectChoice(c);
}

// Third-seat positions have a two-card trick whose first card is the partner's lead, so the
// partner's card standing or being beaten changes the answer.
TEST(ChooseThird, WorkedPositions) {
  // clang-format off
  const Case kCases[] = {
      {"partner's ace stands: the ten", Scene::Of({15, 18}, {16, 20}), 16},
      {"partner's ace trumped: low", Scene::Of({15, 14}, {16, 20}), 20},
      {"short suit: the ace", Scene::Of({18, 19}, {15, 16}), 15},
      {"three of the suit, no low card: the king", Scene::Of({18, 19}, {15, 16, 17}), 17},
      {"second threw off: no ace", Scene::Of({18, 27}, {15, 16}), 16},
      {"no trump, partner leads the best: a ten", Scene::Of({1, 5}, {22, 25, 31}), 22},
      {"no trump, not the best: ten from slot 1", Scene::Of({5, 6}, {16, 22, 27}), 16},
      {"partner leads the best: the trump ten", Scene::Of({1, 5}, {3, 10, 12}), 10},
      {"a big card at stake: the queen", Scene::Of({12, 9}, {2, 6, 13}), 2},
      {"beat the second card, no queen yet", Scene::Of({12, 6}, {4, 5, 13, 20, 26, 32}), 5},
      {"beat it with a queen late", Scene::Of({12, 6}, {3, 13, 14}), 3},
      {"too early for the queen", Scene::Of({12, 6}, {3, 13, 14, 20, 32}), 14},
      {"void, partner's ace: give the ten", Scene::Of({21, 24}, {7, 12, 16, 17, 30, 31}), 16},
      {"void, first round: the trump king", Scene::Of({23, 25}, {5, 11, 18, 30}), 11},
      {"void, later, ten at stake: top trump",
       Scene::Of({22, 24}, {6, 8, 19}).Later(), 6},
      {"void, later, small lead: jack beats 14",
       Scene::Of({30, 14}, {5, 7, 20}).Later(), 5},
      {"void, queen over trump ace", Scene::Of({24, 2}, {3, 9}).Later(), 3},
  };
  // clang-format on
  for (const auto& c : kCases) ExpectChoice(c);
}

// Fourth-seat positions have a three-card trick. In the two-card endings LastCards and
// Points24(50) change the answer: the same hand {1, 30} on the trick {16, 18, 19} plays 30 or 1
// depending on those cards.
TEST(ChooseFourth, WorkedPositions) {
  // clang-format off
  const Case kCases[] = {
      {"partner winning trumps: the trump ace", Scene::Of({13, 12, 14}, {9, 11, 20}), 9},
      {"poor trick: cheapest beater", Scene::Of({6, 12, 13}, {3, 5, 14, 20, 22}), 5},
      {"poor trick, four cards: the queen", Scene::Of({6, 12, 13}, {3, 14, 20, 22}), 3},
      {"rich trick: the queen", Scene::Of({9, 12, 13}, {4, 11, 14, 25, 30}), 4},
      {"beat the king with the ace", Scene::Of({17, 18, 19}, {15, 16, 20}), 15},
      {"their ace stands: low", Scene::Of({15, 16, 20}, {17, 18}), 18},
      {"partner's ace: the ten", Scene::Of({19, 15, 20}, {16, 18}), 16},
      {"void, rich: the trump king", Scene::Of({16, 19, 20}, {7, 11, 13, 24}), 11},
      {"void, poor, trumped: the jack", Scene::Of({18, 19, 6}, {5, 12, 13, 24, 25, 31}), 5},
      {"void, partner winning: singleton ace", Scene::Of({18, 15, 19}, {3, 22, 25, 27}), 27},
      {"two cards, partner winning, X the best: Y",
       Scene::Of({20, 15, 19}, {1, 30}).LastCards({12, 21, 27}), 30},
      {"two cards, partner winning, X not the best: X",
       Scene::Of({20, 15, 19}, {2, 30}).LastCards({1, 21, 27}), 2},
      {"two cards, opponents winning: the cheaper card",
       Scene::Of({16, 18, 19}, {24, 28}).LastCards({1, 2, 3}), 24},
      {"two cards, opponents winning, X the best: keep it for the richer last trick",
       Scene::Of({16, 18, 19}, {1, 30}).LastCards({12, 21, 27}).Points24(50), 30},
      {"two cards, X the best, a poor last trick: take this one",
       Scene::Of({16, 18, 19}, {1, 30}).LastCards({12, 20, 26}).Points24(50), 1},
  };
  // clang-format on
  for (const auto& c : kCases) ExpectChoice(c);
}

// Every case uses the same hand {8, 32}, so only the trick decides the winning card and the
// standing.
TEST(ChooseFourth, TrickStanding) {
  struct StandingCase {
    std::vector<Card> trick;
    // Position in the trick, counted from 1 at the lead, of the card now winning: in {18, 19, 6}
    // the trump 6 at position 3 beats the plain cards.
    int winning;
    Standing standing;
  };
  // clang-format off
  const StandingCase kCases[] = {
      {{13, 12, 14}, 2, Standing::kPartnerWinning},
      {{6, 12, 13}, 1, Standing::kOpponentsPoor},
      {{9, 12, 13}, 1, Standing::kOpponentsRich},
      {{18, 19, 6}, 3, Standing::kOpponentsPoor},
      {{19, 15, 20}, 2, Standing::kPartnerWinning},
      {{21, 15, 27}, 1, Standing::kOpponentsRich},  // other plain suits never win
  };
  // clang-format on
  for (const auto& c : kCases) {
    const TableState t = MakeTable(Scene::Of(c.trick, {8, 32}));
    // The trick is streamed by its lead card so that a failing case can be told apart from the
    // others.
    EXPECT_EQ(WinningPosition(t), c.winning) << int(c.trick[0]);
    EXPECT_EQ(TrickStanding(t), c.standing) << int(c.trick[0]);
  }
}

}  // namespace
}  // namespace orv
