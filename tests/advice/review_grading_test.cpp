// The review graded on what the human could know, over whole deals of a seeded match: the
// hint is worked out again at each of his turns, so this takes minutes under the
// sanitizers and runs with the slow tests.
#include <gtest/gtest.h>

#include "advice/advisor.h"
#include "advice/hint.h"
#include "advice/human_view.h"
#include "advice/review.h"
#include "advice_matches.h"
#include "analysis/solver.h"

namespace orv::test {
namespace {

// Graded on what he could know: the hint at each of his turns (as the review budgets it)
// values his card; the first short of its best by the tolerance is the mistake, with what
// it cost; the first card costly with all hands open is unlucky exactly when the hint
// valued it as a best card.
TEST(Review, GradesEachCardOnWhatTheHumanCouldKnow) {
  Advisor advisor;
  Solver solver;
  const HintBudget grading = ReviewHintBudget();
  int graded = 0, unlucky = 0, mistakes = 0;
  PlayMatch(4, {nullptr, [&](const PlayTable& table) {
                  if (graded >= 3) return;
                  const DealLog& log = table.Log();
                  const DealReview review = advisor.Review(log, &grading);
                  if (!review.Available) return;
                  ++graded;
                  ASSERT_TRUE(review.Graded);
                  // The same deal is graded alike.
                  if (graded == 1) {
                    const DealReview again = advisor.Review(log, &grading);
                    EXPECT_EQ(again.KnownPlayed, review.KnownPlayed);
                    EXPECT_EQ(again.KnownLost, review.KnownLost);
                  }
                  bool before = true;
                  for (std::size_t i = 0; i < log.Plays.size(); ++i) {
                    if (log.Plays[i].PlayedBy != kHumanSeat) continue;
                    DealLog then = log;
                    then.Plays.resize(i);
                    solver.Clear();
                    const Hint hint =
                        ComputeHint(HumanViewOf(then), solver, std::uint32_t(i + 1), grading);
                    const Card played = log.Plays[i].Played;
                    const double lost = hint.Known[hint.Best] - hint.Known[played];
                    const int trick = int(i / 4) + 1;
                    if (review.Mistake && trick == review.Trick) {
                      EXPECT_EQ(review.Unlucky, lost < kKnownTolerance);
                      unlucky += review.Unlucky;
                    }
                    if (!before) continue;
                    if (review.KnownMistake && trick == review.KnownTrick) {
                      EXPECT_EQ(played, review.KnownPlayed);
                      EXPECT_NEAR(lost, review.KnownLost, 1e-9);
                      EXPECT_EQ(hint.Best, review.KnownBetter);
                      ++mistakes;
                      before = false;
                    } else {
                      EXPECT_LT(lost, kKnownTolerance) << "trick " << trick;
                    }
                  }
                }});
  EXPECT_EQ(graded, 3);
  EXPECT_GT(mistakes + unlucky, 0);
}

}  // namespace
}  // namespace orv::test
