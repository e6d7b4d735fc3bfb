// The table's strong seats: a match with strong computer players is played out by the
// rules, and every strong card is the strong player's own decision for that seat's view
// of the record; with both settings off no strong player exists.
#include <gtest/gtest.h>

#include "harness/headless_match.h"
#include "harness/match_checker.h"
#include "match/strong_seat.h"

namespace orv::test {
namespace {

// A small budget with a fixed number of deals and no time cut-off, so a decision
// depends on the situation and the seed alone.
StrongBudget FixedBudget() {
  StrongBudget b;
  b.Time = std::chrono::milliseconds(60'000);
  b.Limit = std::chrono::milliseconds(60'000);
  b.MinDeals = b.MaxDeals = 2;
  b.AllDeals = 24;
  b.Candidates = 24;
  return b;
}

// Checks the rules as MatchChecker does and decides every strong card again from the
// record as the table held it.
class StrongCheck : public MatchChecker {
 public:
  StrongCheck(const PlayTable& table, SeatMask strongSeats)
      : table(table), strongSeats(strongSeats) {}
  void StrongCardChosen(const TableState& t, const StrongSituation& s, std::uint32_t seed,
                        Card card) override {
    ++decisions;
    bySeat[t.CurrentSeat] += 1;
    EXPECT_NE(strongSeats & SeatBit(t.CurrentSeat), 0) << int(t.CurrentSeat);
    EXPECT_EQ(s.Self, t.CurrentSeat);
    const StrongSituation fromRecord =
        StrongSituationOf(table.Log(), t.CurrentSeat,
                          SeatMask((SeatBit(1) | SeatBit(2) | SeatBit(3)) & ~strongSeats));
    EXPECT_EQ(s.StartHand, fromRecord.StartHand);
    EXPECT_EQ(s.RuleSeats, fromRecord.RuleSeats);
    // The record says which seats play by the rule lists, for the human's hint.
    EXPECT_EQ(table.Log().RuleSeats,
              SeatMask((SeatBit(1) | SeatBit(2) | SeatBit(3)) & ~strongSeats));
    EXPECT_EQ(s.Record.Plays.size(), table.Log().Plays.size());
    // A few decisions decided again: the same card.
    if (decisions % 7 == 1) {
      StrongPlayer again;
      EXPECT_EQ(again.ChooseCard(fromRecord, seed, FixedBudget()), card) << decisions;
    }
  }
  int decisions = 0;
  std::array<int, 5> bySeat{};

 private:
  const PlayTable& table;
  SeatMask strongSeats;
};

TEST(StrongTable, AMatchWithStrongSeatsIsPlayedOutByTheRulesWithTheStrongPlayersCards) {
  struct Case {
    bool partner, opponents;
    SeatMask seats;
  };
  const Case kCases[] = {{false, true, SeatMask(SeatBit(1) | SeatBit(3))},
                         {true, false, SeatBit(2)}};
  for (const Case& c : kCases) {
    const auto random = MakeSeededRandom(11);
    MatchSetup setup = DefaultMatchSetup();
    setup.Settings.StrongPartner = c.partner;
    setup.Settings.StrongOpponents = c.opponents;
    HeadlessMatch match(*random, setup);
    match.Ui().KeepLog = false;
    ASSERT_NE(match.Table().Strong(), nullptr);
    match.Table().SetStrongBudget(FixedBudget());
    StrongCheck check(match.Table(), c.seats);
    match.Table().SetObserver(&check);
    match.Table().FormActivate();
    EXPECT_TRUE(match.PlayToEnd());
    EXPECT_TRUE(check.Faults().empty()) << check.Faults().front();
    ASSERT_TRUE(match.Table().Outcome().Finished);
    const MatchResult& r = *match.Table().Outcome().Finished;
    EXPECT_EQ(r.Deals, check.Totals().Deals);
    EXPECT_TRUE(r.Penalty13 > 5 || r.Penalty24 > 5);
    for (Seat seat = 1; seat <= 3; ++seat)
      EXPECT_EQ(check.bySeat[seat] > 0, (c.seats & SeatBit(seat)) != 0) << int(seat);
  }
}

TEST(StrongTable, TheClassicDefaultHasNoStrongSeat) {
  const auto random = MakeSeededRandom(3);
  HeadlessMatch match(*random, DefaultMatchSetup());
  EXPECT_EQ(match.Table().Strong(), nullptr);
}

}  // namespace
}  // namespace orv::test
