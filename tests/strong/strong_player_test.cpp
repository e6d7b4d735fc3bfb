#include "strong/strong_player.h"

#include <gtest/gtest.h>

#include <random>

#include "players/choosers.h"
#include "rules/trick.h"
#include "strong/deal_runner.h"
#include "strong/seat_view.h"
#include "support/deal_flow.h"

namespace orv {
namespace {

using test::LiveCards;
using test::ShuffledDeal;

// A seeded deal played by the rule lists for `cards` cards: the hands it began with and
// the record of the plays.
struct Played {
  std::array<HandBits, 5> start{};
  PlayHistory record;
  TableState now;
};

Played PlayFor(int number, int cards, bool seat2WithoutTrumps = false) {
  std::mt19937 shuffle(std::uint32_t(900 + number));
  const auto random = MakeSeededRandom(std::uint64_t(number));
  Played p;
  p.now = ShuffledDeal(shuffle, number);
  if (seat2WithoutTrumps) {
    // Seat 2's trumps go to seats 1 and 3 for their plain cards, one for one.
    std::array<HandBits, 5> hands{};
    for (Seat s = 1; s <= kSeats; ++s) hands[s] = LiveCards(p.now, s);
    for (Seat to : {Seat(1), Seat(3), Seat(1), Seat(3), Seat(1), Seat(3), Seat(1), Seat(3)}) {
      const HandBits trumps = hands[2] & GroupSet(kTrumpGroup);
      const HandBits plain = hands[to] & ~GroupSet(kTrumpGroup);
      if (trumps == 0 || plain == 0) continue;
      const HandBits t = trumps & (~trumps + 1), c = plain & (~plain + 1);
      hands[2] = (hands[2] & ~t) | c;
      hands[to] = (hands[to] & ~c) | t;
    }
    const Seat leader = p.now.Leader;
    p.now = TableForHands(hands, leader, {}, 0, 1, p.now.OpeningTeam13, 0, 0);
    p.now.CardsLeft = kHandSize;
  }
  for (Seat s = 1; s <= kSeats; ++s) p.start[s] = LiveCards(p.now, s);
  p.record.FirstLeader = p.now.Leader;
  p.record.Opening13 = p.now.OpeningTeam13;
  for (int k = 0; k < cards; ++k) {
    TableState copy = p.now;
    const Card card = ChooseCard(copy, *random);
    p.record.Plays.push_back({p.now.CurrentSeat, card});
    PlayInTurn(p.now, card);
  }
  return p;
}

// From any seat at any point, the deals of its view hold its own hand, the sizes and
// the known voids, and the deal really played is one of them and has a likelihood.
TEST(SeatView, DealsAgreeWithWhatTheSeatSaw) {
  std::mt19937 draws(5);
  for (int number = 0; number < 60; ++number) {
    const Played p = PlayFor(number, 5 + number % 24);
    const Seat self = p.now.CurrentSeat;
    const SeatView view = SeatViewOf(self, p.start[self], p.record, 0);
    SolverPosition truth;
    for (Seat s = 1; s <= kSeats; ++s) truth.hands[s] = LiveCards(p.now, s);
    for (Seat s = 1; s <= kSeats; ++s) {
      EXPECT_EQ(view.Known[s] & ~truth.hands[s], 0u) << number;
      EXPECT_EQ(
          view.Voids[s] &
              [&] {
                std::uint8_t held = 0;
                for (Card c = 1; c <= kDeckSize; ++c)
                  if (truth.hands[s] & CardBit(c)) held |= std::uint8_t(1u << CardGroup(c));
                return held;
              }(),
          0)
          << "a void that is not, seat " << int(s) << ", deal " << number;
    }
    const SeatMask rules = SeatMask(0b1110 & ~SeatBit(self) & ~SeatBit(kHumanSeat));
    EXPECT_GT(HistoryLikelihood(StartHandsOf(view, truth), view.History, rules), 0.0) << number;
    for (int k = 0; k < 20; ++k) {
      const auto deal = DrawSeatDeal(view, draws);
      ASSERT_TRUE(deal) << number;
      EXPECT_EQ(deal->hands[self], truth.hands[self]);
      for (Seat s = 1; s <= kSeats; ++s) {
        EXPECT_EQ(CountCards(deal->hands[s]), CountCards(truth.hands[s]));
        EXPECT_EQ(deal->hands[s] & view.Known[s], view.Known[s]);
      }
      EXPECT_TRUE(IsSolvable(*deal));
    }
    if (auto all = AllSeatDeals(view, 2000)) {
      bool found = false;
      for (const auto& deal : *all)
        found = found || (deal.hands[1] == truth.hands[1] && deal.hands[2] == truth.hands[2] &&
                          deal.hands[3] == truth.hands[3] && deal.hands[4] == truth.hands[4]);
      EXPECT_TRUE(found) << "the deal played is listed, " << number;
    }
  }
}

// The strong seat decides from what it saw: given the records of two deals that agree
// with its view (other hidden hands, other cards in the other pair's exchange), it plays
// the same card.
TEST(StrongPlayer, NeverPeeks) {
  StrongBudget fixed;
  fixed.Time = std::chrono::hours(1);
  fixed.Limit = std::chrono::hours(1);
  fixed.MinDeals = fixed.MaxDeals = 12;
  fixed.Candidates = 60;
  StrongPlayer strong;
  int compared = 0;
  for (int number = 0; number < 400 && compared < 8; ++number) {
    Played p = PlayFor(number, 9 + number % 18, true);
    const Seat self = p.now.CurrentSeat;
    if (!IsTeam13(self) || (p.start[2] & GroupSet(kTrumpGroup))) continue;
    // Seat 2, left without trumps, passed one to seat 4.
    const Seat giver = 2;
    p.record.Exchanges = {{giver, PartnerOf(giver), 7, 20}};
    StrongSituation seen;
    seen.Self = self;
    seen.StartHand = p.start[self];
    seen.Record = p.record;
    seen.RuleSeats = SeatMask(0b1110 & ~SeatBit(self));
    StrongSituation elsewhere = seen;
    elsewhere.Record.Exchanges = {{giver, PartnerOf(giver), 3, 29}};
    const Card a = strong.ChooseCard(seen, 77, fixed);
    const Card b = strong.ChooseCard(elsewhere, 77, fixed);
    EXPECT_EQ(a, b) << number;
    EXPECT_TRUE(p.start[self] & CardBit(a));
    TableState t = p.now;
    EXPECT_TRUE(IsLegalCard(t, a)) << number;
    ++compared;
  }
  EXPECT_EQ(compared, 8);
}

// The card given back for the partner's trump is one of the seat's plain cards.
TEST(StrongPlayer, GivesBackAPlainCardOfItsHand) {
  std::mt19937 shuffle(3);
  StrongBudget quick;
  quick.MaxDeals = 2;
  StrongPlayer strong;
  for (int k = 0; k < 6; ++k) {
    const DealtHands hands = DealPlayable(shuffle);
    if (hands[3] & CardBit(14)) continue;
    const Card back = strong.CardToGiveBack(3, hands[3], 14, 1, 1, 5, quick);
    EXPECT_TRUE(hands[3] & CardBit(back));
    EXPECT_GE(back, 15);
  }
}

}  // namespace
}  // namespace orv
