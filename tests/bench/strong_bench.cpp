// How long a strong player takes to decide: seeded deals played out with strong seats 1
// and 3 against the rule lists, every decision with more than one card timed on the wall
// clock (the machine may be shared). The counters give the median, the 99th percentile
// and the slowest decision in milliseconds; a decision must stay under 300 ms.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "strong/deal_runner.h"
#include "support/time_counters.h"

namespace orv {
namespace {

void StrongMoves(benchmark::State& state) {
  constexpr int kDeals = 30;
  const SeatKinds kinds{SeatKind::Classic, SeatKind::Strong, SeatKind::Classic, SeatKind::Strong,
                        SeatKind::Classic};
  std::vector<double> times;
  for (auto _ : state) {
    DealRunner runner(kinds, StrongBudget{}, 27);
    std::mt19937 shuffle(2027);
    for (int k = 0; k < kDeals; ++k) runner.PlayDeal(DealPlayable(shuffle), Seat(k % 4 + 1));
    times = runner.StrongMoveTimes();
  }
  test::SetTimeCounters(state, times);
}
BENCHMARK(StrongMoves)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orv
