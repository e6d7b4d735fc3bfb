// The records table is sorted after every match; without the Windows version's limit of
// 63 rows it can grow long, and its sort is an insertion sort (see SortRecordRows).
#include <benchmark/benchmark.h>

#include "lobby/records_table.h"

namespace {

std::vector<orv::RecordsRow> Rows(int n) {
  std::vector<orv::RecordsRow> rows;
  for (int i = 0; i < n; ++i) {
    rows.push_back({std::to_string(i + 1), "Player " + std::to_string(i), "3",
                    std::to_string((i * 7919) % 1000 - 500)});
  }
  return rows;
}

// A new match moves one row in a table that was sorted before: the usual case.
void BM_SortAfterOneMatch(benchmark::State& state) {
  auto sorted = Rows(static_cast<int>(state.range(0)));
  orv::SortRecordRows(sorted, orv::kPointsColumn, true);
  sorted.back()[orv::kPointsColumn] = "9999";
  for (auto _ : state) {
    auto rows = sorted;
    orv::SortRecordRows(rows, orv::kPointsColumn, true);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_SortAfterOneMatch)->Arg(64)->Arg(1000)->Arg(10000);

// A click on the points title of a table in no order: the worst case.
void BM_SortShuffled(benchmark::State& state) {
  const auto shuffled = Rows(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto rows = shuffled;
    orv::SortRecordRows(rows, orv::kPointsColumn, false);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_SortShuffled)->Arg(64)->Arg(1000)->Arg(10000);

}  // namespace
