// What the human knows of a deal: everything the view says must be true of the real
// hands, the deals drawn from it must agree with it, and the hidden hands must not
// change it.
#include "advice/human_view.h"

#include <gtest/gtest.h>

#include "advice_matches.h"
#include "analysis/solver_position.h"

namespace orv::test {
namespace {

CardSet Group(int group) {
  return GroupSet(group);
}

// The cards of `hand` in groups the mask names.
CardSet InGroups(CardSet hand, std::uint8_t groups) {
  CardSet cards = 0;
  for (int g = 0; g < kGroups; ++g)
    if (groups & (1u << g)) cards |= hand & Group(g);
  return cards;
}

// A deal drawn from the view keeps what the human knows and holds every unseen card once.
void ExpectAgrees(const HumanView& view, const SolverPosition& deal) {
  EXPECT_TRUE(IsSolvable(deal));
  EXPECT_EQ(deal.hands[kHumanSeat], view.Hand);
  CardSet others = 0;
  for (Seat seat = 1; seat <= 3; ++seat) {
    SCOPED_TRACE(int(seat));
    EXPECT_EQ(CountCards(deal.hands[seat]), view.HandSizes[seat]);
    EXPECT_EQ(deal.hands[seat] & view.Known[seat], view.Known[seat]);
    EXPECT_EQ(InGroups(deal.hands[seat], view.Voids[seat]), 0u);
    others |= deal.hands[seat] & ~view.Known[seat];
  }
  EXPECT_EQ(others, view.Unseen);
  EXPECT_EQ(deal.leader, view.Leader);
  EXPECT_EQ(deal.trickCount, view.TrickCount);
  EXPECT_EQ(deal.points13, view.Points13);
  EXPECT_EQ(deal.points24, view.Points24);
}

TEST(HumanView, WhatTheHumanLearnsIsTrueOfTheRealHandsAndEveryDrawAgrees) {
  int turns = 0, voidsSeen = 0, knownSeen = 0;
  std::mt19937 draws(7);
  for (unsigned seed = 1; seed <= 12; ++seed) {
    PlayMatch(seed, {[&](const PlayTable& table) {
                       ++turns;
                       const HumanView view = HumanViewOf(table.Log());
                       // The real hands are one of the deals the view allows.
                       const SolverPosition real = SolverPositionFromTable(table.State());
                       ExpectAgrees(view, real);
                       for (Seat seat = 1; seat <= 3; ++seat) {
                         voidsSeen += view.Voids[seat] != 0;
                         knownSeen += view.Known[seat] != 0;
                       }
                       for (int k = 0; k < 3; ++k) {
                         const auto deal = DrawDeal(view, draws);
                         ASSERT_TRUE(deal.has_value());
                         ExpectAgrees(view, *deal);
                       }
                     },
                     nullptr});
  }
  // The matches showed voids and exchanged cards, so the checks above were not idle.
  EXPECT_GT(turns, 500);
  EXPECT_GT(voidsSeen, 100);
  EXPECT_GT(knownSeen, 0);
}

// A fixed deal and hand-made histories: what each shows the human.
struct History {
  const char* name;
  std::uint8_t opening13;
  Seat firstLeader;
  std::vector<DealLog::Exchange> exchanges;
  std::vector<DealLog::Play> plays;
  Seat seat;           // the seat the history tells about
  std::uint8_t voids;  // the groups it is then known to lack
  Card known;          // a card it is known to hold (kNoCard: none)
};

DealLog LogOf(const History& h) {
  // Seats 1..4: the same deal throughout; the histories need not be legal play, only
  // facts the view must take in.
  const std::array<std::vector<Card>, 5> hands{std::vector<Card>{},
                                               {1, 5, 9, 13, 16, 20, 21, 27},
                                               {2, 6, 10, 17, 18, 22, 23, 28},
                                               {3, 7, 11, 14, 19, 24, 25, 29},
                                               {4, 8, 12, 15, 26, 30, 31, 32}};
  DealLog log;
  log.FromStart = true;
  log.OpeningTeam13 = h.opening13;
  log.FirstLeader = h.firstLeader;
  for (Seat seat = 1; seat <= kSeats; ++seat)
    for (Card c : hands[seat]) log.StartHands[seat] |= CardBit(c);
  log.Exchanges = h.exchanges;
  log.Plays = h.plays;
  return log;
}

TEST(HumanView, HistoriesShowVoidsAndExchangedCards) {
  const std::uint8_t trumps = 1u << kTrumpGroup, hearts = 1u << 3, plain = 0b1110;
  const History kHistories[] = {
      {"a seat that does not follow lacks the led suit",
       1,
       1,
       {},
       {{1, 27}, {2, 17}},
       2,
       hearts,
       kNoCard},
      {"a seat that follows shows nothing", 1, 1, {}, {{1, 27}, {2, 28}}, 2, 0, kNoCard},
      {"the opening side leading a trump holds only trumps", 1, 1, {}, {{1, 5}}, 1, plain, kNoCard},
      {"the other side may lead a trump freely", 0, 1, {}, {{1, 5}}, 1, 0, kNoCard},
      {"the partner who gave his trump to the human holds the card given back",
       1,
       1,
       {{2, 4, 12, 17}},
       {},
       2,
       trumps,
       17},
      {"the partner who got the human's trump holds it", 1, 1, {{4, 2, 13, 17}}, {}, 2, 0, 13},
      {"an opponent who passed his single trump holds none",
       1,
       1,
       {{1, 3, 9, 19}},
       {},
       1,
       trumps,
       kNoCard},
  };
  std::mt19937 draws(3);
  for (const auto& h : kHistories) {
    SCOPED_TRACE(h.name);
    const HumanView view = HumanViewOf(LogOf(h));
    EXPECT_EQ(view.Voids[h.seat], h.voids);
    EXPECT_EQ(view.Known[h.seat], h.known == kNoCard ? 0u : CardBit(h.known));
    for (const auto& play : h.plays) EXPECT_EQ(view.Unseen & CardBit(play.Played), 0u);
    for (int k = 0; k < 30; ++k) {
      const auto deal = DrawDeal(view, draws);
      ASSERT_TRUE(deal.has_value());
      ExpectAgrees(view, *deal);
    }
  }
}

TEST(HumanView, TheHiddenHandsAreNotAnInput) {
  // The same history over other hidden hands (the seats' unplayed cards dealt anew among
  // seats 1..3, each keeping its count) gives the same view.
  std::mt19937 shuffle(11);
  int compared = 0;
  PlayMatch(5, {[&](const PlayTable& table) {
                  const DealLog& log = table.Log();
                  if (!log.FromStart || log.Plays.size() < 6) return;
                  DealLog other = log;
                  std::array<CardSet, 5> played{};
                  for (const auto& play : log.Plays) played[play.PlayedBy] |= CardBit(play.Played);
                  std::vector<Card> pool;
                  for (Seat seat = 1; seat <= 3; ++seat)
                    for (Card c = 1; c <= kDeckSize; ++c)
                      if ((log.StartHands[seat] & ~played[seat]) & CardBit(c)) pool.push_back(c);
                  std::shuffle(pool.begin(), pool.end(), shuffle);
                  std::size_t next = 0;
                  for (Seat seat = 1; seat <= 3; ++seat) {
                    const int keep = CountCards(log.StartHands[seat] & ~played[seat]);
                    other.StartHands[seat] = played[seat];
                    for (int k = 0; k < keep; ++k) other.StartHands[seat] |= CardBit(pool[next++]);
                  }
                  const HumanView a = HumanViewOf(log), b = HumanViewOf(other);
                  EXPECT_EQ(a.Hand, b.Hand);
                  EXPECT_EQ(a.HandSizes, b.HandSizes);
                  EXPECT_EQ(a.Known, b.Known);
                  EXPECT_EQ(a.Voids, b.Voids);
                  EXPECT_EQ(a.Unseen, b.Unseen);
                  EXPECT_EQ(a.Trick, b.Trick);
                  EXPECT_EQ(a.Points13, b.Points13);
                  ++compared;
                },
                nullptr});
  EXPECT_GT(compared, 10);
}

}  // namespace
}  // namespace orv::test
