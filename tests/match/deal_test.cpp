// The deal: throw-ins and the redeal, the single-trump exchanges with the human's
// choice, and the scoring at the end of a deal and of the match.
#include "rules/scoring.h"
#include "table_test_support.h"

namespace orv::test {
namespace {

class DealTest : public TableTest {};

TEST_F(DealTest, HandsAreThrownInOrKeptByTheirPointsQueensAndTrumps) {
  struct Case {
    const char* name;
    Seat seat;
    Hand hand;
    WeakHandAnswer answer;  // the human's answer when he is asked
    int reason;             // throw-in text, 0: kept
  };
  // Seat 4 is the human and the only seat asked; the other seats throw in or keep by the rule
  // alone. Reason 54 comes with one verb text, and 55 and 56 with another.
  const Case kCases[] = {
      {"weak", 1, {12, 13, 14, 18, 19, 20, 26, 32}, WeakHandAnswer::Keep, 54},
      {"weak with card 1", 1, {1, 13, 14, 18, 19, 20, 26, 32}, WeakHandAnswer::Keep, 0},
      {"weak with four trumps", 1, {11, 12, 13, 14, 19, 20, 26, 32}, WeakHandAnswer::Keep, 0},
      {"weak with three queens", 1, {2, 3, 4, 18, 19, 20, 26, 32}, WeakHandAnswer::Keep, 0},
      {"four queens", 2, {1, 2, 3, 4, 9, 15, 21, 27}, WeakHandAnswer::Keep, 55},
      {"eight trumps", 3, {1, 5, 9, 10, 11, 12, 13, 14}, WeakHandAnswer::Keep, 56},
      {"seven trumps", 3, {1, 5, 9, 10, 11, 12, 13, 15}, WeakHandAnswer::Keep, 0},
      {"human weak, thrown in", 4, {12, 13, 14, 18, 19, 20, 26, 32}, WeakHandAnswer::ThrowIn, 54},
      {"human weak, kept", 4, {12, 13, 14, 18, 19, 20, 26, 32}, WeakHandAnswer::Keep, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Resets the deal counter and the scripted draws so each case starts from a first deal.
    deals = 0;
    random.Script.clear();
    const Deal4 deal = DealWith(c.seat, c.hand);
    for (Seat s = 1; s <= kSeats; ++s) {
      if (s != c.seat) {
        // Each other seat is checked with SafeHand so that a throw-in can come only from the seat
        // under test.
        ASSERT_TRUE(SafeHand(deal[s])) << "filler seat " << int(s);
      }
    }
    random.Script.push_back(1);  // seat 2 leads
    for (int d : DealDraws(deal)) random.Script.push_back(d);
    Build();
    Ui().WeakHandAnswers = {c.answer};
    Table().FormActivate();

    EXPECT_EQ(Ui().Questions.size(), c.seat == kHumanSeat ? 1u : 0u);
    if (!Ui().Questions.empty()) {
      const auto& q = Ui().Questions[0];
      // The texts are checked as their ids joined together.
      EXPECT_EQ(q.Caption + q.Line1 + q.Line2 + q.YesText + q.NoText, "T61T69T70T71T74");
    }
    EXPECT_EQ(match->NewGameTimer().IsActive(), c.reason != 0);
    if (c.reason == 0) {
      EXPECT_TRUE(Ui().CardDialogs.empty());
      continue;
    }
    ASSERT_EQ(Ui().CardDialogs.size(), 1u);
    const CardDialogRequest& shown = Ui().CardDialogs[0];
    EXPECT_TRUE(shown.ViewOnly);
    EXPECT_EQ(shown.Caption, "T51");
    EXPECT_EQ(shown.PlayerName, Table().Strings()[c.seat - 1]);
    EXPECT_EQ(shown.Verb, c.reason == 54 ? "T52" : "T53");
    EXPECT_EQ(shown.What, "T" + std::to_string(c.reason));
    EXPECT_EQ(shown.Ok, "T57");
    // Cards are indexed from 1, so slot 0 is skipped when comparing hands.
    EXPECT_EQ(Hand(shown.Cards.begin() + 1, shown.Cards.end()), c.hand);
    EXPECT_FALSE(match->Timer1().IsActive());

    // 110 ms later the cards are dealt again for the same first leader.
    for (int d : DealDraws(PlainDeal())) random.Script.push_back(d);
    const TableState before = State();
    // 109 ms pass with no redeal; the 110th millisecond deals again.
    match->Clock().Advance(109);
    EXPECT_EQ(deals, 1);
    match->Clock().Advance(1);
    EXPECT_EQ(deals, 2);
    EXPECT_EQ(State().Leader, 2);
    EXPECT_EQ(State().OpeningTeam13, before.OpeningTeam13);
    EXPECT_EQ(Screen().StatusPanels[0], "2");
    EXPECT_TRUE(match->Timer1().IsActive());
    EXPECT_EQ(Screen().Images[1].Left, 24);
  }
}

TEST_F(DealTest, TheHumanChoosesTheCardHeGivesForHisPartnersTrumpUntilItIsNoTrump) {
  const Deal4 deal{Hand{}, Hand{1, 2, 5, 6, 10, 20, 30, 31}, Hand{9, 16, 17, 21, 22, 23, 28, 29},
                   Hand{3, 4, 7, 8, 11, 12, 26, 32}, Hand{13, 14, 15, 18, 19, 24, 25, 27}};
  Build();
  Ui().CardChoices = {1, 0, 2, 4};  // a trump, nothing, a trump, then card 18
  // The first scripted draw picks the first leader, before the draws that deal the cards.
  random.Script.push_back(0);
  for (int d : DealDraws(deal)) random.Script.push_back(d);
  Table().FormActivate();

  // Seat 2 announces once. The human needs four dialogs because his first three choices are
  // refused.
  ASSERT_EQ(Ui().Messages.size(), 1u);
  EXPECT_EQ(Ui().Messages[0].Line1, "Two");
  EXPECT_EQ(Ui().Messages[0].Line2, "T68");
  ASSERT_EQ(Ui().CardDialogs.size(), 4u);
  for (const auto& dialog : Ui().CardDialogs) {
    EXPECT_FALSE(dialog.ViewOnly);
    EXPECT_EQ(dialog.Verb + dialog.What + dialog.Ok, "T58T59");
    EXPECT_TRUE(dialog.VerbSteel);
    EXPECT_EQ(dialog.PlayerName, "Human");
    // In every dialog, cards 1 and 2 are shown see-through and cards 3 and 8 are not.
    EXPECT_EQ((std::array<bool, 4>{dialog.SeeThrough[1], dialog.SeeThrough[2], dialog.SeeThrough[3],
                                   dialog.SeeThrough[8]}),
              (std::array<bool, 4>{true, true, false, false}));
  }
  const auto& t = State();
  // Seat 4 now holds card 9 from its partner, and seat 2 holds card 18 in return.
  EXPECT_EQ(Hand(t.Hands[4].begin() + 1, t.Hands[4].end()), (Hand{9, 13, 14, 15, 19, 24, 25, 27}));
  EXPECT_EQ(Hand(t.Hands[2].begin() + 1, t.Hands[2].end()), (Hand{16, 17, 18, 21, 22, 23, 28, 29}));
  EXPECT_EQ(t.GroupCount[0][4], 3);
  EXPECT_EQ(t.GroupCount[1][4], 2);
  EXPECT_EQ(t.GroupCount[0][2], 0);
  EXPECT_EQ(t.GroupCount[1][2], 3);
  // Three trumps, two, two and one: the grouped row.
  const int kLefts[] = {24, 97, 170, 323, 396, 485, 558, 647};
  for (int k = 1; k <= 8; ++k) {
    EXPECT_EQ(Screen().Images[k].Left, kLefts[k - 1]) << k;
    EXPECT_EQ(Screen().Images[k].Picture, t.Hands[4][k]) << k;
  }
}

TEST_F(DealTest, AReceiverWithoutTrumpsPassesTheTrumpStraightBack) {
  const Deal4 deal{Hand{}, Hand{1, 2, 5, 6, 10, 11, 30, 31}, Hand{9, 16, 17, 21, 22, 23, 28, 29},
                   Hand{3, 4, 7, 8, 12, 13, 14, 32}, Hand{15, 18, 19, 20, 24, 25, 26, 27}};
  Build();
  Ui().CardChoices = {0, 3};  // Enter before any card, then card 19
  random.Script.push_back(0);
  for (int d : DealDraws(deal)) random.Script.push_back(d);
  Table().FormActivate();

  // Seat 2 passes its trump, then the human, holding no trump, sends it back, so there are two
  // messages, one per seat.
  ASSERT_EQ(Ui().Messages.size(), 2u);
  EXPECT_EQ(Ui().Messages[0].Line1, "Two");
  EXPECT_EQ(Ui().Messages[1].Line1, "Human");
  EXPECT_EQ(Ui().CardDialogs.size(), 2u);
  const auto& t = State();
  EXPECT_TRUE(HandHolds(t, 2, 9));
  EXPECT_TRUE(HandHolds(t, 2, 19));
  EXPECT_FALSE(HandHolds(t, 4, 9));
  EXPECT_EQ(t.GroupCount[0][4], 0);
  EXPECT_EQ(t.GroupCount[0][2], 1);
  // Each of the two seats still has eight cards across its groups.
  for (Seat s : {2, 4}) {
    int sum = 0;
    for (int g = 0; g < kGroups; ++g) sum += t.GroupCount[g][s];
    EXPECT_EQ(sum, 8) << int(s);
  }
}

TEST_F(DealTest, NoExchangeWouldGiveOneSeatAllFourQueens) {
  const Deal4 deal{Hand{}, Hand{4, 15, 16, 17, 21, 22, 27, 28}, Hand{6, 8, 10, 12, 14, 20, 25, 31},
                   Hand{1, 2, 3, 5, 18, 23, 29, 30}, Hand{7, 9, 11, 13, 19, 24, 26, 32}};
  Build();
  random.Script.push_back(0);
  for (int d : DealDraws(deal)) random.Script.push_back(d);
  Table().FormActivate();
  // No exchange happens: there is no message, every hand stays as dealt, and play starts.
  EXPECT_TRUE(Ui().Messages.empty());
  for (Seat s = 1; s <= kSeats; ++s)
    EXPECT_EQ(Hand(State().Hands[s].begin() + 1, State().Hands[s].end()), deal[s]) << int(s);
  EXPECT_TRUE(match->Timer1().IsActive());
}

TEST(ScoringTest, TeamThirteensCardPointsDecideThePenalties) {
  struct Case {
    int points13, team13, team24;
  };
  // Team13 takes 2 penalty points with 0 to 29 card points and 1 with 30 to 59; 60 gives no
  // penalty; Team24 takes 1 for 61 to 90 and 2 for 91 and above.
  const Case kCases[] = {{0, 2, 0},  {29, 2, 0}, {30, 1, 0}, {59, 1, 0}, {60, 0, 0},
                         {61, 0, 1}, {90, 0, 1}, {91, 0, 2}, {120, 0, 2}};
  for (const auto& c : kCases) {
    const DealPenalties p = PenaltiesForDeal(c.points13);
    EXPECT_EQ(p.Team13, c.team13) << c.points13;
    EXPECT_EQ(p.Team24, c.team24) << c.points13;
  }
}

// The last trick of a deal: seat 2's trump takes 11 points for Team24.
class LastTrickTest : public TableTest {
 protected:
  void PlayLastTrick(int penalty13, int penalty24, int points13) {
    // Each seat holds one card, and index 0 stays empty.
    const Deal4 live{Hand{}, Hand{32}, Hand{9}, Hand{31}, Hand{30}};
    GameRecord r = MakeRecord(live, 1, 1, {}, '1');
    r.Penalty13 = penalty13;
    r.Penalty24 = penalty24;
    r.DealPoints13 = points13;
    // The two teams' deal points leave 11 for the last trick.
    r.DealPoints24 = kDeckPoints - 11 - points13;
    OpenSaved(r);
    // 330 ms lets play reach the human's turn.
    match->Clock().Advance(330);
    ASSERT_TRUE(Waiting());
    Table().ImageClick(1);
    // After the human's only card, Team24 holds every point that Team13 does not.
    EXPECT_EQ(State().DealPoints24, kDeckPoints - points13);
    // 2000 ms lets the end of the deal run.
    match->Clock().Advance(2000);
  }
};

TEST_F(LastTrickTest, TheMatchEndsWhenATeamPassesFivePenaltyPoints) {
  struct Case {
    int penalty13, penalty24, points13;
    Language language;
    int humanTeamWon, winnerPenalty;
    int lower13Left, lower24Left;
  };
  // In case one, Team13 sits at 5 with 20 points, takes 2 more and passes five, so the human's
  // team wins and the winner's penalty is 0. In case three, Team24 sits at 5 with 70 points, takes
  // 1 and passes five, so Team13 wins with 3.
  const Case kCases[] = {
      {5, 0, 20, Language::Russian, 1, 0, 120, 628},
      {5, 0, 20, Language::English, 1, 0, 120, 628},
      {3, 5, 70, Language::Russian, 0, 3, 17, 525},
      {4, 5, 95, Language::Russian, 0, 4, 49, 525},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.penalty13 * 1000 + c.points13);
    setup = DefaultMatchSetup();
    setup.Texts = LanguageTexts(c.language);
    PlayLastTrick(c.penalty13, c.penalty24, c.points13);
    EXPECT_TRUE(Table().Closed());
    const MatchOutcome& outcome = Table().Outcome();
    ASSERT_TRUE(outcome.Finished);
    EXPECT_EQ(outcome.Finished->HumanTeamWon, c.humanTeamWon);
    EXPECT_EQ(outcome.Finished->WinnerPenalty, c.winnerPenalty);
    EXPECT_FALSE(outcome.SavedRecord);
    ASSERT_EQ(Ui().Messages.size(), 1u);
    EXPECT_EQ(Ui().Messages[0].Line1, "T77");
    EXPECT_EQ(Ui().Messages[0].Line2, "");
    EXPECT_EQ(Screen().Score13Down.Left, c.lower13Left);
    EXPECT_EQ(Screen().Score24Down.Left, c.lower24Left);
    EXPECT_EQ(Table().CloseQuery(), CloseAnswer::Allow);
  }
}

TEST_F(LastTrickTest, ARemarkFollowsADealAndTheFirstLeadPassesOn) {
  struct Case {
    Language language;
    int firstRemark, lastRemark;
  };
  // Each language has its own range of remark ids.
  for (const Case& c : {Case{Language::Russian, 78, 88}, Case{Language::English, 81, 87}}) {
    SCOPED_TRACE(c.firstRemark);
    setup = DefaultMatchSetup();
    setup.Texts = LanguageTexts(c.language);
    deals = 0;
    // 60 points give no penalty, so the penalties stay at 2 and 3 and the match goes on to a new
    // deal.
    PlayLastTrick(2, 3, 60);
    EXPECT_FALSE(Table().Closed());
    ASSERT_GE(Ui().Messages.size(), 1u);
    const std::string& remark = Ui().Messages[0].Line1;
    // Drops the leading T of the text id to get the number.
    const int id = std::stoi(remark.substr(1));
    EXPECT_GE(id, c.firstRemark);
    EXPECT_LE(id, c.lastRemark);
    EXPECT_EQ(State().Penalty13, 2);
    EXPECT_EQ(State().Penalty24, 3);
    EXPECT_EQ(Screen().Score24Up.Picture, TableScreen::kScore24Upper);
    EXPECT_GE(deals, 1);
    // Seat 2 now leads a new deal, with eight cards each and no points yet.
    EXPECT_EQ(Screen().StatusPanels[0], "2");
    EXPECT_EQ(State().OpeningTeam13, 0);
    EXPECT_EQ(State().DealPoints13 + State().DealPoints24, 0);
    EXPECT_EQ(State().CardsLeft, 8);
    for (int k = 1; k <= 8; ++k) EXPECT_TRUE(Screen().Images[k].Visible);
  }
}

}  // namespace
}  // namespace orv::test
