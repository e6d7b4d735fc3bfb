#include "players/chooser_odds.h"

#include <algorithm>

#include "players/choosers.h"

namespace orv {
namespace {

// Follows one branch: the values given for the draws so far, 0 for every draw past
// them; it notes how many values each draw could take, so the caller can go on to the
// next branch like an odometer.
class BranchRandom : public Random {
 public:
  explicit BranchRandom(std::vector<int>& values) : values(values) {}

  void Reseed() override {}

  int Next(int n) override {
    if (n < 1) n = 1;
    probability /= n;
    return Take(n);
  }

  int NextAccepted(int n, const std::function<bool(int)>& allowed) override {
    std::array<int, 33> accepted{};
    int count = 0;
    for (int v = 0; v < n && count < int(accepted.size()); ++v)
      if (allowed(v)) accepted[std::size_t(count++)] = v;
    if (count == 0) return 0;  // the chooser promises an accepted value
    probability /= count;
    return accepted[std::size_t(Take(count))];
  }

  std::vector<int> sizes;  // how many values each draw of this run could take
  double probability = 1.0;

 private:
  int Take(int n) {
    const std::size_t at = sizes.size();
    sizes.push_back(n);
    if (at == values.size()) values.push_back(0);
    return values[at];
  }

  std::vector<int>& values;
};

// Moves `values` on to the next branch; false when every branch has been run.
bool NextBranch(std::vector<int>& values, const std::vector<int>& sizes) {
  values.resize(sizes.size());
  while (!values.empty()) {
    if (values.back() + 1 < sizes[values.size() - 1]) {
      ++values.back();
      return true;
    }
    values.pop_back();
  }
  return false;
}

// The same walk as ChooserBranches, adding up each card's probability as it goes.
CardOdds OddsOf(const TableState& t, const ChooserCall& chooser) {
  CardOdds odds{};
  std::vector<int> values;
  do {
    TableState copy = t;
    BranchRandom random(values);
    odds[chooser(copy, random)] += random.probability;
    values.resize(random.sizes.size());
    if (!NextBranch(values, random.sizes)) break;
  } while (true);
  odds[kNoCard] = 0.0;
  return odds;
}

}  // namespace

std::vector<ChooserBranch> ChooserBranches(const TableState& t, const ChooserCall& chooser) {
  std::vector<ChooserBranch> branches;
  std::vector<int> values;
  do {
    TableState copy = t;
    BranchRandom random(values);
    const Card played = chooser(copy, random);
    branches.push_back({std::vector<int>(values.begin(), values.begin() + random.sizes.size()),
                        random.probability, played});
    values.resize(random.sizes.size());
    if (!NextBranch(values, random.sizes)) break;
  } while (true);
  return branches;
}

CardOdds ChooseCardOdds(const TableState& t) {
  return OddsOf(t, [](TableState& s, Random& r) { return ChooseCard(s, r); });
}

CardOdds CardToGiveOdds(const TableState& t, Seat seat) {
  return OddsOf(t, [seat](TableState& s, Random& r) { return CardToGive(s, seat, true, r); });
}

int ReplayRandom::Next(int n) {
  const int v = next < values.size() ? values[next++] : 0;
  return std::clamp(v, 0, std::max(n, 1) - 1);
}

int ReplayRandom::NextAccepted(int n, const std::function<bool(int)>& allowed) {
  int index = next < values.size() ? values[next++] : 0;
  int last = 0;
  for (int v = 0; v < n; ++v) {
    if (!allowed(v)) continue;
    last = v;
    if (index-- == 0) return v;
  }
  return last;
}

}  // namespace orv
