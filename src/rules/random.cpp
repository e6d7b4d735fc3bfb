/*
 * Both random sources share one Mersenne Twister class: the time-of-day source reseeds it from the
 * clock on each Reseed, and the seeded source ignores Reseed so its draws follow the starting
 * seed.
 */
#include <chrono>
#include <random>

#include "rules/ports.h"

namespace orv {

// With the clock source a rejected value repeats until the millisecond changes, while a seeded
// source simply moves its engine on; a predicate that rejects every value keeps the loop going.
int Random::NextAccepted(int n, const std::function<bool(int)>& allowed) {
  for (;;) {
    Reseed();
    const int value = Next(n);
    if (allowed(value)) return value;
  }
}

namespace {

class GeneratorRandom : public Random {
 public:
  GeneratorRandom(unsigned long long seed, bool reseedFromClock)
      : engine_(seed), reseedFromClock_(reseedFromClock) {}

  void Reseed() override {
    if (!reseedFromClock_) return;
    // The time of day in milliseconds, as the rules say: two draws within the same
    // millisecond give the same value.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    engine_.seed(static_cast<unsigned long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 86400000));
  }

  int Next(int n) override {
    // An n of 0 or 1 returns 0 without building a distribution.
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
  }

 private:
  std::mt19937_64 engine_;
  bool reseedFromClock_;
};

}  // namespace

std::unique_ptr<Random> MakeTimeOfDayRandom() {
  auto r = std::make_unique<GeneratorRandom>(0, true);
  r->Reseed();
  return r;
}

std::unique_ptr<Random> MakeSeededRandom(unsigned long long seed) {
  return std::make_unique<GeneratorRandom>(seed, false);
}

}  // namespace orv
