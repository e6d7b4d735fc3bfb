// The strong computer players at the table. What a strong seat is told when it is to
// play is the deal's record as that seat saw it: the record holds every card, but the
// strong player reads of the other pair's exchanges only that they took place, and of
// the hands only the seat's own.
//
// StrongSeats decides a strong seat's card on a worker thread from the moment the turn
// passes to that seat, so the decision runs during the table's pause between moves and
// the window keeps painting; the table takes the card when its move timer falls due.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <optional>

#include "match/deal_log.h"
#include "strong/strong_player.h"

namespace orv {

// `ruleSeats`: the seats playing by the rule lists (bit s for seat s); the human's seat
// is never counted among them.
StrongSituation StrongSituationOf(const DealLog& log, Seat seat, SeatMask ruleSeats);

// A decision's time within the table's pause of `moveDelayMs` between moves: the
// weighing and solving end well inside it, and no solve runs past it.
StrongBudget StrongBudgetForPause(int moveDelayMs);

class StrongSeats {
 public:
  // `strongSeats`: the computer seats (1..3) that play strong; the others play by the
  // rule lists.
  StrongSeats(SeatMask strongSeats, StrongBudget budget);
  ~StrongSeats();
  StrongSeats(const StrongSeats&) = delete;
  StrongSeats& operator=(const StrongSeats&) = delete;

  bool IsStrong(Seat seat) const { return seat != 0 && (strongSeats & SeatBit(seat)) != 0; }
  // The computer seats that play by the rule lists.
  SeatMask RuleSeats() const;
  void SetBudget(StrongBudget b) { budget = b; }

  // Starts deciding `seat`'s card at this point of the record, with that seed, unless
  // that decision is already under way.
  void Prepare(const DealLog& log, Seat seat, std::uint32_t seed);
  // True when a decision for `seat` at this point of the record is under way or done.
  bool Prepared(const DealLog& log, Seat seat) const;

  struct Decision {
    StrongSituation Situation;
    std::uint32_t Seed = 0;
    Card Played = kNoCard;
  };
  // The prepared decision for `seat` at this point of the record, waiting for it to end;
  // `seed` is used when none was prepared.
  Decision Take(const DealLog& log, Seat seat, std::uint32_t seed);

  // The plain card a strong seat gives back for the single trump it receives (decided at
  // once: the exchange is part of dealing).
  Card GiveBack(Seat seat, CardSet hand, Card trump, Seat firstLeader, std::uint8_t opening13,
                std::uint32_t seed);

  // How long the last card decision took on the worker, in microseconds.
  long long LastMicroseconds() const { return lastMicroseconds; }

 private:
  struct Pending {
    // A constructor of its own: clang asks whether std::optional<Pending> can be made
    // before this class is complete, and the implicit one is not known yet then.
    Pending() {}
    Seat ForSeat = 0;
    std::size_t Plays = 0;
    bool FromStart = false;
    CardSet StartHand = 0;
    Decision Result;
    std::future<Card> Answer;
  };
  void Finish();

  SeatMask strongSeats;
  StrongBudget budget;
  std::unique_ptr<StrongPlayer> player;
  std::optional<Pending> pending;
  long long lastMicroseconds = 0;
  std::shared_ptr<long long> workerMicroseconds = std::make_shared<long long>(0);
};

}  // namespace orv
