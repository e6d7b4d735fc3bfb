/*
 * Runs the strong seats' decisions on a worker thread. StrongSituationOf turns the deal log into
 * the situation the player is given. Prepare starts ChooseCard with std::async and keys the
 * pending decision by seat, number of plays, FromStart and start hand. Take hands that decision
 * back, starting one first when none matches. GiveBack and the destructor wait for any running
 * worker, because every decision uses the one StrongPlayer.
 */
#include "match/strong_seat.h"

#include <algorithm>
#include <chrono>

namespace orv {

StrongSituation StrongSituationOf(const DealLog& log, Seat seat, SeatMask ruleSeats) {
  StrongSituation s;
  s.Self = seat;
  s.StartHand = log.StartHands[seat];
  s.Gone = log.Gone;
  // The human's seat and the asking seat are both removed, so a seat never counts itself among the
  // rule seats.
  s.RuleSeats = SeatMask(ruleSeats & ~SeatBit(kHumanSeat) & ~SeatBit(seat));
  PlayHistory& r = s.Record;
  r.FromStart = log.FromStart;
  r.FirstLeader = log.FirstLeader;
  r.Opening13 = log.OpeningTeam13;
  r.Points13 = log.Points13AtStart;
  r.Points24 = log.Points24AtStart;
  for (const auto& e : log.Exchanges)
    r.Exchanges.push_back({e.Giver, e.Receiver, e.Trump, e.Returned});
  for (const auto& p : log.Plays) r.Plays.push_back({p.PlayedBy, p.Played});
  return s;
}

StrongBudget StrongBudgetForPause(int moveDelayMs) {
  StrongBudget b;
  // The pause is at least 50 ms, and the budget's own values can only shrink. With 110 ms, Time
  // becomes at most 55 ms and Limit at most 77 ms; with 0, they become 25 ms and 35 ms.
  const int pause = std::max(moveDelayMs, 50);
  // Room is left for the thread's start, a solve's cut-off and a loaded machine.
  b.Time = std::min(b.Time, std::chrono::milliseconds(pause / 2));
  b.Limit = std::min(b.Limit, std::chrono::milliseconds(pause * 7 / 10));
  return b;
}

StrongSeats::StrongSeats(SeatMask strongSeats, StrongBudget budget)
    : strongSeats(SeatMask(strongSeats & ~SeatBit(kHumanSeat))),
      budget(budget),
      player(std::make_unique<StrongPlayer>()) {}

StrongSeats::~StrongSeats() {
  Finish();
}

SeatMask StrongSeats::RuleSeats() const {
  return SeatMask((SeatBit(1) | SeatBit(2) | SeatBit(3)) & ~strongSeats);
}

// Waits for the decision under way; the player is free again afterwards.
void StrongSeats::Finish() {
  // A default-made future is not valid and must not be waited on.
  if (pending && pending->Answer.valid()) pending->Answer.wait();
}

bool StrongSeats::Prepared(const DealLog& log, Seat seat) const {
  // A decision is reused only while the record has not grown and the deal has not changed. The
  // start hand tells a new deal from the old one when both have the same number of plays.
  return pending && pending->ForSeat == seat && pending->Plays == log.Plays.size() &&
         pending->FromStart == log.FromStart && pending->StartHand == log.StartHands[seat];
}

void StrongSeats::Prepare(const DealLog& log, Seat seat, std::uint32_t seed) {
  if (!IsStrong(seat) || Prepared(log, seat)) return;
  // Waiting before the old pending is replaced keeps at most one worker on the shared player.
  Finish();
  pending.emplace();
  Pending& p = *pending;
  p.ForSeat = seat;
  p.Plays = log.Plays.size();
  p.FromStart = log.FromStart;
  p.StartHand = log.StartHands[seat];
  p.Result.Situation = StrongSituationOf(log, seat, RuleSeats());
  p.Result.Seed = seed;
  // The worker reads its own copy of the situation and the budget; only the player is
  // shared, and it decides one thing at a time (Finish before the next).
  p.Answer = std::async(std::launch::async, [player = player.get(), situation = p.Result.Situation,
                                             seed, budget = budget, spent = workerMicroseconds] {
    const auto start = std::chrono::steady_clock::now();
    const Card card = player->ChooseCard(situation, seed, budget);
    *spent = std::chrono::duration_cast<std::chrono::microseconds>(
                 std::chrono::steady_clock::now() - start)
                 .count();
    return card;
  });
}

StrongSeats::Decision StrongSeats::Take(const DealLog& log, Seat seat, std::uint32_t seed) {
  if (!Prepared(log, seat)) Prepare(log, seat, seed);
  Decision d = std::move(pending->Result);
  // get() blocks until the worker ends and passes on anything the worker threw. The pending
  // decision is cleared afterwards, so the next turn prepares afresh.
  d.Played = pending->Answer.get();
  lastMicroseconds = *workerMicroseconds;
  pending.reset();
  return d;
}

Card StrongSeats::GiveBack(Seat seat, CardSet hand, Card trump, Seat firstLeader,
                           std::uint8_t opening13, std::uint32_t seed) {
  // A prepared card decision is waited for and then dropped, so the next Take starts a new one.
  Finish();
  pending.reset();
  return player->CardToGiveBack(seat, hand, trump, firstLeader, opening13, seed, budget);
}

}  // namespace orv
