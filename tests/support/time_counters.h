// The counters a benchmark of decision times reports: how many were timed, the median,
// the 99th percentile and the slowest, in milliseconds.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orv::test {

inline double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[std::size_t(share * double(values.size() - 1) + 0.5)];
}

inline void SetTimeCounters(benchmark::State& state, const std::vector<double>& ms,
                            const std::string& count = "moves") {
  state.counters[count] = double(ms.size());
  state.counters["median_ms"] = Percentile(ms, 0.5);
  state.counters["p99_ms"] = Percentile(ms, 0.99);
  state.counters["max_ms"] = Percentile(ms, 1.0);
}

}  // namespace orv::test
