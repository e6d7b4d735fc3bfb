/*
 * Fires timers by hand. ManualClock owns its ManualTimers, each with a due time in the clock's
 * milliseconds. FireNext and Advance pick the earliest active timer. Ties are broken by order, a
 * number taken from the clock's startCount each time a timer starts or fires, so the timer that
 * started or fired earlier goes first. Time moves only inside these two calls.
 */
#include "harness/manual_clock.h"

#include <functional>

namespace orv {

// Starting a running timer leaves it as it is, like enabling an enabled timer.
class ManualClock::ManualTimer : public Timer {
 public:
  explicit ManualTimer(ManualClock& clock) : clock(clock) {}

  void Start() override {
    if (active) return;
    active = true;
    due = clock.now + interval;
    order = ++clock.startCount;
  }
  void Stop() override { active = false; }
  bool IsActive() const override { return active; }
  void SetInterval(int milliseconds) override {
    // A negative interval becomes 0; a running timer is due again one interval after now.
    interval = milliseconds < 0 ? 0 : milliseconds;
    if (active) due = clock.now + interval;
  }
  int Interval() const override { return interval; }
  void SetCallback(std::function<void()> onTick) override { callback = std::move(onTick); }

  // Fire leaves the timer active, so it keeps repeating until it is stopped.
  void Fire() {
    // A repeating timer is due again one interval on, unless its handler stops it.
    due = clock.now + interval;
    order = ++clock.startCount;
    if (callback) callback();
  }

  ManualClock& clock;
  std::function<void()> callback;
  bool active = false;
  int interval = 0;
  long long due = 0;
  long long order = 0;
};

ManualClock::ManualClock() = default;
ManualClock::~ManualClock() = default;

Timer& ManualClock::MakeTimer() {
  timers.push_back(std::make_unique<ManualTimer>(*this));
  return *timers.back();
}

ManualClock::ManualTimer* ManualClock::Earliest() const {
  ManualTimer* best = nullptr;
  for (const auto& t : timers) {
    if (!t->active) continue;
    if (best == nullptr || t->due < best->due || (t->due == best->due && t->order < best->order))
      best = t.get();
  }
  return best;
}

long long ManualClock::NextDue() const {
  const ManualTimer* t = Earliest();
  return t == nullptr ? -1 : t->due - now;
}

bool ManualClock::FireNext() {
  ManualTimer* t = Earliest();
  if (t == nullptr) return false;
  // now never moves backwards; a timer already due fires at the current time.
  if (t->due > now) now = t->due;
  t->Fire();
  return true;
}

// Example: now 0, and a running timer has interval 40 and is due at 40. Advance(100) fires it at
// 40 and 80; its next due time, 120, is past 100, so now becomes 100 and 2 is returned.
int ManualClock::Advance(long long milliseconds) {
  const long long end = now + milliseconds;
  int ticks = 0;
  for (ManualTimer* t = Earliest(); t != nullptr && t->due <= end; t = Earliest()) {
    if (t->due > now) now = t->due;
    t->Fire();
    ++ticks;
  }
  now = end;
  return ticks;
}

}  // namespace orv
