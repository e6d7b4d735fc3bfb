// How long the computer players take: one choice at each of a set of fixed positions,
// and whole seeded deals played out by the choosers alone (cards per second).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "players/choosers.h"
#include "players/position_line.h"
#include "support/deal_flow.h"

namespace orv {
namespace {

struct NamedPosition {
  const char* name;
  const char* line;
};

const NamedPosition kPositions[] = {
    {"lead/short_ace",
     "leader=3 trick= hands=1,10,13,18,3,26/6,20,2,12,15,8/24,16,9,21,11,19/25,14,23,4,7,17 "
     "opening13=1 points13=37"},
    {"lead/random",
     "leader=4 trick= hands=32,5,4,19,11,30/6,2,7,21,24,26/8,23,10,25,1,3/16,28,13,22,9,14 "
     "opening13=1 points24=30"},
    {"second/follow",
     "leader=1 trick=15 hands=2,4,7,8,18,29,31/3,10,11,14,17,20,26,30/1,6,9,19,22,23,25,27/"
     "5,12,13,16,21,24,28,32 opening13=1"},
    {"second/trump",
     "leader=1 trick=13 hands=2,12,5,7/9,26,22,6,11/31,27,28,24,18/17,3,16,4,1 "
     "opening13=0 points13=36 points24=6"},
    {"third/short_ace",
     "leader=1 trick=20,18 hands=2,3,5,13,16,23,26/1,11,19,22,30,31,32/10,12,15,17,21,25,27,28/"
     "4,6,7,8,9,14,24,29 opening13=1"},
    {"third/void",
     "leader=2 trick=25,21 hands=3,12,17,18,22,23,24/1,5,7,9,11,26/4,6,10,13,14,29/"
     "2,8,15,16,19,20,28 opening13=0 points24=11"},
    {"fourth/partner_winning",
     "leader=2 trick=24,23,26 hands=29,22,25,5,20,14,2,21/32,15,19,13,10,3,18/27,4,11,8,9,30,12/"
     "28,7,17,31,6,1,16 opening13=0"},
    {"fourth/last_two",
     "leader=2 trick=13,6,3 hands=1,8/11/14/7 opening13=1 points13=45 points24=59"},
};

void ChooseAt(benchmark::State& state, const char* line, bool timeOfDay) {
  Position p;
  std::string error;
  if (!ParsePosition(line, p, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto random = timeOfDay ? MakeTimeOfDayRandom() : MakeSeededRandom(1);
  for (auto _ : state) benchmark::DoNotOptimize(ChooseCard(p.Table, *random));
}

void PlayOutDeals(benchmark::State& state) {
  std::mt19937 shuffle(1);
  const auto random = MakeSeededRandom(2);
  std::int64_t cards = 0;
  int deal = 0;
  for (auto _ : state) {
    std::optional<TableState> dealt;
    while (!(dealt = test::DealtFrom(shuffle, Seat(++deal % 4 + 1)))) {
    }
    TableState t = *dealt;
    while (t.CardsLeft > 0) PlayInTurn(t, ChooseCard(t, *random));
    cards += kDeckSize;
  }
  state.SetItemsProcessed(cards);
}

const int kRegistered = [] {
  for (const auto& p : kPositions)
    benchmark::RegisterBenchmark((std::string("Choose/") + p.name).c_str(), ChooseAt, p.line,
                                 false);
  // The program's source reseeds from the millisecond clock before every draw, so a
  // repeated draw waits for the clock to move on.
  benchmark::RegisterBenchmark("Choose/lead/random_time_of_day", ChooseAt, kPositions[1].line,
                               true);
  benchmark::RegisterBenchmark("PlayOutDeals", PlayOutDeals);
  return 0;
}();

}  // namespace
}  // namespace orv
