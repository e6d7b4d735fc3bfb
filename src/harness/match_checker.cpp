/*
 * Checks a match's table state each time the table reports an event through PlayObserver. Dealt
 * resets the set of cards taken and their points. TrickCollected adds each trick's cards and
 * points to them. CheckCards then checks that the taken cards, the trick so far and the live hands
 * hold each card exactly once. CheckResumed rebuilds the taken set from a restored state instead.
 * Faults carry the current match, deal and trick numbers.
 */
#include "harness/match_checker.h"

namespace orv {
namespace {

// Only the first kFaultsKept messages are stored; faultCount counts every fault.
constexpr std::size_t kFaultsKept = 20;

}  // namespace

void MatchChecker::StartMatch(int number) {
  match = number;
  deal = 0;
  trick = 0;
}

void MatchChecker::Fault(const std::string& what) {
  ++faultCount;
  if (faults.size() < kFaultsKept)
    faults.push_back("match " + std::to_string(match) + " deal " + std::to_string(deal) +
                     " trick " + std::to_string(trick) + ": " + what);
}

// A new deal starts at trick 1 with nothing taken, and every hand must hold kHandSize cards.
void MatchChecker::Dealt(const TableState& t) {
  ++counts.DealAttempts;
  ++deal;
  trick = 1;
  taken.reset();
  takenPoints = 0;
  if (t.CardsLeft != kHandSize) Fault("a deal with CardsLeft " + std::to_string(t.CardsLeft));
  CheckCards(t, 0);
}

void MatchChecker::ThrownIn(const TableState&, Seat, ThrowInReason reason) {
  // ThrowIns is indexed from TooFewPoints, so the reasons must be three consecutive enumerators
  // starting there.
  ++counts.ThrowIns[int(reason) - int(ThrowInReason::TooFewPoints)];
}

void MatchChecker::Exchanged(const TableState& t, Seat, Seat) {
  ++counts.Exchanges;
  CheckCards(t, 0);
}

void MatchChecker::CardPlayed(const TableState& t, Seat seat, int position, Card card, bool legal) {
  ++counts.Cards;
  if (!legal)
    Fault("seat " + std::to_string(seat) + " played card " + std::to_string(card) + " illegally");
  if (SeatAtPosition(t.Leader, position) != seat)
    Fault("seat " + std::to_string(seat) + " out of turn");
  CheckCards(t, position);
}

void MatchChecker::TrickCollected(const TableState& t, const TrickResult& result) {
  ++counts.Tricks;
  for (int position = 1; position <= 4; ++position) taken[t.TrickCards[position]] = true;
  takenPoints += result.Points;
  // Both sides' deal points together must equal the points of every card taken so far in this
  // deal.
  if (t.DealPoints13 + t.DealPoints24 != takenPoints)
    Fault("deal points " + std::to_string(t.DealPoints13 + t.DealPoints24) + " for " +
          std::to_string(takenPoints) + " taken");
  ++trick;
  // The next trick starts with every hand of CardsLeft cards.
  if (t.CardsLeft > 0) CheckCards(t, 0);
}

void MatchChecker::DealScored(const TableState&, bool) {
  ++counts.Deals;
  // A scored deal must have taken every point in the deck, kDeckPoints.
  if (takenPoints != kDeckPoints)
    Fault("a deal scored with " + std::to_string(takenPoints) + " points taken");
}

void MatchChecker::CheckResumed(const TableState& t) {
  // A restored game: the tricks already taken are whatever the hands and trick lack.
  int played = 0;
  while (played < 3 && SeatAtPosition(t.Leader, played + 1) != t.CurrentSeat) ++played;
  // Starts with every card taken; bit 0 stands for no card. Then every card found in the trick or
  // a live hand is removed, along with its points.
  taken.set();
  taken[0] = false;
  takenPoints = kDeckPoints;
  for (int position = 1; position <= played; ++position) {
    taken[t.TrickCards[position]] = false;
    takenPoints -= CardPoints(t.TrickCards[position]);
  }
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    // A seat's position counts from the leader. Example: leader 3, seat 1 gives (1 - 3 + 4) % 4 +
    // 1 = 3; with played 2, that seat has not played yet and keeps CardsLeft cards.
    const bool hasPlayed = (seat - t.Leader + 4) % 4 + 1 <= played;
    for (int slot = 1; slot <= t.CardsLeft - (hasPlayed ? 1 : 0); ++slot) {
      const Card card = t.Hands[seat][slot];
      if (card >= 1 && card <= kDeckSize && taken[card]) {
        taken[card] = false;
        takenPoints -= CardPoints(card);
      }
    }
  }
  if (t.DealPoints13 + t.DealPoints24 != takenPoints)
    Fault("restored deal points disagree with the cards");
  CheckCards(t, played);
}

void MatchChecker::CheckCards(const TableState& t, int played) {
  // Starts from the taken cards and adds each card in the trick and in the live hands.
  // Out-of-range and repeated cards are faults and are not counted, so the total equals kDeckSize
  // only when every card appears exactly once.
  std::bitset<kDeckSize + 1> seen = taken;
  int cards = int(taken.count());
  auto see = [&](Card card, const std::string& where) {
    if (card < 1 || card > kDeckSize) {
      Fault(where + " holds card " + std::to_string(card));
    } else if (seen[card]) {
      Fault("card " + std::to_string(card) + " twice (" + where + ")");
    } else {
      seen[card] = true;
      ++cards;
    }
  };
  for (int position = 1; position <= played; ++position) see(t.TrickCards[position], "the trick");
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    const bool hasPlayed = (seat - t.Leader + 4) % 4 + 1 <= played;
    const int live = t.CardsLeft - (hasPlayed ? 1 : 0);
    const std::string where = "seat " + std::to_string(seat);
    std::array<int, kGroups> groups{};
    for (int slot = 1; slot <= live; ++slot) {
      const Card card = t.Hands[seat][slot];
      see(card, where);
      // Each card must be greater than the one before it, so an equal neighbour in the same hand
      // is also a fault.
      if (slot > 1 && card <= t.Hands[seat][slot - 1]) Fault(where + " hand not sorted");
      // Out-of-range cards are left out of the group counts, because they cannot be given a group.
      if (card >= 1 && card <= kDeckSize) ++groups[CardGroup(card)];
    }
    for (int group = 0; group < kGroups; ++group)
      if (groups[group] != t.GroupCount[group][seat])
        Fault(where + " GroupCount of group " + std::to_string(group) + " is " +
              std::to_string(t.GroupCount[group][seat]) + " for " + std::to_string(groups[group]));
  }
  if (cards != kDeckSize) Fault(std::to_string(cards) + " cards in play and taken");
}

}  // namespace orv
