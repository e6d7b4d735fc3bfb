#include "strong/model_search.h"

#include <gtest/gtest.h>

#include <random>

#include "players/chooser_odds.h"
#include "players/choosers.h"
#include "rules/trick.h"
#include "support/deal_flow.h"

namespace orv {
namespace {

using test::ShuffledDeal;

// A seeded deal played by the rule lists for `cards` cards, as the solver sees it.
SolverPosition PlayedFor(int number, int cards) {
  std::mt19937 shuffle(std::uint32_t(700 + number));
  const auto random = MakeSeededRandom(std::uint64_t(number));
  TableState t = ShuffledDeal(shuffle, number);
  for (int k = 0; k < cards; ++k) {
    TableState copy = t;
    PlayInTurn(t, ChooseCard(copy, *random));
  }
  return SolverPositionFromTable(t);
}

// Every line of play, one by one: the rule-list seats by their choosers' odds, the
// others each its best card for its side. What seats 1 and 3 end with.
double ByEveryLine(const SolverPosition& p, SeatMask ruleSeats) {
  const Seat seat = SeatToPlay(p);
  if (p.hands[seat] == 0) return p.points13;
  const TableState t = TableForPosition(p);
  const auto after = [&](Card c) {
    SolverPosition next = p;
    PlayCard(next, c);
    return ByEveryLine(next, ruleSeats);
  };
  if ((ruleSeats & SeatBit(seat)) && CountLegalCards(t, seat, p.trickCount + 1) > 1) {
    const CardOdds odds = ChooseCardOdds(t);
    double sum = 0;
    for (Card c = 1; c <= kDeckSize; ++c)
      if (odds[c] > 0) sum += odds[c] * after(c);
    return sum;
  }
  double best = IsTeam13(seat) ? -1.0 : 1000.0;
  for (Card c = 1; c <= kDeckSize; ++c)
    if ((p.hands[seat] & CardBit(c)) && IsLegalCard(t, c))
      best = IsTeam13(seat) ? std::max(best, after(c)) : std::min(best, after(c));
  return best;
}

// Late in seeded deals, each card's value is what playing out every line gives, for
// each choice of the seats that play by the rule lists.
TEST(ModelSearch, AgreesWithEveryLineOfPlay) {
  Solver solver;
  ModelSearch search(solver);
  for (int number = 0; number < 24; ++number) {
    const SolverPosition p = PlayedFor(number, 14 + number % 11);
    const Seat self = SeatToPlay(p);
    const int total = p.points13 + p.points24 + PointsInPlay(p);
    for (SeatMask rules : {SeatMask(SeatBit(2)), SeatMask(SeatBit(1) | SeatBit(3) | SeatBit(4)),
                           SeatMask(SeatBit(2) | SeatBit(3) | SeatBit(4))}) {
      if (rules & SeatBit(self)) continue;
      std::array<double, 33> values{};
      ASSERT_TRUE(search.ValueCards(p, rules, kHandSize, values));
      const TableState t = TableForPosition(p);
      for (Card c = 1; c <= kDeckSize; ++c) {
        if ((p.hands[self] & CardBit(c)) == 0 || !IsLegalCard(t, c)) continue;
        SolverPosition next = p;
        PlayCard(next, c);
        const double v13 = ByEveryLine(next, rules);
        EXPECT_NEAR(values[c], IsTeam13(self) ? v13 : total - v13, 1e-3)
            << "deal " << number << " rule seats " << int(rules) << " card " << int(c);
      }
    }
  }
}

// Nobody modelled, or the model ending where the solver takes over: the exact solver's
// values, from the first trick on.
TEST(ModelSearch, WithoutRuleSeatsIsTheExactSolver) {
  Solver solver, check;
  ModelSearch search(solver);
  for (int number = 0; number < 12; ++number) {
    const SolverPosition p = PlayedFor(number, number % 6);
    const auto exact = check.SolveAllCards(p);
    std::array<double, 33> values{};
    ASSERT_TRUE(search.ValueCards(p, 0, 1, values));
    for (Card c = 1; c <= kDeckSize; ++c) {
      if (exact[c] == kNotPlayable) continue;
      EXPECT_NEAR(values[c], exact[c], 1e-3) << number << " " << int(c);
    }
  }
}

}  // namespace
}  // namespace orv
