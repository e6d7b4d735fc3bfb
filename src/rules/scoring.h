// How a played-out deal turns into penalty points.
#pragma once

namespace orv {

struct DealPenalties {
  int Team13 = 0;
  int Team24 = 0;
};

// A team with fewer than 60 card points takes one penalty point, two below 30; a
// 60 : 60 deal counts for nobody. Team24 holds what Team13 lacks of 120.
constexpr DealPenalties PenaltiesForDeal(int dealPoints13) {
  if (dealPoints13 < 30) return {2, 0};
  if (dealPoints13 < 60) return {1, 0};
  if (dealPoints13 == 60) return {0, 0};
  if (dealPoints13 <= 90) return {0, 1};
  return {0, 2};
}

}  // namespace orv
