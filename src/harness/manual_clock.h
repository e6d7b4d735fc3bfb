// A clock for running the table without a window: its timers fire only when the clock
// is told to move on, in order of their due times. Tests and the selfplay tool drive
// whole matches with it.
#pragma once

#include <memory>
#include <vector>

#include "rules/ports.h"

namespace orv {

class ManualClock {
 public:
  ManualClock();
  ~ManualClock();
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  // A new timer of this clock, stopped, interval 0. The clock owns it.
  Timer& MakeTimer();

  // Milliseconds since the clock was made.
  long long Now() const { return now; }

  // Moves time on by `milliseconds`, firing every timer that falls due on the way, in
  // order (a repeating timer may fire several times). Returns the number of ticks.
  int Advance(long long milliseconds);

  // Moves time on to the next due timer and fires it. False when no timer runs.
  bool FireNext();

  // Milliseconds until the next due timer, or -1 when none runs.
  long long NextDue() const;

 private:
  class ManualTimer;
  ManualTimer* Earliest() const;

  std::vector<std::unique_ptr<ManualTimer>> timers;
  long long now = 0;
  long long startCount = 0;  // orders timers falling due at the same moment
};

}  // namespace orv
