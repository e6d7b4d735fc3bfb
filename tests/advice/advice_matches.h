// Whole matches on the manual clock with a hook at each of the human's turns and after
// each deal is scored: the advice tests read the table's record there.
#pragma once

#include <functional>

#include "harness/headless_match.h"

namespace orv::test {

struct MatchHooks {
  std::function<void(const PlayTable&)> humanTurn;   // the table waits for his card
  std::function<void(const PlayTable&)> dealScored;  // the deal's result is shown
};

inline void PlayMatch(unsigned seed, const MatchHooks& hooks, const Texts* texts = nullptr) {
  const auto random = MakeSeededRandom(seed);
  HeadlessMatch match(*random, DefaultMatchSetup(), texts);
  match.Ui().KeepLog = false;
  match.Ui().OnDealResult = [&](const DealResultMessage&) {
    if (hooks.dealScored) hooks.dealScored(match.Table());
  };
  match.Table().FormActivate();
  for (long long step = 0; step < 1'000'000 && !match.Table().Closed(); ++step) {
    if (match.Table().State().InputLocked == 0 && hooks.humanTurn) hooks.humanTurn(match.Table());
    if (!match.Step()) break;
  }
}

}  // namespace orv::test
