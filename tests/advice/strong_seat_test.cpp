#include "match/strong_seat.h"

#include <gtest/gtest.h>

#include "advice_matches.h"
#include "rules/trick.h"

namespace orv::test {
namespace {

// At every turn of seat 4 in a real match, a strong player in that seat, told the
// table's record, plays a legal card of the seat's hand; the situation carries the
// record's exchanges and plays and none of the other hands.
TEST(StrongSeat, PlaysALegalCardFromTheTablesRecord) {
  StrongPlayer strong;
  StrongBudget quick;
  quick.Time = std::chrono::milliseconds(0);
  quick.MinDeals = quick.MaxDeals = 4;
  int turns = 0, exchanges = 0;
  // Matches until one had an exchange.
  for (unsigned seed = 1; seed <= 12 && exchanges == 0; ++seed)
    PlayMatch(seed, {[&](const PlayTable& table) {
                       const DealLog& log = table.Log();
                       const StrongSituation s =
                           StrongSituationOf(log, kHumanSeat, SeatBit(1) | SeatBit(2) | SeatBit(3));
                       EXPECT_EQ(s.StartHand, log.StartHands[kHumanSeat]);
                       EXPECT_EQ(s.Record.Plays.size(), log.Plays.size());
                       EXPECT_EQ(s.Record.Exchanges.size(), log.Exchanges.size());
                       exchanges += int(log.Exchanges.size());
                       const Card card = strong.ChooseCard(s, 1, quick);
                       TableState t = table.State();
                       EXPECT_TRUE(HandHolds(t, kHumanSeat, card)) << int(card);
                       EXPECT_TRUE(IsLegalCard(t, card)) << int(card);
                       ++turns;
                     },
                     nullptr});
  EXPECT_GT(turns, 16);
  EXPECT_GT(exchanges, 0) << "a match with an exchange";
}

}  // namespace
}  // namespace orv::test
