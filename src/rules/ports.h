// The ports through which the engine and the computer players reach the world. The
// program plugs in Qt and the time of day; tests and the tool plug in scripted or seeded
// versions, so every run can be repeated.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace orv {

// The resource module's string table: UTF-8 text for an id (already offset by the
// caller), empty for an id the module lacks.
class Texts {
 public:
  virtual ~Texts() = default;
  virtual std::string LoadText(int id) const = 0;
};

// Uniform random numbers. The program's source reseeds from the time of day in
// milliseconds; a seeded source ignores Reseed so a run can be replayed.
class Random {
 public:
  virtual ~Random() = default;
  virtual void Reseed() = 0;
  virtual int Next(int n) = 0;  // uniform in 0..n-1, n >= 1
  // A value 0..n-1 that `allowed` accepts: reseed and draw again until one is, as the
  // players' random lead does. A source that follows every branch of a chooser instead
  // (players/chooser_odds.h) answers among the accepted values at once. At least one
  // value must be accepted.
  virtual int NextAccepted(int n, const std::function<bool(int)>& allowed);
};

// A one-callback repeating timer, as the table's three timers are.
class Timer {
 public:
  virtual ~Timer() = default;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
  virtual void SetInterval(int milliseconds) = 0;
  virtual int Interval() const = 0;
  virtual void SetCallback(std::function<void()> onTick) = 0;
};

// The program's random source: a generator reseeded from the time of day on Reseed.
std::unique_ptr<Random> MakeTimeOfDayRandom();

// A repeatable source: Reseed does nothing, draws follow the seed.
std::unique_ptr<Random> MakeSeededRandom(unsigned long long seed);

}  // namespace orv
