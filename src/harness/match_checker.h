// Watches a match card by card and checks the table state's invariants: the 32 cards
// are spread over the live hands, the trick and the tricks taken, each exactly once;
// live hands are sorted and of equal size at a trick's start; each seat's GroupCount
// agrees with its cards; the deal points add up to the points taken; every card played
// was legal. Counts what it sees for the selfplay report.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "match/play_table.h"

namespace orv {

class MatchChecker : public PlayObserver {
 public:
  struct Counts {
    long long Deals = 0;                  // played out and scored
    long long DealAttempts = 0;           // dealt, thrown in or not
    std::array<long long, 3> ThrowIns{};  // too few points, four queens, eight trumps
    long long Exchanges = 0;
    long long Cards = 0;
    long long Tricks = 0;
  };

  void Dealt(const TableState& t) override;
  void ThrownIn(const TableState& t, Seat seat, ThrowInReason reason) override;
  void Exchanged(const TableState& t, Seat giver, Seat receiver) override;
  void CardPlayed(const TableState& t, Seat seat, int position, Card card, bool legal) override;
  void TrickCollected(const TableState& t, const TrickResult& result) override;
  void DealScored(const TableState& t, bool matchOver) override;

  // A new match begins (the counts go on).
  void StartMatch(int match);
  // Checks the state as it stands when nothing is in the trick (after a restore, say).
  void CheckResumed(const TableState& t);

  const Counts& Totals() const { return counts; }
  const std::vector<std::string>& Faults() const { return faults; }
  long long FaultCount() const { return faultCount; }

 private:
  void Fault(const std::string& what);
  // `played` trick positions 1..played hold cards; their seats hold one card fewer.
  void CheckCards(const TableState& t, int played);

  Counts counts;
  std::bitset<kDeckSize + 1> taken;
  int takenPoints = 0;
  int match = 0;
  int deal = 0;
  int trick = 0;
  std::vector<std::string> faults;  // the first few, for the report
  long long faultCount = 0;
};

}  // namespace orv
