// How long a strong player takes to decide: seeded deals played out with strong seats 1
// and 3 against the rule lists, every decision with more than one card timed on the wall
// clock (the machine may be shared). The counters give the median, the 99th percentile
// and the slowest decision in milliseconds; a decision must stay under 300 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "strong/deal_runner.h"

namespace orv {
namespace {

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[std::size_t(share * double(values.size() - 1) + 0.5)];
}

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
  state.counters["moves"] = double(times.size());
  state.counters["median_ms"] = Percentile(times, 0.5);
  state.counters["p99_ms"] = Percentile(times, 0.99);
  state.counters["max_ms"] = Percentile(times, 1.0);
}
BENCHMARK(StrongMoves)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orv
