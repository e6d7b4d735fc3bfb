// The exact hint over the last tricks against a brute force: every strategy of the
// human's (one card at each later turn for each history of cards he has seen), every
// world played out by plain minimax with the strategy fixed.
#include "advice/exact_hint.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "advice/advisor.h"
#include "advice_matches.h"
#include "analysis/solver.h"

namespace orv::test {
namespace {

CardSet Legal(const SolverPosition& p, Seat seat) {
  const CardSet hand = p.hands[seat];
  if (p.trickCount == 0) {
    const CardSet plain = hand & ~GroupSet(kTrumpGroup);
    const bool opening = IsTeam13(seat) == (p.opening13 == 1);
    return opening && plain != 0 ? plain : hand;
  }
  const CardSet led = hand & GroupSet(CardGroup(p.trick[1]));
  return led != 0 ? led : hand;
}

std::vector<Card> CardsOf(CardSet set) {
  std::vector<Card> cards;
  for (Card c = 1; c <= kDeckSize; ++c)
    if (set & CardBit(c)) cards.push_back(c);
  return cards;
}

// The best weighed average the human reaches after `first` over every strategy.
class BruteForce {
 public:
  BruteForce(std::vector<SolverPosition> worlds, std::vector<double> weights)
      : worlds(std::move(worlds)), weights(std::move(weights)) {}

  // Nothing when the strategies are too many to try.
  std::optional<double> Value(Card first) {
    turns.clear();
    for (auto world : worlds) {
      PlayCard(world, first);
      std::vector<Card> seen{first};
      Collect(world, seen);
    }
    double strategies = 1;
    for (const auto& [history, legal] : turns) strategies *= CountCards(legal);
    if (strategies > 4096) return std::nullopt;
    std::vector<std::pair<std::vector<Card>, std::vector<Card>>> choices;
    for (const auto& [history, legal] : turns) choices.push_back({history, CardsOf(legal)});
    std::vector<std::size_t> pick(choices.size(), 0);
    double best = -1, total = 0;
    for (double w : weights) total += w;
    for (;;) {
      std::map<std::vector<Card>, Card> strategy;
      for (std::size_t k = 0; k < choices.size(); ++k)
        strategy[choices[k].first] = choices[k].second[pick[k]];
      double sum = 0;
      for (std::size_t i = 0; i < worlds.size(); ++i) {
        auto world = worlds[i];
        PlayCard(world, first);
        std::vector<Card> seen{first};
        sum += weights[i] * Minimax(world, seen, strategy);
      }
      best = std::max(best, sum / total);
      std::size_t k = 0;
      while (k < pick.size() && ++pick[k] == choices[k].second.size()) pick[k++] = 0;
      if (k == pick.size()) break;
    }
    return best;
  }

 private:
  // The human's later turns with a choice, by the cards seen before them.
  void Collect(const SolverPosition& p, std::vector<Card>& seen) {
    const Seat seat = SeatToPlay(p);
    const CardSet legal = Legal(p, seat);
    if (legal == 0) return;
    if (seat == kHumanSeat && CountCards(legal) > 1) turns[seen] = legal;
    for (Card c : CardsOf(legal)) {
      auto next = p;
      PlayCard(next, c);
      seen.push_back(c);
      Collect(next, seen);
      seen.pop_back();
    }
  }

  int Minimax(const SolverPosition& p, std::vector<Card>& seen,
              const std::map<std::vector<Card>, Card>& strategy) {
    const Seat seat = SeatToPlay(p);
    const CardSet legal = Legal(p, seat);
    if (legal == 0) return p.points24;
    if (seat == kHumanSeat) {
      const Card c = CountCards(legal) == 1 ? CardsOf(legal)[0] : strategy.at(seen);
      auto next = p;
      PlayCard(next, c);
      seen.push_back(c);
      const int v = Minimax(next, seen, strategy);
      seen.pop_back();
      return v;
    }
    int best = seat == 2 ? -1 : 1000;
    for (Card c : CardsOf(legal)) {
      auto next = p;
      PlayCard(next, c);
      seen.push_back(c);
      const int v = Minimax(next, seen, strategy);
      seen.pop_back();
      best = seat == 2 ? std::max(best, v) : std::min(best, v);
    }
    return best;
  }

  std::vector<SolverPosition> worlds;
  std::vector<double> weights;
  std::map<std::vector<Card>, CardSet> turns;
};

HintBudget ExactBudget(bool inference) {
  HintBudget budget;
  budget.Inference = inference;
  budget.ExactTime = std::chrono::minutes(1);
  return budget;
}

// Late in real deals, with the inference: each legal card's value is the best any strategy
// reaches, never more than its average with all hands open, and the hint's card is the best.
TEST(ExactHint, EveryCardIsWorthWhatTheBestStrategyReaches) {
  Advisor advisor;
  int checked = 0;
  for (unsigned seed : {3u, 5u}) {
    PlayMatch(seed, {[&](const PlayTable& table) {
                       const int cards = table.State().CardsLeft;
                       if (cards > 3 || cards < 2 || checked >= 12) return;
                       const HumanView view = HumanViewOf(table.Log());
                       const auto all = AllDeals(view, 60);
                       if (!all) return;
                       std::vector<SolverPosition> worlds;
                       std::vector<double> weights;
                       for (const auto& deal : *all) {
                         const double w = LikelihoodOf(view, deal);
                         if (w > 0) {
                           worlds.push_back(deal);
                           weights.push_back(w);
                         }
                       }
                       if (worlds.empty()) {
                         worlds = *all;
                         weights.assign(worlds.size(), 1.0);
                       }
                       const Hint hint = advisor.ComputeHint(view, 1, ExactBudget(true));
                       ASSERT_TRUE(hint.Exact);
                       ASSERT_EQ(hint.Deals, int(worlds.size()));
                       BruteForce brute(worlds, weights);
                       const CardSet legal = Legal(worlds.front(), kHumanSeat);
                       for (Card card : CardsOf(legal)) {
                         const auto value = brute.Value(card);
                         if (!value) return;
                         EXPECT_NEAR(hint.Known[card], *value, 1e-9) << int(card);
                         EXPECT_LE(hint.Known[card], hint.Average[card] + 1e-9);
                         EXPECT_LE(hint.Known[card], hint.Expected + 1e-9);
                       }
                       ++checked;
                     },
                     nullptr});
  }
  EXPECT_GE(checked, 8);
}

// Seat 1 led the 7 of clubs, the partner's king followed and seat 3 threw the ace of hearts:
// seat 3 has no club. The human holds three trumps (Q♦, J♥, 8♦); the partner's two hearts
// are known to him, and the Q♣, J♦, J♣ and A♠ lie two and two with seats 1 and 3 in six
// ways. With all hands open the 8♦ is best on average, as in every deal the next card is
// right; but which is right depends on the deal, which the human cannot tell. The J♥
// needs no such knowledge and is worth more to him.
TEST(ExactHint, AFollowUpTheHumanCannotKnowIsNotCredited) {
  HumanView view;
  view.RuleSeats = 0;
  view.Leader = 1;
  view.Opening13 = 1;
  view.Points24 = 78;
  view.Trick = {kNoCard, 20, 17, 27, kNoCard};
  view.TrickCount = 3;
  view.Hand = CardBit(4) | CardBit(7) | CardBit(13);
  view.HandSizes = {0, 2, 2, 2, 3};
  view.Known[2] = CardBit(29) | CardBit(30);
  view.Voids[3] = 1u << CardGroup(20);
  view.Unseen = CardBit(1) | CardBit(6) | CardBit(8) | CardBit(21);
  Advisor advisor;
  const Hint hint = advisor.ComputeHint(view, 1, ExactBudget(false));
  ASSERT_TRUE(hint.Exact);
  EXPECT_EQ(hint.Deals, 6);
  const auto worlds = AllDeals(view, 100);
  ASSERT_TRUE(worlds && worlds->size() == 6u);
  BruteForce brute(*worlds, std::vector<double>(6, 1.0));
  for (Card card : {Card(4), Card(7), Card(13)})
    EXPECT_NEAR(hint.Known[card], *brute.Value(card), 1e-9) << int(card);
  EXPECT_GT(hint.Average[13], hint.Average[7]);
  EXPECT_GT(hint.Average[13], hint.Average[4]);
  EXPECT_GT(hint.Known[7], hint.Known[13]);
  EXPECT_EQ(hint.Best, 7);
  // The sampled hint, all hands open, would name the 8♦.
  HintBudget open = ExactBudget(false);
  open.ExactFrom = 0;
  EXPECT_EQ(advisor.ComputeHint(view, 1, open).Best, 13);
}

}  // namespace
}  // namespace orv::test
