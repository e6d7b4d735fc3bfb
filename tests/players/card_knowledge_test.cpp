#include "players/card_knowledge.h"

#include <gtest/gtest.h>

#include "player_fixtures.h"
#include "players/choosers.h"

namespace orv {
namespace {

using test::MakeTable;
using test::Scene;
using test::ScriptedRandom;

TEST(CardKnowledge, ForcedCard) {
  struct Case {
    const char* what;
    std::vector<Card> trick, hand;
    Card expected;
  };
  // clang-format off
  const Case kCases[] = {
      {"one card left, whatever is led", {5}, {20}, 20},
      {"two trumps on a trump lead", {5}, {3, 12, 20}, 0},
      {"the only card of the led plain suit", {24}, {5, 21, 30}, 21},
      {"the only trump on a trump lead", {5}, {12, 21, 30}, 12},
      {"no card of the led group", {24}, {5, 16, 30}, 0},
  };
  // clang-format on
  for (const auto& c : kCases) {
    TableState t = MakeTable(Scene::Of(c.trick, c.hand));
    EXPECT_EQ(ForcedCard(t), c.expected) << c.what;
  }
}

TEST(CardKnowledge, FirstRoundOfLedCountsTheSecondCardOnlyWhenItFollows) {
  struct Case {
    std::vector<Card> trick;
    int othersHold;  // cards of the led suit in the other hands
    bool expected;
  };
  // clang-format off
  const Case kCases[] = {
      {{22}, 3, true},       // lead + own 2 + 3 others
      {{22}, 2, false},
      {{22, 5}, 3, true},    // the second seat trumped: only the lead counts
      {{22, 5}, 2, false},
      {{22, 24}, 2, true},   // the second seat followed: both count
      {{22, 24}, 3, false},
      {{5, 22}, 6, false},   // never on a trump lead
  };
  // clang-format on
  for (const auto& c : kCases) {
    TableState t = MakeTable(Scene::Of(c.trick, {21, 23, 30}));
    t.GroupCount[t.LedGroup][NextSeat(t.CurrentSeat)] = std::uint8_t(c.othersHold);
    EXPECT_EQ(FirstRoundOfLed(t), c.expected) << int(c.trick.back()) << " " << c.othersHold;
  }
}

TEST(CardKnowledge, CardInRange) {
  struct Case {
    Card upper, lower;
    bool weakest;
    Card expected;
  };
  // clang-format off
  const Case kCases[] = {
      {9, 4, kStrongest, 6}, {15, 4, kWeakest, 12}, {15, 11, kStrongest, 12},
      {10, 0, kWeakest, 8},  {1, 0, kWeakest, 0},   {15, 0, kStrongest, 3},
  };
  // clang-format on
  TableState t = MakeTable(Scene::Of({}, {3, 6, 8, 9, 12, 20}));
  for (const auto& c : kCases)
    EXPECT_EQ(CardInRange(t, c.upper, c.lower, c.weakest), c.expected)
        << int(c.upper) << " " << int(c.lower) << " " << c.weakest;
  // The trump ace and ten are never candidates, whatever the range.
  t = MakeTable(Scene::Of({}, {9, 10}));
  for (int upper = 1; upper <= 33; ++upper)
    for (int lower = 0; lower < upper; ++lower)
      for (bool weakest : {kWeakest, kStrongest})
        EXPECT_EQ(CardInRange(t, Card(upper), Card(lower), weakest), kNoCard);
}

TEST(CardKnowledge, PickLowCard) {
  struct Case {
    const char* what;
    std::vector<Card> hand;
    int mode;
    std::vector<int> draws;
    Card expected;
    int draws_made;
  };
  // clang-format off
  const Case kCases[] = {
      {"nine before seven", {17, 18, 20, 27}, 1, {}, 18, 0},
      {"king before ten", {16, 17, 30}, 1, {}, 17, 0},
      {"ten when nothing else", {15, 16, 30}, 1, {}, 16, 0},
      {"low singleton of suit 2, no draw", {3, 18, 19, 25, 30, 31}, 0, {}, 25, 0},
      {"low singleton of suit 3 before suit 1", {3, 20, 22, 23, 30}, 0, {}, 30, 0},
      {"first low card from slot 1", {17, 19, 29, 32}, 0, {0}, 19, 1},
      {"first low card from the last slot", {17, 19, 29, 32}, 0, {1}, 32, 1},
      {"no low card: first king from slot 1", {3, 17, 16, 23, 29}, 0, {1, 0}, 17, 2},
      {"no low card: first king from the last slot", {3, 17, 16, 23, 29}, 0, {0, 1}, 29, 2},
      {"only aces and tens", {2, 15, 16, 22}, 0, {0, 0}, 0, 2},
  };
  // clang-format on
  for (const auto& c : kCases) {
    TableState t = MakeTable(Scene::Of({}, c.hand));
    ScriptedRandom random(c.draws);
    EXPECT_EQ(PickLowCard(t, c.mode, random), c.expected) << c.what;
    EXPECT_EQ(random.draws, c.draws_made) << c.what;
    // The king's draw follows the low card's without reseeding.
    EXPECT_EQ(random.drawsWithoutReseed, c.draws_made == 2 ? 1 : 0) << c.what;
  }
}

TEST(CardKnowledge, PickPointCard) {
  struct Case {
    std::vector<Card> hand;
    int mode;
    Card expected;
  };
  // clang-format off
  const Case kCases[] = {
      {{18, 19, 20}, 1, 20},          // suit 1: the seven first
      {{24, 25, 26}, 2, 24},          // suits 2 and 3: the nine first
      {{28, 31}, 3, 28},
      {{16, 17, 30}, 1, 16},
      {{3, 22, 25, 27}, 0, 27},       // no singleton ten: the singleton ace
      {{16, 22, 23}, 0, 16},          // singleton ten of suit 1
      {{16, 28}, 0, 28},              // singleton tens: suit 3 before suit 1
      {{15, 27}, 0, 15},              // singleton aces: suit 1 before suit 3
      {{15, 17, 21, 23}, 0, 15},      // first plain ace
      {{16, 17, 22, 23}, 0, 22},      // first plain ten from the last slot
      {{9, 10, 18, 19}, 0, 9},
      {{11, 17, 18, 19}, 0, 17},      // kings from the last slot
      {{12, 18, 19}, 0, 0},
  };
  // clang-format on
  for (const auto& c : kCases) {
    TableState t = MakeTable(Scene::Of({}, c.hand));
    EXPECT_EQ(PickPointCard(t, c.mode), c.expected) << int(c.hand[0]) << " mode " << c.mode;
  }
}

TEST(CardKnowledge, CardToGive) {
  struct Case {
    const char* what;
    std::vector<Card> hand;
    bool fallback;
    std::vector<int> draws;
    Card expected;
  };
  // clang-format off
  const Case kCases[] = {
      {"singleton ten", {3, 7, 12, 16, 17, 22, 29, 31}, true, {}, 22},
      {"no singleton: first ten from the last slot", {3, 7, 12, 16, 17, 20, 29, 31}, true, {}, 16},
      {"seven trumps and one plain card", {1, 2, 3, 5, 9, 11, 12, 30}, true, {1}, 30},
      {"draw 0: suits 1, 3, 2", {3, 7, 12, 13, 17, 24, 25, 30}, true, {0}, 17},
      {"draw 1: suits 2, 3, 1", {3, 7, 12, 13, 17, 24, 25, 30}, true, {1}, 30},
      {"plain ace", {1, 2, 5, 12, 15, 19, 25, 26}, true, {0}, 15},
      {"fallback, weakest slot", {1, 2, 5, 12, 18, 19, 25, 26}, true, {0, 0}, 26},
      {"fallback, first plain slot", {1, 2, 5, 12, 18, 19, 25, 26}, true, {0, 3}, 18},
      {"no fallback", {1, 2, 5, 12, 18, 19, 25, 26}, false, {0, 3}, 0},
  };
  // clang-format on
  for (const auto& c : kCases) {
    TableState t = MakeTable(Scene::Of({}, c.hand).AtSeat(2));
    t.CurrentSeat = 3;  // the exchange asks for a seat that is not to play
    ScriptedRandom random(c.draws);
    EXPECT_EQ(CardToGive(t, 2, c.fallback, random), c.expected) << c.what;
    EXPECT_EQ(random.drawsWithoutReseed, 0) << c.what;
  }
}

}  // namespace
}  // namespace orv
