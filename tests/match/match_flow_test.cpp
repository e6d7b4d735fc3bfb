// Whose turn it is, tick by tick: the move timer, the wait for the human, auto game,
// the clearing of a trick, the keys and the close query.
#include <cmath>

#include "table_test_support.h"

namespace orv::test {
namespace {

class MatchFlowTest : public TableTest {
 protected:
  // Runs events until the first trick is collected; a 0 in the result marks the moment
  // the game waited for the human (his click follows).
  std::vector<int> PlayFirstTrick() {
    // order records seats in order of play, and seen counts the plays already copied into it, so
    // each play is added once.
    std::vector<int> order;
    std::size_t seen = 0;
    // The loop ends after four plays. If the human is not awaited and no timer is due, it breaks
    // instead of spinning.
    while (plays.size() < 4) {
      if (Waiting()) {
        // While the human is awaited, no computer move may be pending.
        EXPECT_FALSE(match->Timer1().IsActive());
        order.push_back(0);
        ClickChosen();
      } else if (!match->Clock().FireNext()) {
        break;
      }
      // This copies the plays made since the last pass. The human's click adds his card after the
      // 0, so the 0 always comes first.
      for (; seen < plays.size(); ++seen) order.push_back(plays[seen].seat);
    }
    return order;
  }
};

TEST_F(MatchFlowTest, EveryLeaderGivesTheTurnsInSeatOrderAndWaitsOnlyForTheHuman) {
  struct Case {
    Seat leader;
    std::vector<int> order;  // seats in order of play, 0 where the game waits for a click
  };
  // The human sits at seat 4, so the 0 always comes directly before 4. With leader 2, seats 2 and
  // 3 play, the game waits, the human plays, then seat 1.
  const Case kCases[] = {
      {1, {1, 2, 3, 0, 4}},
      {2, {2, 3, 0, 4, 1}},
      {3, {3, 0, 4, 1, 2}},
      {4, {0, 4, 1, 2, 3}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(int(c.leader));
    plays.clear();
    random.Script.clear();
    OpenNew(c.leader);
    EXPECT_EQ(State().Leader, c.leader);
    EXPECT_EQ(PlayFirstTrick(), c.order);
    // The fourth card collected the trick; nothing waits for the human now.
    EXPECT_TRUE(match->ClearTimer().IsActive());
    EXPECT_FALSE(match->Timer1().IsActive());
    // Input stays locked during the clearing, and CardsLeft has dropped from 8 to 7 now that the
    // trick is complete.
    EXPECT_EQ(State().InputLocked, 1);
    EXPECT_EQ(State().CardsLeft, 7);
  }
}

TEST_F(MatchFlowTest, ComputerMovesFollowTheMoveDelayAndTheClearingTakesTwoSeconds) {
  // 0.11 seconds becomes a 110 ms move timer. The clearing timer stays at 2000 whatever the delay,
  // and the new-game timer uses the same 110.
  setup.Settings.MoveDelay = 0.11f;
  OpenNew(1);
  EXPECT_EQ(match->Timer1().Interval(), 110);
  EXPECT_EQ(match->ClearTimer().Interval(), 2000);
  EXPECT_EQ(match->NewGameTimer().Interval(), 110);
  // With leader 1, seats 1, 2 and 3 play on three ticks at 110, 220 and 330 ms; then seat 4, the
  // human, is awaited.
  match->Clock().Advance(330);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(plays[0].time, 110);
  EXPECT_EQ(plays[1].time, 220);
  EXPECT_EQ(plays[2].time, 330);
  ASSERT_TRUE(Waiting());
  EXPECT_TRUE(Ui().PointerVisible);
  ClickChosen();  // the fourth card collects the trick at once
  // The pointer shows only while the human is awaited.
  EXPECT_FALSE(Ui().PointerVisible);
  EXPECT_NE(Screen().TrickArea[4], kNoCard);
  // 1999 ms after the fourth card, the trick is still shown. One more millisecond reaches the 2000
  // ms clearing, which empties all four places.
  match->Clock().Advance(1999);
  EXPECT_NE(Screen().TrickArea[1], kNoCard);
  match->Clock().Advance(1);
  for (Seat s = 1; s <= 4; ++s) EXPECT_EQ(Screen().TrickArea[s], kNoCard);
  // After the clearing, the new trick's leader is the seat to play.
  EXPECT_EQ(State().CurrentSeat, State().Leader);
  // The status panel names that leader through Strings, which is indexed from 0, hence Leader - 1.
  EXPECT_EQ(Screen().StatusPanels[1], "T32 " + Table().Strings()[State().Leader - 1]);
}

TEST_F(MatchFlowTest, MoveDelayBecomesTheMoveTimersInterval) {
  // Seconds times 1000 give the interval in ms. Each case rebuilds the match so that the new delay
  // takes effect.
  const std::pair<float, int> kCases[] = {{1.5f, 1500}, {1.0f, 1000}, {0.5f, 500}, {0.11f, 110}};
  for (const auto& [delay, interval] : kCases) {
    setup.Settings.MoveDelay = delay;
    Build();
    EXPECT_EQ(match->Timer1().Interval(), interval) << delay;
  }
}

TEST_F(MatchFlowTest, AClickWhileTheComputersPlayIsIgnored) {
  // With leader 1, a computer is to play, so a click on the human's first slot changes no hand,
  // plays nothing and leaves the image in place.
  OpenNew(1);
  const TableState before = State();
  Table().ImageClick(1);
  EXPECT_EQ(State().Hands, before.Hands);
  EXPECT_TRUE(plays.empty());
  EXPECT_TRUE(Screen().Images[1].Visible);
}

// The human leads with seven trumps and one plain card while his side may not lead a
// trump: auto game leads the plain card for him, otherwise the trumps are marked.
GameRecord HumanLeadsSevenTrumps() {
  const Deal4 live{Hand{}, Hand{8, 9, 10, 16, 17, 18, 21, 27}, Hand{11, 12, 19, 20, 22, 23, 28, 29},
                   Hand{13, 14, 24, 25, 26, 30, 31, 32}, Hand{1, 2, 3, 4, 5, 6, 7, 15}};
  // The trick is empty, so the human opens it himself.
  return MakeRecord(live, 4, 4, {}, '4');
}

// Seats 1 and 2 have led 16 and played 17; the human holds one card of that suit.
GameRecord HumanHoldsOneOfTheLedSuit() {
  const Deal4 live{Hand{}, Hand{8, 9, 10, 21, 22, 27, 28}, Hand{11, 12, 23, 24, 29, 30, 31},
                   Hand{13, 14, 18, 19, 20, 25, 26, 32}, Hand{1, 2, 3, 4, 5, 6, 7, 15}};
  // With two trick cards on the table, seat 3 plays before the human. His one card of the led suit
  // is 15, which sits in slot 8 of the sorted hand.
  return MakeRecord(live, 1, 3, {16, 17});
}

TEST_F(MatchFlowTest, AutoGamePlaysTheHumansForcedCardOnTheMoveTimer) {
  struct Case {
    const char* name;
    GameRecord record;
    bool autoGame;
    int computerTicksFirst;
    std::array<bool, 9> marked;  // slots 1..8 when the game waits
  };
  // Index 0 is unused. Slots 1 to 7 hold cards 1 to 7 and are marked; slot 8 holds 15 and is the
  // only open card. The follow case marks the same slots.
  const std::array<bool, 9> trumpsMarked{false, true, true, true, true, true, true, true, false};
  const std::array<bool, 9> allButSuit1{false, true, true, true, true, true, true, true, false};
  const Case kCases[] = {
      {"lead, auto", HumanLeadsSevenTrumps(), true, 0, {}},
      {"lead, by hand", HumanLeadsSevenTrumps(), false, 0, trumpsMarked},
      {"follow, auto", HumanHoldsOneOfTheLedSuit(), true, 1, {}},
      {"follow, by hand", HumanHoldsOneOfTheLedSuit(), false, 1, allButSuit1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    plays.clear();
    setup.Settings.AutoGame = c.autoGame;
    OpenSaved(c.record);
    // In the follow cases, seat 3 moves first on one tick; the lead cases fire no tick.
    for (int i = 0; i < c.computerTicksFirst; ++i) ASSERT_TRUE(match->Clock().FireNext());
    ASSERT_EQ(plays.size(), std::size_t(c.computerTicksFirst));
    EXPECT_EQ(State().CurrentSeat, kHumanSeat);
    // Auto game plays the single allowed card on the human's own move tick instead of waiting: the
    // pointer stays hidden, the timer runs, and after the tick card 15 has left slot 8.
    if (c.autoGame) {
      EXPECT_FALSE(Waiting());
      EXPECT_TRUE(match->Timer1().IsActive());
      EXPECT_FALSE(Ui().PointerVisible);
      ASSERT_TRUE(match->Clock().FireNext());
      ASSERT_EQ(plays.size(), std::size_t(c.computerTicksFirst + 1));
      EXPECT_EQ(plays.back().seat, kHumanSeat);
      EXPECT_EQ(plays.back().card, 15);
      EXPECT_FALSE(Screen().Images[8].Visible);
    } else {
      EXPECT_TRUE(Waiting());
      EXPECT_FALSE(match->Timer1().IsActive());
      for (int slot = 1; slot <= 8; ++slot)
        EXPECT_EQ(Screen().Images[slot].Marked, c.marked[slot]) << slot;
      Table().ImageClick(1);  // a marked card
      EXPECT_TRUE(Waiting());
      // Slot 8 holds 15, the open card, so this click plays it and ends the wait.
      Table().ImageClick(8);
      EXPECT_FALSE(Waiting());
      EXPECT_EQ(plays.back().card, 15);
    }
  }
}

TEST_F(MatchFlowTest, EscapeSavesAtTheNextMoveOrAtOnceWhenTheHumanIsToPlay) {
  struct Case {
    const char* name;
    Seat leader;
    bool pauseFirst;
    int ticksBeforeSave;  // move-timer ticks after Esc until the game is saved
  };
  // With leader 4 the human is to play at once, so Esc saves with no tick. With leader 1 the save
  // needs one fired timer event, whether or not the game was paused first.
  const Case kCases[] = {
      {"computer to play", 1, false, 1},
      {"human to play", 4, false, 0},
      {"paused, computer to play", 1, true, 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    plays.clear();
    random.Script.clear();
    setup = DefaultMatchSetup();
    OpenNew(c.leader);
    if (c.pauseFirst) {
      Table().KeyDown(PlayKey::F12);
      EXPECT_EQ(Screen().StatusPanels[3], "T42");
      // The tick after pausing is used up with no play, and the move timer stops.
      ASSERT_TRUE(match->Clock().FireNext());
      EXPECT_FALSE(match->Timer1().IsActive());
      EXPECT_TRUE(plays.empty());
    }
    Table().KeyDown(PlayKey::Escape);
    // The table is closed right after Esc only when no tick is needed.
    EXPECT_EQ(Table().Closed(), c.ticksBeforeSave == 0);
    for (int i = 0; i < c.ticksBeforeSave; ++i) ASSERT_TRUE(match->Clock().FireNext());
    EXPECT_TRUE(Table().Closed());
    // The save takes the place of the pending move, so no card is played.
    EXPECT_TRUE(plays.empty());
    EXPECT_TRUE(Ui().CloseRequested);
    EXPECT_FALSE(Table().Outcome().Finished);
    ASSERT_TRUE(Table().Outcome().SavedRecord);
    EXPECT_EQ(Table().Outcome().SavedRecord->size(), kGameRecordLength);
    // A table that is closed after saving allows the window to close and leaves no timer due,
    // which NextDue reports as -1.
    EXPECT_EQ(Table().CloseQuery(), CloseAnswer::Allow);
    EXPECT_EQ(match->Clock().NextDue(), -1);
  }
}

TEST_F(MatchFlowTest, PauseHoldsTheComputersButNeverTheHuman) {
  OpenNew(1);
  Table().KeyDown(PlayKey::F12);
  EXPECT_EQ(State().Paused, 1);
  // The pending tick fires but plays nothing, and nothing further is scheduled.
  ASSERT_TRUE(match->Clock().FireNext());
  EXPECT_TRUE(plays.empty());
  EXPECT_EQ(match->Clock().NextDue(), -1);
  Table().KeyDown(PlayKey::F12);
  EXPECT_EQ(State().Paused, 0);
  EXPECT_EQ(Screen().StatusPanels[3], "T43");
  // Resuming restarts the move timer, so 330 ms give seats 1 to 3 their three moves.
  match->Clock().Advance(330);
  EXPECT_EQ(plays.size(), 3u);
  ASSERT_TRUE(Waiting());
  // F12 while the human is awaited leaves Paused at 0 and the wait unchanged.
  Table().KeyDown(PlayKey::F12);
  EXPECT_EQ(State().Paused, 0);
  EXPECT_TRUE(Waiting());
}

// The human takes the trick with the best queen and leads the next one.
GameRecord HumanWinsTheTrick() {
  const Deal4 live{Hand{}, Hand{8, 12, 16, 17, 21, 22, 27}, Hand{13, 14, 18, 19, 23, 24, 28},
                   Hand{15, 20, 25, 26, 29, 30, 31}, Hand{1, 2, 3, 4, 5, 6, 7, 32}};
  // Seats 1 to 3 have played 9, 10 and 11. The human's slot 1 holds card 1, and playing it makes
  // him leader.
  return MakeRecord(live, 1, 4, {9, 10, 11});
}

TEST_F(MatchFlowTest, PauseDuringTheClearingEndsWhileTheGameWaitsForTheHuman) {
  OpenSaved(HumanWinsTheTrick());
  ASSERT_TRUE(Waiting());
  Table().ImageClick(1);
  ASSERT_EQ(State().Leader, kHumanSeat);
  Table().KeyDown(PlayKey::F12);
  EXPECT_EQ(State().Paused, 1);
  // The full 2000 ms clearing passes while the game is paused; afterwards the human, as leader, is
  // awaited anyway.
  match->Clock().Advance(2000);
  EXPECT_TRUE(Waiting());
  // Paused reads 0 after this key, and the move timer stays off because the human leads.
  Table().KeyDown(PlayKey::F12);
  EXPECT_EQ(State().Paused, 0);
  EXPECT_EQ(Screen().StatusPanels[3], "T43");
  EXPECT_TRUE(Waiting());
  EXPECT_FALSE(match->Timer1().IsActive());
}

TEST_F(MatchFlowTest, KeysDuringTheClearingNeverMoveBeforeTheTrickIsCleared) {
  struct Case {
    const char* name;
    std::vector<PlayKey> keys;
    bool closedAfterClearing;
  };
  const Case kCases[] = {
      {"pause and resume", {PlayKey::F12, PlayKey::F12}, false},
      {"pause and leave", {PlayKey::F12, PlayKey::Escape}, true},
      {"leave", {PlayKey::Escape}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    plays.clear();
    OpenSaved(HumanWinsTheTrick());
    Table().ImageClick(1);
    // The human's card completed the trick, so the clearing timer is already running when the keys
    // arrive.
    ASSERT_TRUE(match->ClearTimer().IsActive());
    for (PlayKey key : c.keys) Table().KeyDown(key);
    // No key restarts the move timer during the clearing.
    EXPECT_FALSE(match->Timer1().IsActive());
    match->Clock().Advance(1999);
    // At 1999 ms, only the human's card has been played.
    EXPECT_EQ(plays.size(), 1u);
    match->Clock().Advance(1);
    // The human leads the next trick: Esc finds him to play and saves.
    EXPECT_EQ(Table().Closed(), c.closedAfterClearing);
    if (c.closedAfterClearing) {
      ASSERT_TRUE(Table().Outcome().SavedRecord);
      EXPECT_EQ(Table().Outcome().SavedRecord->size(), kGameRecordLength);
      // Offset 72 holds CardsLeft, which is 7 after the first trick.
      EXPECT_EQ(Table().Outcome().SavedRecord->at(72), '7');  // CardsLeft
    } else {
      EXPECT_TRUE(Waiting());
    }
  }
}

TEST_F(MatchFlowTest, KeysWhileAThrownInDealWaitsNeverPlayFromIt) {
  struct Case {
    const char* name;
    std::vector<PlayKey> keys;
    bool savedAtTheFirstMove;
  };
  const Case kCases[] = {
      {"pause and resume", {PlayKey::F12, PlayKey::F12}, false},
      {"pause and leave", {PlayKey::F12, PlayKey::Escape}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    plays.clear();
    deals = 0;
    random.Script.clear();
    random.Script.push_back(0);  // seat 1 leads
    // The first deal's draws come from DealWith, followed by a PlainDeal's draws for a second
    // deal. Since two deals are expected after 110 ms, the first deal is thrown in and the
    // new-game timer deals again.
    for (int d : DealDraws(DealWith(2, {1, 2, 3, 4, 9, 15, 21, 27}))) random.Script.push_back(d);
    for (int d : DealDraws(PlainDeal())) random.Script.push_back(d);
    Build();
    Table().FormActivate();
    // After activation, the new-game timer is pending rather than a move.
    ASSERT_TRUE(match->NewGameTimer().IsActive());
    for (PlayKey key : c.keys) Table().KeyDown(key);
    EXPECT_FALSE(match->Timer1().IsActive());
    // The first 110 ms tick makes the second deal and plays no card.
    match->Clock().Advance(110);
    EXPECT_EQ(deals, 2);
    EXPECT_TRUE(plays.empty());
    // The next tick is seat 1's first move. With Esc pressed it saves instead; otherwise the card
    // is played.
    match->Clock().Advance(110);
    EXPECT_EQ(Table().Closed(), c.savedAtTheFirstMove);
    EXPECT_EQ(plays.size(), c.savedAtTheFirstMove ? 0u : 1u);
  }
}

TEST_F(MatchFlowTest, TheWindowClosesOnlyWhenTheTableIsDone) {
  OpenNew(2);
  // While play is under way, the close query is refused and the fourth status panel shows its
  // message.
  EXPECT_EQ(Table().CloseQuery(), CloseAnswer::Refuse);
  EXPECT_EQ(Screen().StatusPanels[3], "T41");
  EXPECT_FALSE(Table().Closed());
  // F1 asks the UI for the help topic "Intro".
  Table().KeyDown(PlayKey::F1);
  EXPECT_EQ(Ui().HelpTopics, std::vector<std::string>{"Intro"});
}

}  // namespace
}  // namespace orv::test
