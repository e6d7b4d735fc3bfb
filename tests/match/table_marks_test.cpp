// What the table adds around the original's screen, as data on the manual clock: the
// turn mark, the score in numbers, the last trick on demand, a blocked card's reason and
// the exchange's note.
#include "table_test_support.h"

namespace orv::test {
namespace {

class TableMarksTest : public TableTest {};

TEST_F(TableMarksTest, TheTurnMarkIsOnTheSeatThatPlaysNextAndTheScoreFollowsTheMatch) {
  OpenNew(2);
  int checked = 0, scored = 0;
  Ui().OnDealResult = [&](const DealResultMessage&) {
    // With the score cards, the numbers; no one's turn while the result is up.
    EXPECT_EQ(Screen().Penalty13, State().Penalty13);
    EXPECT_EQ(Screen().Penalty24, State().Penalty24);
    EXPECT_EQ(Table().TurnSeat(), 0);
    ++scored;
  };
  for (long long step = 0; step < 200000 && !Table().Closed(); ++step) {
    const Seat turn = Table().TurnSeat();
    const std::size_t before = plays.size();
    if (!match->Step()) break;
    // The card that followed came from the marked seat; the trick being cleared and
    // the deal being dealt again mark no one.
    if (plays.size() > before) {
      EXPECT_EQ(plays[before].seat, turn);
      ++checked;
    }
  }
  EXPECT_TRUE(Table().Closed());
  EXPECT_GT(checked, 100);
  EXPECT_GT(scored, 2);
}

TEST_F(TableMarksTest, TheLastTrickOutlivesTheClearingAndGoesWithTheDeal) {
  OpenNew(1);
  // Before any trick: nothing to show, a notice says so.
  Table().ToggleLastTrick();
  EXPECT_FALSE(Screen().LastTrickShown);
  EXPECT_EQ(Screen().Notice, "T155");
  Table().ClearNotice();
  EXPECT_EQ(Screen().Notice, "");
  while (plays.size() < 4) {
    if (Waiting())
      ClickChosen();
    else
      ASSERT_TRUE(match->Clock().FireNext());
  }
  std::array<Card, 5> bySeat{};
  for (const auto& p : plays) bySeat[p.seat] = p.card;
  ASSERT_TRUE(match->ClearTimer().IsActive());
  ASSERT_TRUE(match->Clock().FireNext());  // the 2 s clearing
  EXPECT_EQ(Screen().TrickArea, (std::array<Card, 5>{}));
  EXPECT_EQ(Screen().LastTrick.Cards, bySeat);
  const Seat taker = Screen().LastTrick.Taker;
  EXPECT_EQ(taker, State().Leader);
  Table().ToggleLastTrick();
  EXPECT_TRUE(Screen().LastTrickShown);
  EXPECT_EQ(Screen().Notice, "T156");
  Table().ClearNotice();  // the taker stays named while the trick is shown
  EXPECT_EQ(Screen().Notice, "T156");
  Table().ToggleLastTrick();
  EXPECT_FALSE(Screen().LastTrickShown);
  // Through to the next deal: the record starts empty again.
  const int dealsBefore = deals;
  while (deals == dealsBefore && match->Step()) {
  }
  EXPECT_EQ(Screen().LastTrick.Taker, 0);
}

TEST_F(TableMarksTest, AMoveThatFallsDueWhileTheLastTrickIsShownWaitsForItToClose) {
  OpenNew(1);
  // Through the first trick to a computer seat's move.
  while (plays.size() < 4 || !match->Timer1().IsActive()) {
    if (Waiting())
      ClickChosen();
    else
      ASSERT_TRUE(match->Clock().FireNext());
  }
  Table().ToggleLastTrick();
  ASSERT_TRUE(Screen().LastTrickShown);
  const std::size_t before = plays.size();
  EXPECT_TRUE(match->Clock().FireNext());  // the move falls due...
  EXPECT_EQ(plays.size(), before);         // ...and waits
  EXPECT_FALSE(match->Timer1().IsActive());
  EXPECT_NE(Table().TurnSeat(), 0);
  Table().ToggleLastTrick();
  EXPECT_TRUE(match->Timer1().IsActive());
  ASSERT_TRUE(match->Clock().FireNext());
  EXPECT_EQ(plays.size(), before + 1);
}

TEST_F(TableMarksTest, ABlockedCardSaysWhichRuleBlocksIt) {
  // The human holds 4, 8, 12, 15, 26, 30, 31, 32: three trumps, a club, a spade, three
  // hearts.
  struct Case {
    const char* name;
    Seat leader;
    std::uint8_t firstLeader;  // whose side opened the deal
    std::vector<Card> trick;
    Card blocked;
    std::string reason;
  };
  const Case kCases[] = {
      {"hearts led, a club", 1, '1', {27, 28, 29}, 15, "T153"},
      {"clubs led, a heart", 1, '1', {16, 17, 19}, 30, "T151"},
      {"spades led, a trump", 1, '1', {21, 22, 24}, 4, "T152"},
      {"a trump led, a plain card", 1, '1', {1, 2, 3}, 26, "T150"},
      {"his side opened the deal, he leads: a trump", 4, '4', {}, 12, "T154"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // His hand and the trick as given; the other seats hold the rest, one card fewer
    // for those that have played to the trick.
    Deal4 hands;
    hands[kHumanSeat] = {4, 8, 12, 15, 26, 30, 31, 32};
    std::set<Card> rest;
    for (Card card = 1; card <= kDeckSize; ++card) rest.insert(card);
    for (Card card : hands[kHumanSeat]) rest.erase(card);
    for (Card card : c.trick) rest.erase(card);
    auto it = rest.begin();
    for (int position = 1; position <= kSeats; ++position) {
      const Seat s = SeatAtPosition(c.leader, position);
      if (s == kHumanSeat) continue;
      const int count = position <= int(c.trick.size()) ? 7 : 8;
      for (int k = 0; k < count; ++k) hands[s].push_back(*it++);
    }
    plays.clear();
    OpenSaved(MakeRecord(hands, c.leader, kHumanSeat, c.trick, char(c.firstLeader)));
    ASSERT_TRUE(Waiting());
    int slot = 1;
    while (State().Hands[kHumanSeat][slot] != c.blocked) ++slot;
    ASSERT_TRUE(Screen().Images[slot].Marked);
    EXPECT_EQ(Table().BlockReason(slot), c.reason);
    Table().ImageClick(slot);
    EXPECT_TRUE(plays.empty());
    Table().ExplainBlocked(slot);
    EXPECT_EQ(Screen().Notice, c.reason);
    // A card he may play has no reason.
    for (int s = 1; s <= State().CardsLeft; ++s) {
      if (!Screen().Images[s].Marked) {
        EXPECT_EQ(Table().BlockReason(s), "");
      }
    }
  }
}

TEST_F(TableMarksTest, TheExchangeNamesTheTrumpReceivedAndWhyATrumpIsRefused) {
  // Seat 2, the partner, holds a single trump (1: the queen of clubs) and passes it.
  const Deal4 deal = {Hand{}, Hand{2, 5, 9, 13, 16, 20, 21, 27},
                      Hand{1, 17, 18, 19, 22, 23, 28, 29}, Hand{3, 6, 10, 14, 24, 25, 26, 30},
                      Hand{4, 7, 8, 11, 12, 15, 31, 32}};
  random.Script.push_back(0);
  for (int d : DealDraws(deal)) random.Script.push_back(d);
  Build();
  Ui().CardChoices = {1, 8};  // a trump first (refused), then a plain card
  Table().FormActivate();
  ASSERT_GE(Ui().CardDialogs.size(), 2u);
  EXPECT_EQ(Ui().CardDialogs[0].Note, "T157");
  EXPECT_EQ(Ui().CardDialogs[1].Note, "T158");
}

}  // namespace
}  // namespace orv::test
