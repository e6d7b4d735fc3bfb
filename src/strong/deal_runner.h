// Whole deals and matches with a rule-list or a strong player in each seat, for the
// tool's selfplay, the benchmarks and the tests: a seeded shuffle, the throw-ins and the
// single-trump exchanges as the table makes them, eight tricks through the rules' own
// state changes. Seat 4 stands in for the human: the strong seats infer nothing from
// his plays, and his weak hands are thrown in by the computer players' rule.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "players/history_odds.h"
#include "rules/ports.h"
#include "strong/strong_player.h"

namespace orv {

enum class SeatKind : std::uint8_t { Classic, Strong };
using SeatKinds = std::array<SeatKind, 5>;  // [seat 1..4]

// Eight cards a seat, sorted out by nothing: thrown in or not, as dealt.
using DealtHands = std::array<HandBits, 5>;

// A shuffle of the deck; again until no seat throws its hand in.
DealtHands DealPlayable(std::mt19937& shuffle);

// True when the seat's eight cards are thrown in: too few points and too few high trumps,
// the four queens, or eight trumps.
bool ThrownIn(HandBits hand);

// The same deal with the sides' cards swapped: seat s gets what seat s+1 held (seat 4
// what seat 1 held); led by the seat before, it plays the same cards in the same order.
DealtHands SidesSwapped(const DealtHands& hands);

class DealRunner {
 public:
  DealRunner(SeatKinds kinds, StrongBudget budget, unsigned long long seed);

  // Plays the deal out from the hands dealt; the card points seats 1 and 3 take.
  int PlayDeal(const DealtHands& dealt, Seat firstLeader);

  // The milliseconds of every strong decision with more than one card to choose from.
  const std::vector<double>& StrongMoveTimes() const { return moveTimes; }

 private:
  Card Give(Seat receiver, HandBits hand, Card trump, Seat firstLeader, std::uint8_t opening13);

  SeatKinds kinds;
  StrongBudget budget;
  std::unique_ptr<Random> random;
  std::mt19937 seeds;
  StrongPlayer strong;
  std::vector<double> moveTimes;
};

struct RunnerMatch {
  bool Won13 = false;
  int Penalty13 = 0;
  int Penalty24 = 0;
  int Deals = 0;
  std::vector<int> Points13;  // each deal's card points of seats 1 and 3
};

// A match: deals until a side passes five penalty points, the first lead going round.
// `swapped` plays every deal with the sides' cards swapped.
RunnerMatch PlayMatch(DealRunner& runner, std::mt19937 shuffle, Seat firstLeader, bool swapped);

}  // namespace orv
