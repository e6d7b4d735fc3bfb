// The hint's averages over the drawn deals and the review of whole played deals, checked
// against the solver on the real hands; the result lines the table shows after a deal.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "advice/advisor.h"
#include "advice_matches.h"
#include "analysis/solver.h"
#include "match/deal_file.h"
#include "rules/scoring.h"
#include "rules/text_ids.h"
#include "rules/trick.h"

namespace orv::test {
namespace {

TEST(Hint, LateInADealEveryDistinctDealIsSolvedAndTheBestAverageWins) {
  Advisor advisor;
  Solver check;
  int hints = 0;
  PlayMatch(3, {[&](const PlayTable& table) {
                  if (table.State().CardsLeft > 3 || hints >= 6) return;
                  const HumanView view = HumanViewOf(table.Log());
                  // Every way of giving the unseen cards to seats 1..3, kept when it
                  // agrees with the view.
                  std::vector<Card> unseen;
                  for (Card c = 1; c <= kDeckSize; ++c)
                    if (view.Unseen & CardBit(c)) unseen.push_back(c);
                  ASSERT_LE(unseen.size(), 9u);
                  int ways = 1;
                  for (std::size_t k = 0; k < unseen.size(); ++k) ways *= 3;
                  std::vector<SolverPosition> agreeing;
                  for (int way = 0; way < ways; ++way) {
                    SolverPosition deal;
                    deal.hands = view.Known;
                    deal.hands[kHumanSeat] = view.Hand;
                    int w = way;
                    for (Card c : unseen) {
                      deal.hands[1 + w % 3] |= CardBit(c);
                      w /= 3;
                    }
                    bool agrees = true;
                    for (Seat s = 1; s <= 3; ++s) {
                      agrees = agrees && CountCards(deal.hands[s]) == view.HandSizes[s];
                      for (int g = 0; g < kGroups; ++g)
                        if (view.Voids[s] & (1u << g))
                          agrees = agrees && !(deal.hands[s] & GroupSet(g));
                    }
                    if (!agrees) continue;
                    deal.leader = view.Leader;
                    deal.trick = view.Trick;
                    deal.trickCount = view.TrickCount;
                    deal.opening13 = view.Opening13;
                    deal.points13 = view.Points13;
                    deal.points24 = view.Points24;
                    agreeing.push_back(deal);
                  }
                  // Beyond the hint's maximum it draws instead: not this test's case.
                  if (agreeing.size() > 400) return;
                  std::map<Card, double> sums;
                  for (const auto& deal : agreeing) {
                    const auto values = check.SolveAllCards(deal);
                    for (Card c = 1; c <= kDeckSize; ++c)
                      if (values[c] != kNotPlayable) sums[c] += values[c];
                  }
                  // Without the inference every agreeing deal counts alike; the averages
                  // with all hands open decide (the exact hint aside).
                  HintBudget budget{std::chrono::hours(1), 32, 400, false};
                  budget.ExactFrom = 0;
                  const Hint hint = advisor.ComputeHint(view, 9, budget);
                  ++hints;
                  ASSERT_EQ(hint.Deals, int(agreeing.size()));
                  ASSERT_NE(hint.Best, kNoCard);
                  EXPECT_TRUE(view.Hand & CardBit(hint.Best));
                  for (const auto& [card, sum] : sums) {
                    EXPECT_NEAR(hint.Average[card], sum / hint.Deals, 1e-9);
                    EXPECT_LE(hint.Average[card], hint.Expected + 1e-9);
                  }
                },
                nullptr});
  EXPECT_EQ(hints, 6);
}

// With the inference, late in a deal every agreeing deal is weighed by the rule-list
// seats' plays: those they rule out are left out, the others solved and averaged by their
// weight; the deal really played is never left out.
TEST(Hint, TheInferenceWeighsEveryAgreeingDealByThePlays) {
  Advisor advisor;
  Solver check;
  int hints = 0;
  PlayMatch(5, {[&](const PlayTable& table) {
                  if (table.State().CardsLeft > 3 || hints >= 6) return;
                  const HumanView view = HumanViewOf(table.Log());
                  const auto agreeing = AllDeals(view, 2000);
                  if (!agreeing) return;
                  SolverPosition truth = SolverPositionFromTable(table.State());
                  EXPECT_GT(LikelihoodOf(view, truth), 0.0);
                  std::map<Card, double> sums;
                  double weight = 0;
                  int possible = 0;
                  for (const auto& deal : *agreeing) {
                    const double w = LikelihoodOf(view, deal);
                    if (w == 0) continue;
                    ++possible;
                    weight += w;
                    const auto values = check.SolveAllCards(deal);
                    for (Card c = 1; c <= kDeckSize; ++c)
                      if (values[c] != kNotPlayable) sums[c] += w * values[c];
                  }
                  HintBudget budget{std::chrono::hours(1), 32, 2000};
                  budget.Candidates = 2000;
                  const Hint hint = advisor.ComputeHint(view, 9, budget);
                  ++hints;
                  EXPECT_EQ(hint.Deals, possible);
                  EXPECT_EQ(hint.Impossible, int(agreeing->size()) - possible);
                  for (const auto& [card, sum] : sums)
                    EXPECT_NEAR(hint.Average[card], sum / weight, 1e-9);
                  // Strong computer seats are not rule lists: their plays rule nothing out.
                  DealLog strong = table.Log();
                  strong.RuleSeats = 0;
                  const Hint open = advisor.ComputeHint(HumanViewOf(strong), 9, budget);
                  EXPECT_EQ(open.Impossible, 0);
                  EXPECT_EQ(open.Deals, int(agreeing->size()));
                },
                nullptr});
  EXPECT_EQ(hints, 6);
}

TEST(Hint, EarlyInADealAtLeastTheMinimumIsSolvedAndACancelledHintNamesNoCard) {
  Advisor advisor;
  bool checked = false;
  PlayMatch(8, {[&](const PlayTable& table) {
                  if (checked || table.State().CardsLeft != 5) return;
                  checked = true;
                  const HumanView view = HumanViewOf(table.Log());
                  // The drawing and sharing of deals, every agreeing deal alike.
                  const Hint hint = advisor.ComputeHint(
                      view, 4, HintBudget{std::chrono::milliseconds(0), 32, 400, false});
                  EXPECT_EQ(hint.Deals, 32);
                  EXPECT_NE(hint.Best, kNoCard);
                  EXPECT_GE(hint.Expected, view.Points24);
                  EXPECT_LE(hint.Expected, kDeckPoints - view.Points13);
                  // Shared out between two solvers on two threads, the same deals are
                  // solved as by one solver alone.
                  Solver first, second;
                  Solver* const both[] = {&first, &second};
                  const HintBudget fixed{std::chrono::milliseconds(0), 32, 32, false};
                  const Hint shared = ComputeHint(view, both, 4, fixed);
                  const Hint alone = ComputeHint(view, first, 4, fixed);
                  EXPECT_EQ(shared.Deals, 32);
                  EXPECT_EQ(shared.Best, alone.Best);
                  EXPECT_EQ(shared.Average, alone.Average);
                  // Past its limit a hint answers from the deals solved by then.
                  HintBudget hurried{std::chrono::milliseconds(0), 400, 400, false};
                  hurried.Limit = std::chrono::milliseconds(0);
                  const Hint quick = advisor.ComputeHint(view, 4, hurried);
                  EXPECT_GE(quick.Deals, 1);
                  EXPECT_LT(quick.Deals, 400);
                  EXPECT_NE(quick.Best, kNoCard);
                  EXPECT_FALSE(quick.Cancelled);
                  const std::atomic<bool> cancel{true};
                  const Hint cancelled = advisor.ComputeHint(view, 4, HintBudget{}, &cancel);
                  EXPECT_TRUE(cancelled.Cancelled);
                  EXPECT_EQ(cancelled.Best, kNoCard);
                },
                nullptr});
  EXPECT_TRUE(checked);
}

// Replays the log to the human's play `index` and solves there with all hands open.
std::array<int, 33> ValuesBefore(const DealLog& log, std::size_t index, Solver& solver) {
  SolverPosition p;
  p.hands = log.StartHands;
  p.leader = log.FirstLeader;
  p.opening13 = log.OpeningTeam13;
  for (std::size_t i = 0; i < index; ++i) {
    EXPECT_EQ(SeatToPlay(p), log.Plays[i].PlayedBy);
    PlayCard(p, log.Plays[i].Played);
  }
  return solver.SolveAllCards(p);
}

TEST(Review, NamesTheHumansFirstCostlyCardAndWhatHisSideTook) {
  Advisor advisor;
  Solver check;
  int reviews = 0, mistakes = 0;
  for (unsigned seed : {2u, 4u}) {
    PlayMatch(seed, {nullptr, [&](const PlayTable& table) {
                       const DealLog& log = table.Log();
                       const DealReview review = advisor.Review(log);
                       ASSERT_EQ(review.Available, log.FromStart);
                       if (!review.Available) return;
                       ++reviews;
                       EXPECT_EQ(review.Taken, table.State().DealPoints24);
                       EXPECT_GE(review.BestFromStart, 0);
                       EXPECT_LE(review.BestFromStart, kDeckPoints);
                       // Every card of the human's before the one named kept his side's
                       // best value; the named one lost `Lost` against `Better`.
                       for (std::size_t i = 0; i < log.Plays.size(); ++i) {
                         if (log.Plays[i].PlayedBy != kHumanSeat) continue;
                         const auto values = ValuesBefore(log, i, check);
                         const int best = *std::max_element(values.begin() + 1, values.end());
                         const int trick = int(i / 4) + 1;
                         if (review.Mistake && trick == review.Trick) {
                           EXPECT_EQ(log.Plays[i].Played, review.Played);
                           EXPECT_EQ(best - values[review.Played], review.Lost);
                           EXPECT_EQ(values[review.Better], best);
                           ++mistakes;
                           break;
                         }
                         EXPECT_EQ(values[log.Plays[i].Played], best) << "trick " << trick;
                       }
                     }});
  }
  EXPECT_GT(reviews, 5);
  EXPECT_GT(mistakes, 0);
}

TEST(Review, ADealContinuedFromASavedGameIsReviewedFromWhereItWasContinued) {
  TableState t;
  t.CardsLeft = 2;
  t.Leader = t.CurrentSeat = 1;
  t.Hands = {};
  t.DealPoints13 = 40;
  t.DealPoints24 = 60;
  const Card hands[5][2] = {{}, {1, 2}, {3, 4}, {5, 6}, {7, 8}};
  for (Seat s = 1; s <= kSeats; ++s)
    for (int k = 0; k < 2; ++k) t.Hands[s][k + 1] = hands[s][k];
  DealLog log;
  log.BeginRestored(t);
  EXPECT_FALSE(log.FromStart);
  Advisor advisor;
  const DealReview review = advisor.Review(log);
  EXPECT_TRUE(review.Available);
  EXPECT_TRUE(review.Continued);
  EXPECT_EQ(review.FirstTrick, 7);
  EXPECT_EQ(review.Taken, 60) << "the points taken before count";
  // The hint still works from what was restored: the cards gone are not unseen.
  const HumanView view = HumanViewOf(log);
  EXPECT_EQ(view.Unseen,
            CardBit(1) | CardBit(2) | CardBit(3) | CardBit(4) | CardBit(5) | CardBit(6));
}

// A deal continued at the human's turn, some of the trick played: its record as the table
// restores it, played out as the deal went on. The review starts at that trick, its best
// play is the open position's there (the points taken before included), and the human's
// cards from there are graded as in a whole deal's review.
TEST(Review, AContinuedDealIsReviewedAsTheOpenPositionWhereItWasContinued) {
  Advisor advisor;
  Solver check;
  const HintBudget grading = ReviewHintBudget();
  int reviews = 0;
  DealLog restored;
  std::size_t offset = 0;  // the whole deal's plays before the restored record's first
  PlayMatch(5, {[&](const PlayTable& table) {
                  const TableState& s = table.State();
                  if (offset != 0 || reviews >= 3 || s.CardsLeft > 6 || TrickPosition(s) == 1)
                    return;
                  restored.BeginRestored(s);
                  offset = table.Log().Plays.size() - restored.Plays.size();
                },
                [&](const PlayTable& table) {
                  if (offset == 0) return;
                  const DealLog& whole = table.Log();
                  for (std::size_t i = offset + restored.Plays.size(); i < whole.Plays.size(); ++i)
                    restored.AddPlay(whole.Plays[i].PlayedBy, whole.Plays[i].Played);
                  const DealReview review = advisor.Review(restored, &grading);
                  ASSERT_TRUE(review.Available);
                  ++reviews;
                  EXPECT_TRUE(review.Continued);
                  EXPECT_TRUE(review.Graded);
                  EXPECT_EQ(review.FirstTrick, int(offset / 4) + 1);
                  EXPECT_EQ(review.Taken, table.State().DealPoints24);
                  // The whole deal's open position at that trick's first lead, solved.
                  const SolverPosition there = PositionAfter(whole, offset);
                  check.Clear();
                  const int best = check.SolveBest(there);
                  EXPECT_EQ(review.BestFromStart,
                            IsTeam13(there.leader) ? kDeckPoints - best : best);
                  for (std::size_t i = offset; i < whole.Plays.size(); ++i) {
                    if (whole.Plays[i].PlayedBy != kHumanSeat) continue;
                    const auto values = ValuesBefore(whole, i, check);
                    const int most = *std::max_element(values.begin() + 1, values.end());
                    const int trick = int(i / 4) + 1;
                    if (review.Mistake && trick == review.Trick) {
                      EXPECT_EQ(whole.Plays[i].Played, review.Played);
                      EXPECT_EQ(most - values[review.Played], review.Lost);
                      break;
                    }
                    EXPECT_EQ(values[whole.Plays[i].Played], most) << "trick " << trick;
                  }
                  if (review.KnownMistake) {
                    EXPECT_GE(review.KnownTrick, review.FirstTrick);
                  }
                  offset = 0;
                }});
  EXPECT_GE(reviews, 2);
}

// Result texts with their fields marked, so the numbers can be read back.
class MarkedTexts : public Texts {
 public:
  std::string LoadText(int id) const override {
    switch (id) {
      case kTextDealResult:
        return "%1/%2 %3 %4:%5";
      case kTextPenaltyForYou:
        return "you+%1";
      case kTextPenaltyForThem:
        return "they+%1";
      case kTextPenaltyForNobody:
        return "none";
      case kTextYouWin:
        return "won with %1 %2:%3";
      case kTextTheyWin:
        return "lost to %1+%2 %3:%4";
      case kTextReviewKey:
        return "F2";
      default:
        return "T" + std::to_string(id);
    }
  }
};

TEST(DealResult, EveryDealSaysWhatEachSideTookAndTheMatchWhoWon) {
  MarkedTexts texts;
  for (unsigned seed : {1u, 6u, 9u}) {
    SCOPED_TRACE(seed);
    const auto random = MakeSeededRandom(seed);
    HeadlessMatch match(*random, DefaultMatchSetup(), &texts);
    std::vector<std::string> expected;
    int penalty13 = 0, penalty24 = 0;
    match.Ui().OnDealResult = [&](const DealResultMessage&) {
      const TableState& s = match.Table().State();
      const DealPenalties p = PenaltiesForDeal(s.DealPoints13);
      penalty13 += p.Team13;
      penalty24 += p.Team24;
      const std::string penalty = p.Team24   ? "you+" + std::to_string(p.Team24)
                                  : p.Team13 ? "they+" + std::to_string(p.Team13)
                                             : "none";
      expected.push_back(std::to_string(s.DealPoints24) + "/" + std::to_string(s.DealPoints13) +
                         " " + penalty + " " + std::to_string(penalty24) + ":" +
                         std::to_string(penalty13));
    };
    match.Table().FormActivate();
    ASSERT_TRUE(match.PlayToEnd());
    const auto& results = match.Ui().DealResults;
    ASSERT_EQ(results.size(), expected.size());
    for (std::size_t k = 0; k < results.size(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(results[k].Details.front(), expected[k]);
      EXPECT_TRUE(results[k].Review);
      EXPECT_EQ(results[k].Details.back(), "F2");
    }
    // The last message ends the match: "Game over", then who won with the losers' score
    // first.
    const auto& last = results.back();
    EXPECT_EQ(last.Line1, "T" + std::to_string(kTextGameOver));
    ASSERT_EQ(last.Details.size(), 3u);
    const std::string won =
        "won with Two " + std::to_string(penalty13) + ":" + std::to_string(penalty24);
    const std::string lost =
        "lost to One+Three " + std::to_string(penalty24) + ":" + std::to_string(penalty13);
    ASSERT_TRUE(match.Table().Outcome().Finished);
    EXPECT_EQ(last.Details[1], match.Table().Outcome().Finished->HumanTeamWon ? won : lost);
    EXPECT_GT(std::max(penalty13, penalty24), 5);
  }
}

}  // namespace
}  // namespace orv::test
