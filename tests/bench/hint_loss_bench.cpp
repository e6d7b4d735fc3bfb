// What the hint's card costs: on seeded positions where the human is to play (deals
// played by the rule lists to a point between his second and his seventh card), the
// points his side loses with the hinted card against the best card with every hand
// open, averaged; once with every agreeing deal alike and once weighed by the rule-list
// seats' plays. Both hints solve the same number of deals. Counters: the mean loss
// without and with the inference, and how often each hint names a best card.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "advice/hint.h"
#include "analysis/solver.h"
#include "players/choosers.h"
#include "rules/trick.h"
#include "support/deal_flow.h"

namespace orv {
namespace {

struct Seen {
  HumanView view;
  SolverPosition open;
};

std::vector<Seen> Positions(int count) {
  std::mt19937 shuffle(20271217);
  const auto random = MakeSeededRandom(17);
  std::vector<Seen> positions;
  for (int i = 0; int(positions.size()) < count; ++i) {
    TableState t = test::ShuffledDeal(shuffle, i);
    DealLog log;
    log.Begin(t);
    log.HandsReady(t);
    const int humanCards = 2 + i % 6;  // his 2nd..7th card
    int played = 0;
    for (;;) {
      if (t.CurrentSeat == kHumanSeat && ++played == humanCards) break;
      TableState copy = t;
      const Card card = ChooseCard(copy, *random);
      log.AddPlay(t.CurrentSeat, card);
      PlayInTurn(t, card);
    }
    SolverPosition open = SolverPositionFromTable(t);
    if (CountLegalCards(t, kHumanSeat, TrickPosition(t)) < 2) continue;
    positions.push_back({HumanViewOf(log), open});
  }
  return positions;
}

void HintLoss(benchmark::State& state) {
  const auto positions = Positions(int(state.range(0)));
  Solver solver, open;
  double loss[2] = {0, 0};
  int best[2] = {0, 0};
  for (auto _ : state) {
    for (const auto& p : positions) {
      const auto values = open.SolveAllCards(p.open);
      const int top = *std::max_element(values.begin() + 1, values.end());
      for (int inference = 0; inference < 2; ++inference) {
        HintBudget budget{std::chrono::milliseconds(0), 24, 24, inference == 1};
        budget.Limit = std::chrono::hours(1);  // the same deals whatever the machine's load
        const Hint hint = ComputeHint(p.view, solver, 9, budget);
        const int lost = top - values[hint.Best];
        loss[inference] += lost;
        best[inference] += lost == 0 ? 1 : 0;
      }
    }
  }
  const double n = double(positions.size());
  state.counters["positions"] = n;
  state.counters["loss_before"] = loss[0] / n;
  state.counters["loss_after"] = loss[1] / n;
  state.counters["best_before"] = best[0] / n;
  state.counters["best_after"] = best[1] / n;
}
BENCHMARK(HintLoss)->Arg(300)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orv
