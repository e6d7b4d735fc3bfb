// Whole matches through the table: deals, dialogs answered by script, the three timers
// on the manual clock and the screen data, the computer players in all four seats.
#include <benchmark/benchmark.h>

#include "harness/headless_match.h"

namespace orv {
namespace {

class CardCounter : public PlayObserver {
 public:
  void CardPlayed(const TableState&, Seat, int, Card, bool) override { ++cards; }
  long long cards = 0;
};

void BM_WholeMatch(benchmark::State& state) {
  auto random = MakeSeededRandom(1);
  CardCounter counter;
  for (auto _ : state) {
    MatchSetup setup = DefaultMatchSetup();
    setup.Settings.AutoGame = true;
    setup.Settings.PictureChange = true;
    HeadlessMatch match(*random, setup);
    match.Ui().KeepLog = false;
    match.Table().SetObserver(&counter);
    match.Table().FormActivate();
    benchmark::DoNotOptimize(match.PlayToEnd());
  }
  state.SetItemsProcessed(counter.cards);
  state.counters["cards_per_match"] =
      benchmark::Counter(double(counter.cards) / double(state.iterations()));
}
BENCHMARK(BM_WholeMatch);

}  // namespace
}  // namespace orv
