#include "match/deal_log.h"

#include "rules/trick.h"

namespace orv {
namespace {

std::array<CardSet, 5> HandSets(const TableState& t) {
  std::array<CardSet, 5> hands{};
  for (Seat seat = 1; seat <= kSeats; ++seat)
    for (int slot = 1; slot <= t.CardsLeft; ++slot)
      if (t.Hands[seat][slot] >= 1 && t.Hands[seat][slot] <= kDeckSize)
        hands[seat] |= CardBit(t.Hands[seat][slot]);
  return hands;
}

}  // namespace

void DealLog::Begin(const TableState& t) {
  *this = DealLog();
  FromStart = true;
  FirstLeader = t.Leader;
  OpeningTeam13 = t.OpeningTeam13;
  StartHands = HandSets(t);
}

void DealLog::AddExchange(Seat giver, Seat receiver, Card trump, Card returned) {
  Exchanges.push_back({giver, receiver, trump, returned});
}

void DealLog::HandsReady(const TableState& t) {
  StartHands = HandSets(t);
}

void DealLog::BeginRestored(const TableState& t) {
  *this = DealLog();
  FromStart = false;
  FirstLeader = t.Leader;
  OpeningTeam13 = t.OpeningTeam13;
  const SolverPosition open = SolverPositionFromTable(t);
  CardSet live = 0;
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    StartHands[seat] = open.hands[seat];
    live |= open.hands[seat];
  }
  // The record starts where the trick did: the trick's cards go back into the hands
  // that played them and are played again, so every hand holds as many cards as it does.
  for (int position = 1; position <= open.trickCount; ++position) {
    const Seat seat = SeatAtPosition(t.Leader, position);
    StartHands[seat] |= CardBit(open.trick[position]);
    Plays.push_back({seat, open.trick[position]});
    live |= CardBit(open.trick[position]);
  }
  Gone = ~live;
  Points13AtStart = t.DealPoints13;
  Points24AtStart = t.DealPoints24;
}

int DealLog::FirstTrick() const {
  int held = 0;
  for (Seat seat = 1; seat <= kSeats; ++seat) held += CountCards(StartHands[seat]);
  return (kDeckSize - held) / kSeats + 1;
}

}  // namespace orv
