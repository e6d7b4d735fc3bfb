// What the table shows as data: the grouped hand, the row after a play, the score
// cards and the player pictures.
#include "match/table_screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

// Reads the Left of images 1..n in slot order; index 0 is never read, because the hand's slots
// count from 1.
std::vector<int> Lefts(const TableScreen& screen, int n) {
  std::vector<int> lefts;
  for (int k = 1; k <= n; ++k) lefts.push_back(screen.Images[k].Left);
  return lefts;
}

// Each case gives the counts of trumps and of three plain suits. Inside a group, cards step 73
// apart, and with several groups the last card sits at 647. With one group or fewer than three
// cards the row falls back to the base places: eight cards step 89 from 24, and a lone card sits
// at 336.
TEST(TableScreenTest, TheHandIsGroupedBySuit) {
  struct Case {
    int trumps, suit1, suit2, suit3;
    std::vector<int> lefts;
  };
  const Case kCases[] = {
      {2, 2, 2, 2, {24, 97, 250, 323, 412, 485, 574, 647}},
      {3, 2, 2, 1, {24, 97, 170, 323, 396, 485, 558, 647}},
      {7, 1, 0, 0, {24, 97, 170, 243, 316, 389, 462, 647}},
      {0, 3, 3, 2, {104, 177, 250, 339, 412, 485, 574, 647}},
      {8, 0, 0, 0, {24, 113, 202, 291, 380, 469, 558, 647}},  // one group: base places
      {0, 0, 0, 8, {24, 113, 202, 291, 380, 469, 558, 647}},
      {1, 1, 0, 0, {292, 381}},  // two cards: base places
      {0, 0, 0, 1, {336}},
  };
  for (const auto& c : kCases) {
    TableScreen screen;
    screen.LayOutHand(c.trumps, c.suit1, c.suit2, c.suit3);
    EXPECT_EQ(Lefts(screen, int(c.lefts.size())), c.lefts)
        << c.trumps << " " << c.suit1 << " " << c.suit2 << " " << c.suit3;
  }
}

// The base places keep the row centred: the midpoint of the first and last lefts stays near 336,
// the place of a lone card. For example, m=2 gives 292 and 381 (midpoint 336.5), and m=8 gives 24
// and 647 (midpoint 335.5).
TEST(TableScreenTest, BasePlacesCentreTheRow) {
  const int kLeft[] = {0, 336, 292, 247, 202, 158, 113, 69, 24};
  for (int m = 1; m <= 8; ++m) EXPECT_EQ(TableScreen::HandLeft(m), kLeft[m]);
}

// UpdateHumanHand sorts slots 1..n-1 again, hides image n, clears every mark and lays the row out
// by groups. In the first case the played slot 1 was refilled with 20 from slot 8, and sorting
// gives 5,9,15,20,21,27,28.
TEST(TableScreenTest, APlayedCardLeavesTheRowAndTheHandIsSortedAgain) {
  struct Case {
    std::vector<Card> hand;  // slots 1..n, the played slot already refilled
    std::vector<Card> after;
    std::vector<int> lefts;
  };
  const Case kCases[] = {
      // The first card played: the last card moved into slot 1.
      {{20, 5, 9, 15, 21, 27, 28, 20},
       {5, 9, 15, 20, 21, 27, 28},
       {69, 142, 279, 352, 441, 530, 603}},
      // The last card played: nothing moves inside the hand.
      {{5, 9, 15, 20, 21, 27, 28, 28},
       {5, 9, 15, 20, 21, 27, 28},
       {69, 142, 279, 352, 441, 530, 603}},
      // Two cards left, one played: it stands alone in the middle.
      {{30, 30}, {30}, {336}},
  };
  for (const auto& c : kCases) {
    TableScreen screen;
    TableState t;
    const int n = int(c.hand.size());
    t.CardsLeft = std::uint8_t(n);
    for (int k = 1; k <= n; ++k) {
      t.Hands[kHumanSeat][k] = c.hand[k - 1];
      // Every image starts marked, so the test can see the update clear the marks.
      screen.Images[k].Marked = true;
    }
    screen.UpdateHumanHand(t, n);
    // CardsLeft stays n: this call does not count the played card off.
    EXPECT_EQ(t.CardsLeft, n);
    EXPECT_FALSE(screen.Images[n].Visible);
    for (int k = 1; k < n; ++k) {
      EXPECT_EQ(t.Hands[kHumanSeat][k], c.after[k - 1]) << k;
      EXPECT_EQ(screen.Images[k].Picture, c.after[k - 1]) << k;
      EXPECT_FALSE(screen.Images[k].Marked) << k;
    }
    EXPECT_EQ(Lefts(screen, n - 1), c.lefts);
  }
}

// With penalties 0-2 the upper card shows picture 0 and the lower card steps right (17, 49, 77).
// Penalties 3-5 bring in pictures 63/64 and repeat those steps, and 6 or more stop at 120. The 24
// side mirrors the 13 side: each pair of lefts adds to 645 (17+628, 120+525).
TEST(TableScreenTest, ScoreCardsFollowThePenaltyPoints) {
  struct Case {
    int penalty, upper13, lower13Left, upper24, lower24Left;
  };
  const Case kCases[] = {
      {0, 0, 17, 0, 628},   {1, 0, 49, 0, 596},   {2, 0, 77, 0, 568},    {3, 63, 17, 64, 628},
      {4, 63, 49, 64, 596}, {5, 63, 77, 64, 568}, {6, 63, 120, 64, 525}, {7, 63, 120, 64, 525},
  };
  for (const auto& c : kCases) {
    TableScreen screen;
    screen.ShowPenalties(c.penalty, c.penalty);
    EXPECT_EQ(screen.Score13Up.Picture, c.upper13) << c.penalty;
    EXPECT_EQ(screen.Score13Down.Left, c.lower13Left) << c.penalty;
    EXPECT_EQ(screen.Score24Up.Picture, c.upper24) << c.penalty;
    EXPECT_EQ(screen.Score24Down.Left, c.lower24Left) << c.penalty;
    EXPECT_EQ(screen.Score13Down.Picture, 61);
    EXPECT_EQ(screen.Score24Down.Picture, 62);
    EXPECT_EQ(screen.Score13Up.Left, 17);
    EXPECT_EQ(screen.Score24Up.Left, 628);
  }
}

// ShowCard's second argument is the slot. Slots 61 and 62 are the lower score cards and 63 and 64
// the upper ones; lower numbers are hand images.
TEST(TableScreenTest, ShowCardReachesTheHandAndTheScoreCards) {
  TableScreen screen;
  screen.ShowCard(12, 3);
  screen.ShowCard(63, 61);
  screen.ShowCard(64, 62);
  screen.ShowCard(1, 63);
  screen.ShowCard(2, 64);
  screen.ShowCard(5, 11);  // the trick has its own call
  EXPECT_EQ(screen.Images[3].Picture, 12);
  EXPECT_EQ(screen.Score13Up.Picture, 63);
  EXPECT_EQ(screen.Score24Up.Picture, 64);
  EXPECT_EQ(screen.Score13Down.Picture, 1);
  EXPECT_EQ(screen.Score24Down.Picture, 2);
  screen.ShowTrickCard(3, 7);
  EXPECT_EQ(screen.TrickArea[3], 7);
  screen.ClearTrickArea();
  EXPECT_EQ(screen.TrickArea[3], kNoCard);
}

// Over 300 seeded draws, each new variant is 1..3 and differs from the one before, and the player
// number stays as given. The nonzero product shows that all three variants turned up.
TEST(TableScreenTest, APlayerPictureNeverRepeatsItsVariant) {
  auto random = MakeSeededRandom(5);
  TableScreen screen;
  std::array<int, 4> seen{};
  for (int i = 0; i < 300; ++i) {
    const int before = screen.Players[2].Variant;
    screen.ShowPlayerPicture(2, 24, *random);
    const int now = screen.Players[2].Variant;
    ASSERT_NE(now, before);
    ASSERT_GE(now, 1);
    ASSERT_LE(now, 3);
    ++seen[now];
    EXPECT_EQ(screen.Players[2].Player, 24);
  }
  EXPECT_GT(seen[1] * seen[2] * seen[3], 0);
}

}  // namespace
}  // namespace orv
