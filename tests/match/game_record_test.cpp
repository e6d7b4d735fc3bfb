// The saved-game record: its text, the records it refuses, and a game saved at every
// moment a save can happen, continued in a new table and played to its end.
#include "table_test_support.h"

namespace orv::test {
namespace {

// Seat 2 led 16, seat 3 played 9; the human is to play.
GameRecord SecondPositionRecord() {
  // Hands are indexed by seat with slot 0 unused; seats 2 and 3 hold seven cards because their
  // cards already lie in the trick, while seats 1 and 4 still hold eight.
  const Deal4 live{Hand{}, Hand{1, 2, 5, 6, 17, 18, 30, 31}, Hand{3, 10, 20, 21, 22, 27, 28},
                   Hand{4, 7, 8, 19, 23, 24, 29}, Hand{11, 12, 13, 14, 15, 25, 26, 32}};
  // The trick cards are listed in order of play, 16 then 9, which is how the trick field at offset
  // 82 is expected to read.
  return MakeRecord(live, 2, 4, {16, 9}, '2');
}

TEST(GameRecordTest, FieldsAreWrittenWhereTheLayoutSays) {
  GameRecord r = SecondPositionRecord();
  // 120 and 0 go into two three-character fields, left-aligned and padded with spaces, so offset
  // 66 reads "120" followed by "0  ".
  r.DealPoints13 = 120;
  r.DealPoints24 = 0;
  const std::string text = EncodeGameRecord(r);
  // The record has a fixed length. The last field is the single character at offset 100, so that
  // length is 101.
  ASSERT_EQ(text.size(), kGameRecordLength);
  // Each seat gets sixteen characters, two per slot. A one-digit card is written as the digit and
  // a space, so 1, 2, 5 and 6 become "1 2 5 6 ", and 17, 18, 30 and 31 follow with no separators.
  EXPECT_EQ(text.substr(0, 16), "1 2 5 6 17183031");
  // Seat 2 holds only seven cards, yet slot 8 is still written. Its leftover value, 33, fills the
  // last two characters.
  EXPECT_EQ(text.substr(16, 16), "3 10202122272833");  // seat 2's stale slot 8: 33
  EXPECT_EQ(text.substr(66, 6), "1200  ");
  // These four single characters are CardsLeft 8, CurrentSeat 4, Leader 2 and the first leader
  // '2', in that order, as the refused cases at positions 73 to 76 show.
  EXPECT_EQ(text.substr(72, 4), "8422");
  EXPECT_EQ(text.substr(76, 6), "13246 ");
  // There are three two-character trick slots: 16, then 9, then 0 for the position nobody has
  // played yet.
  EXPECT_EQ(text.substr(82, 6), "169 0 ");
  // These are twelve digits, three per group, so four groups.
  EXPECT_EQ(text.substr(88, 12), "423211022221");  // by group, seats 1, 2, 3
  // The final character is the human's card count, 8.
  EXPECT_EQ(text.substr(100), "8");
}

TEST(GameRecordTest, ARecordReadsBackAsWritten) {
  const GameRecord r = SecondPositionRecord();
  // Encoding and then decoding must give back the same hands, trick, group counts and points. The
  // first leader comes back as the character '2'.
  const auto back = DecodeGameRecord(EncodeGameRecord(r));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->Hands, r.Hands);
  EXPECT_EQ(back->Trick, r.Trick);
  EXPECT_EQ(back->GroupCount, r.GroupCount);
  EXPECT_EQ(back->DealPoints13, r.DealPoints13);
  EXPECT_EQ(back->FirstLeader, '2');
  EXPECT_EQ(back->HumanCards, 8);
}

TEST(GameRecordTest, ARecordNotOfTheFormIsRefused) {
  // Every bad record below is made from this good one, so a refusal can only come from the
  // characters written over it.
  const std::string good = EncodeGameRecord(SecondPositionRecord());
  ASSERT_TRUE(DecodeGameRecord(good).has_value());
  struct Case {
    const char* name;
    std::size_t at;        // position from 1
    std::string replaced;  // written over the record from `at`
  };
  const Case kCases[] = {
      {"a letter in a card", 3, "x "},
      {"a space before a digit", 3, " 2"},
      {"card 34", 3, "34"},
      {"a card twice", 3, "1 "},
      {"penalty 6", 65, "6"},
      {"deal points 121", 67, "121"},
      {"deal points not adding up", 67, "1  "},
      {"CardsLeft 0", 73, "0"},
      {"CardsLeft 9", 73, "9"},
      {"CurrentSeat 5", 74, "5"},
      {"Leader 0", 75, "0"},
      {"first leader 5", 76, "5"},
      {"first leader blank", 76, " "},
      {"player 26", 77, "26"},
      {"player 0", 79, "0 "},
      {"a trick card not yet played", 87, "32"},
      {"no card where one was played", 85, "0 "},
      {"trick card 33", 83, "33"},
      {"group count off", 89, "3"},
      {"group count not a digit", 92, "-"},
      {"human count off", 101, "7"},
      {"a stale slot out of range", 31, "40"},
  };
  for (const auto& c : kCases) {
    std::string bad = good;
    // at counts from 1, so it is moved to a zero-based index. replace overwrites exactly
    // replaced.size() characters, so the text stays 101 long and only its content is wrong. For
    // example, {"card 34", 3, "34"} overwrites offsets 2 and 3, which is seat 1's second slot.
    bad.replace(c.at - 1, c.replaced.size(), c.replaced);
    EXPECT_FALSE(DecodeGameRecord(bad).has_value()) << c.name;
  }
  // Length alone must cause a refusal: the empty string, two characters, one character short, and
  // one character too long, whether the extra is a space or a digit.
  const std::string kLengths[] = {"", "11", good.substr(0, 100), good + " ", good + "1"};
  for (const auto& text : kLengths) EXPECT_FALSE(DecodeGameRecord(text).has_value()) << text.size();
}

TEST(GameRecordTest, ComputerHandsMustBeSorted) {
  // These are the same cards as SecondPositionRecord except that seat 1's first two slots are
  // swapped to 2, 1, so only the order differs.
  const Deal4 live{Hand{}, Hand{2, 1, 5, 6, 17, 18, 30, 31}, Hand{3, 10, 20, 21, 22, 27, 28},
                   Hand{4, 7, 8, 19, 23, 24, 29}, Hand{11, 12, 13, 14, 15, 25, 26, 32}};
  EXPECT_FALSE(
      DecodeGameRecord(EncodeGameRecord(MakeRecord(live, 2, 4, {16, 9}, '2'))).has_value());
}

class RestoreTest : public TableTest {};

TEST_F(RestoreTest, ABadRecordStartsANewGame) {
  // The last text has the right length of 101 but content that cannot decode, so it must be
  // refused like the others.
  const std::string kRecords[] = {"", "11", "garbage", std::string(101, '9')};
  for (const auto& text : kRecords) {
    SCOPED_TRACE(text);
    // The fixture persists across iterations, so the deal counter, the scripted draws and the
    // setup are reset before each rebuild.
    deals = 0;
    random.Script.clear();
    setup = DefaultMatchSetup();
    setup.SavedRecord = text;
    Build();
    Table().FormActivate();
    // A refused record leads to exactly one fresh deal.
    EXPECT_EQ(deals, 1);
    ASSERT_FALSE(Ui().Messages.empty()) << "the human is told before the new game";
    EXPECT_EQ(Ui().Messages.front().Line1, "T128");
  }
}

TEST_F(RestoreTest, TheRecordedTrickIsOnTheTableAndTheHumanToPlay) {
  OpenSaved(SecondPositionRecord());
  // The restored trick sits in the trick area by seat: 16 at seat 2 and 9 at seat 3.
  EXPECT_EQ(Screen().TrickArea[2], 16);
  EXPECT_EQ(Screen().TrickArea[3], 9);
  EXPECT_EQ(State().LedGroup, 1);
  EXPECT_EQ(State().CurrentSeat, 4);
  EXPECT_EQ(State().OpeningTeam13, 0);
  EXPECT_EQ(State().BestOutstanding, 1);
  EXPECT_EQ(Screen().StatusPanels[0], "2");
  EXPECT_EQ(Screen().StatusPanels[1], "T32 Two");
  EXPECT_EQ(Screen().StatusPanels[2], "T34");
  EXPECT_TRUE(Waiting());
  // He holds 15 of the led suit: only that card is open to him.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(Screen().Images[k].Marked, State().Hands[4][k] != 15) << k;
  // The players shown for the computer seats must be the ones the table reports in its outcome,
  // each with a variant of at least 1.
  for (Seat s = 1; s <= 3; ++s) {
    EXPECT_EQ(Screen().Players[s].Player, Table().Outcome().SeatPlayers[s]);
    EXPECT_GE(Screen().Players[s].Variant, 1);
  }
}

// Everything the record carries, as the original table shows it at the save.
void ExpectSameTable(const PlayTable& a, const PlayTable& b) {
  const TableState& s = a.State();
  const TableState& r = b.State();
  // The trick position of the seat to play decides how much of the trick and of each hand is
  // meaningful in the checks below.
  const int toPlay = TrickPosition(s);
  EXPECT_EQ(r.CardsLeft, s.CardsLeft);
  EXPECT_EQ(r.Leader, s.Leader);
  EXPECT_EQ(r.CurrentSeat, s.CurrentSeat);
  EXPECT_EQ(r.OpeningTeam13, s.OpeningTeam13);
  EXPECT_EQ(r.InputLocked, s.InputLocked);
  EXPECT_EQ(r.BestOutstanding, s.BestOutstanding);
  EXPECT_EQ(r.Penalty13, s.Penalty13);
  EXPECT_EQ(r.Penalty24, s.Penalty24);
  EXPECT_EQ(r.DealPoints13, s.DealPoints13);
  EXPECT_EQ(r.DealPoints24, s.DealPoints24);
  EXPECT_EQ(r.GroupCount, s.GroupCount);
  // At position 1 nothing has been led yet, so the led group is compared only once a card lies on
  // the table.
  if (toPlay > 1) {
    EXPECT_EQ(r.LedGroup, s.LedGroup);
  }
  // Only the trick positions already played are compared; later trick slots are not carried by the
  // record.
  for (int p = 1; p < toPlay; ++p) EXPECT_EQ(r.TrickCards[p], s.TrickCards[p]) << p;
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    // A seat's place in the trick is (seat - Leader + 4) % 4 + 1. With Leader 2 and toPlay 3, seat
    // 2 is 1 and seat 3 is 2, so both have played, while seat 4 is 3 and seat 1 is 4. A seat that
    // has played holds one card fewer, so the bool subtracts 1 and its stale last slot is skipped.
    const bool played = (seat - s.Leader + 4) % 4 + 1 < toPlay;
    for (int slot = 1; slot <= s.CardsLeft - played; ++slot)
      EXPECT_EQ(r.Hands[seat][slot], s.Hands[seat][slot]) << int(seat) << "/" << slot;
  }
  const TableScreen& x = a.Screen();
  const TableScreen& y = b.Screen();
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(y.Images[k].Visible, x.Images[k].Visible) << k;
    // A hidden image's position, picture and mark are not compared.
    if (!x.Images[k].Visible) continue;
    EXPECT_EQ(y.Images[k].Left, x.Images[k].Left) << k;
    EXPECT_EQ(y.Images[k].Picture, x.Images[k].Picture) << k;
    EXPECT_EQ(y.Images[k].Marked, x.Images[k].Marked) << k;
  }
  EXPECT_EQ(y.TrickArea, x.TrickArea);
  EXPECT_EQ(y.Score1, x.Score1);
  EXPECT_EQ(y.Score2, x.Score2);
  EXPECT_EQ(y.Score13Up.Picture, x.Score13Up.Picture);
  EXPECT_EQ(y.Score13Down.Left, x.Score13Down.Left);
  EXPECT_EQ(y.Score24Up.Picture, x.Score24Up.Picture);
  EXPECT_EQ(y.Score24Down.Left, x.Score24Down.Left);
  EXPECT_EQ(y.StatusPanels[0], x.StatusPanels[0]);
  EXPECT_EQ(y.StatusPanels[1], x.StatusPanels[1]);
  EXPECT_EQ(y.Labels, x.Labels);
}

TEST(SaveAndContinueTest, AGameSavedAtAnyMomentContinuesAsItStoodAndPlaysToTheEnd) {
  struct Case {
    int position;    // trick position of the seat to play
    bool human;      // the human is to play (saved at once) or a computer (at its move)
    int skipTricks;  // completed tricks in the match before the save
  };
  std::vector<Case> cases;
  // Three match depths times four trick positions times a human or computer to play give 24 saves.
  for (int skip : {0, 5, 13})
    for (int position = 1; position <= 4; ++position)
      for (bool human : {false, true}) cases.push_back({position, human, skip});
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "position " << c.position << (c.human ? " human" : " computer") << " after "
                 << c.skipTricks << " tricks");
    // The seed changes only with the depth, and auto game is switched on only for the five-trick
    // depth.
    auto random = MakeSeededRandom(77 + c.skipTricks);
    MatchSetup setup = DefaultMatchSetup();
    setup.Settings.AutoGame = c.skipTricks == 5;
    HeadlessMatch original(*random, setup);
    MatchChecker checker;
    original.Table().SetObserver(&checker);
    original.Table().FormActivate();
    auto due = [&] {
      const TableState& t = original.Table().State();
      // With at most eight cards a hand, 13 completed tricks reach beyond the first deal.
      if (checker.Totals().Tricks < c.skipTricks || TrickPosition(t) != c.position) return false;
      if (c.human) return t.InputLocked == 0;
      // A computer save is taken only while its move timer is pending and neither the clearing
      // timer nor the new-game timer is running, that is, between two moves of a live trick.
      return t.CurrentSeat != kHumanSeat && original.Timer1().IsActive() &&
             !original.ClearTimer().IsActive() && !original.NewGameTimer().IsActive();
    };
    bool found = false;
    // The step bound stops a case that never reaches its moment from looping forever; the assert
    // below checks that the moment was reached.
    for (int step = 0; step < 100000 && !original.Table().Closed(); ++step) {
      if (due()) {
        found = true;
        break;
      }
      original.Step();
    }
    ASSERT_TRUE(found);
    // The save changes nothing the record carries; it only closes the table.
    const PlayTable& before = original.Table();
    original.Table().KeyDown(PlayKey::Escape);
    // Esc while a computer is to play saves at that seat's next move, so one timer event must fire
    // before the table closes.
    if (!c.human) original.Clock().FireNext();
    ASSERT_TRUE(original.Table().Closed());
    const std::optional<std::string> saved = original.Table().Outcome().SavedRecord;
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), kGameRecordLength);

    // The resumed match keeps the original settings and uses the same random source; only the
    // saved record is added.
    MatchSetup resumed = setup;
    resumed.SavedRecord = saved;
    HeadlessMatch again(*random, resumed);
    MatchChecker checker2;
    again.Table().SetObserver(&checker2);
    again.Table().FormActivate();
    ExpectSameTable(before, again.Table());
    // Beyond matching the screen, the resumed state must satisfy the checker before any play, and
    // the game must then run to a finished result with no rule faults.
    checker2.CheckResumed(again.Table().State());
    ASSERT_TRUE(again.PlayToEnd());
    EXPECT_EQ(checker2.FaultCount(), 0) << (checker2.Faults().empty() ? "" : checker2.Faults()[0]);
    EXPECT_TRUE(again.Table().Outcome().Finished);
  }
}

}  // namespace
}  // namespace orv::test
