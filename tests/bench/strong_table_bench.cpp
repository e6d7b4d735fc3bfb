// How long a strong seat's card takes at the table: whole matches with a strong partner,
// strong opponents or both (the second argument: 1, 2, 3; with classic players beside
// them, the strong seats search the last tricks knowing how those play), at the fastest
// pace (0.11 s between moves) and at 1.0 s, each decision on the table's own budget for
// that pause. The counters give the median, the
// 99th percentile and the slowest decision in milliseconds; each must end inside the
// pause, which the counter `pause_ms` gives.
#include <benchmark/benchmark.h>

#include <vector>

#include "harness/headless_match.h"
#include "support/time_counters.h"

namespace orv {
namespace {

// Takes each strong decision's time as the table hands its card over.
class DecisionTimes : public PlayObserver {
 public:
  explicit DecisionTimes(const PlayTable& table) : table(table) {}
  void StrongCardChosen(const TableState&, const StrongSituation&, std::uint32_t, Card) override {
    times.push_back(double(table.Strong()->LastMicroseconds()) / 1000.0);
  }
  std::vector<double> times;

 private:
  const PlayTable& table;
};

void StrongSeatsAtTheTable(benchmark::State& state) {
  const float delay = float(state.range(0)) / 1000.0f;
  constexpr std::size_t kMoves = 400;
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (unsigned long long seed = 1; times.size() < kMoves; ++seed) {
      const auto random = MakeSeededRandom(seed);
      MatchSetup setup = DefaultMatchSetup();
      setup.Settings.MoveDelay = delay;
      setup.Settings.StrongPartner = (state.range(1) & 1) != 0;
      setup.Settings.StrongOpponents = (state.range(1) & 2) != 0;
      HeadlessMatch match(*random, setup);
      match.Ui().KeepLog = false;
      DecisionTimes observer(match.Table());
      match.Table().SetObserver(&observer);
      match.Table().FormActivate();
      match.PlayToEnd();
      times.insert(times.end(), observer.times.begin(), observer.times.end());
    }
  }
  test::SetTimeCounters(state, times);
  state.counters["pause_ms"] = double(state.range(0));
}
BENCHMARK(StrongSeatsAtTheTable)
    ->ArgsProduct({{110, 1000}, {1, 2, 3}})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace orv
