#include "rules/trick.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(Trick, WinnerOfAFullTrick) {
  struct Case {
    std::array<Card, 5> trick;
    int winningPosition;
    int points;
  };
  const Case kCases[] = {
      {{0, 15, 16, 14, 21}, 3, 32},  // one trump wins
      {{0, 20, 19, 21, 15}, 4, 22},  // the led suit's ace, played last
      {{0, 21, 15, 27, 16}, 1, 43},  // no other card of the led suit: the lead holds
      {{0, 5, 9, 2, 30}, 3, 16},     // the queen beats the jack and the trump ace
      {{0, 9, 10, 11, 12}, 1, 25},  {{0, 12, 13, 14, 18}, 1, 0},
  };
  for (const auto& c : kCases) {
    const int ledGroup = CardGroup(c.trick[1]);
    EXPECT_EQ(TrickWinnerPosition(c.trick, ledGroup), c.winningPosition) << int(c.trick[1]);
    EXPECT_EQ(TrickPoints(c.trick), c.points) << int(c.trick[1]);
  }
}

TEST(Trick, PositionsAndSeats) {
  EXPECT_EQ(SeatAtPosition(3, 3), 1);
  EXPECT_EQ(SeatAtPosition(4, 2), 1);
  TableState t;
  t.Leader = 3;
  t.CurrentSeat = 2;
  EXPECT_EQ(TrickPosition(t), 4);
  t.CurrentSeat = 3;
  EXPECT_EQ(TrickPosition(t), 1);
}

TEST(Trick, OpeningSideMayNotLeadATrumpWhileItHoldsAPlainCard) {
  TableState t;
  t.CardsLeft = 3;
  t.OpeningTeam13 = 0;
  t.Hands[2] = {0, 3, 9, 22};
  EXPECT_FALSE(IsLegalCard(t, 2, 1, 3));
  EXPECT_FALSE(IsLegalCard(t, 2, 1, 9));
  EXPECT_TRUE(IsLegalCard(t, 2, 1, 22));
  t.Hands[2] = {0, 3, 9, 12};
  EXPECT_TRUE(IsLegalCard(t, 2, 1, 3));
  // The other side leads what it likes.
  t.Hands[1] = {0, 3, 9, 22};
  EXPECT_TRUE(IsLegalCard(t, 1, 1, 3));
  // A card the seat does not hold is never legal.
  EXPECT_FALSE(IsLegalCard(t, 1, 1, 4));
}

TEST(Trick, FollowingSuit) {
  TableState t;
  t.CardsLeft = 3;
  t.LedGroup = 2;
  t.Hands[3] = {0, 5, 18, 24};
  EXPECT_TRUE(IsLegalCard(t, 3, 2, 24));
  EXPECT_FALSE(IsLegalCard(t, 3, 2, 5));
  EXPECT_FALSE(IsLegalCard(t, 3, 2, 18));
  // Void in the led suit: any card, a plain card of another suit included.
  t.Hands[3] = {0, 5, 18, 30};
  EXPECT_TRUE(IsLegalCard(t, 3, 2, 18));
  EXPECT_TRUE(IsLegalCard(t, 3, 2, 5));
  // A trump lead is answered by queens and jacks too.
  t.LedGroup = 0;
  EXPECT_TRUE(IsLegalCard(t, 3, 3, 5));
  EXPECT_FALSE(IsLegalCard(t, 3, 3, 30));
}

TEST(Trick, RemovePlayedCardLeavesTheRestSorted) {
  TableState t;
  t.CardsLeft = 4;
  t.CurrentSeat = 1;
  t.Hands[1] = {0, 3, 9, 18, 30};
  CountGroups(t, 1);
  RemovePlayedCard(t, 9);
  EXPECT_EQ(t.Hands[1][1], 3);
  EXPECT_EQ(t.Hands[1][2], 18);
  EXPECT_EQ(t.Hands[1][3], 30);
  EXPECT_EQ(t.Hands[1][4], 33);
  EXPECT_EQ(t.GroupCount[0][1], 1);
  // The last card itself stays in the last slot until the trick is collected.
  t.Hands[1] = {0, 3, 9, 18, 30};
  RemovePlayedCard(t, 30);
  EXPECT_EQ(t.Hands[1][4], 30);
}

// A hand that held a card twice is a fault upstream: the Debug build stops there, the
// Release build plays on with what the sort leaves.
TEST(TrickDeathTest, AHandHoldingACardTwiceStopsTheDebugBuild) {
  TableState t;
  t.CardsLeft = 4;
  t.CurrentSeat = 1;
  t.Hands[1] = {0, 3, 18, 18, 30};
  CountGroups(t, 1);
  EXPECT_DEBUG_DEATH(RemovePlayedCard(t, 3), "without a duplicate");
}

TEST(Trick, CollectCreditsTheWinnersTeamAndHandsOverTheLead) {
  TableState t;
  t.CardsLeft = 2;
  t.Leader = 4;
  t.TrickCards = {0, 20, 15, 21, 19};  // seat 4 leads, seat 1 wins with the ace
  t.LedGroup = 1;
  t.Hands[1][1] = 7;
  t.Hands[2][1] = 2;
  t.Hands[3][1] = 30;
  t.Hands[4][1] = 12;
  const TrickResult r = CollectTrickState(t);
  EXPECT_EQ(r.Winner, 1);
  EXPECT_EQ(t.Leader, 1);
  EXPECT_EQ(t.DealPoints13, 22);
  EXPECT_EQ(t.DealPoints24, 0);
  EXPECT_EQ(t.CardsLeft, 1);
  EXPECT_EQ(t.BestOutstanding, 2);
}

}  // namespace
}  // namespace orv
