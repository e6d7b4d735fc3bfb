/*
 * Deals and plays whole deals. A card c is bit c-1 of a HandBits; lower numbers are stronger,
 * cards 1 to 14 are trumps, and cards 1 to 4 are the ones counted as queens. PlayDeal makes the
 * single-trump exchanges pair by pair on its own copy of the hands, then asks each seat in turn
 * for a card while recording every exchange and play for the strong seats. PlayMatch repeats this
 * over fresh deals until a side's penalties pass five.
 */
#include "strong/deal_runner.h"

#include <bit>
#include <chrono>
#include <numeric>

#include "players/choosers.h"
#include "rules/scoring.h"
#include "rules/trick.h"

namespace orv {
namespace {

constexpr HandBits Bit(Card c) {
  return HandBits{1} << (c - 1);
}
constexpr HandBits kTrumps = (HandBits{1} << 14) - 1;

int Trumps(HandBits hand) {
  return std::popcount(hand & kTrumps);
}

Card Strongest(HandBits hand) {
  // The lowest set bit is the strongest card held: a hand of cards 3 and 9 gives card 3.
  return Card(std::countr_zero(hand) + 1);
}

// The table state the table holds as the first trick begins.
TableState StartState(const DealtHands& hands, Seat firstLeader) {
  // Card 1 is passed in the slot where TableForPosition passes the strongest card at the trick's
  // start, and the opening flag is 1 when the first leader is in team 1-3.
  TableState t = TableForHands(hands, firstLeader, {}, 0, 1, IsTeam13(firstLeader) ? 1 : 0, 0, 0);
  t.CardsLeft = kHandSize;
  return t;
}

}  // namespace

bool ThrownIn(HandBits hand) {
  int points = 0;
  // Each pass clears the lowest set bit, so every card's points are added once.
  for (HandBits rest = hand; rest != 0; rest &= rest - 1)
    points += CardPoints(Card(std::countr_zero(rest) + 1));
  const int queens = std::popcount(hand & 0xFu);
  // A weak hand: under 12 points, at most three trumps, no card 1, and at most two of cards 1 to
  // 4.
  if (points < 12 && Trumps(hand) <= 3 && (hand & Bit(1)) == 0 && queens <= 2) return true;
  return queens == 4 || Trumps(hand) == kHandSize;
}

DealtHands DealPlayable(std::mt19937& shuffle) {
  for (;;) {
    std::array<Card, kDeckSize> deck;
    std::iota(deck.begin(), deck.end(), Card(1));
    std::shuffle(deck.begin(), deck.end(), shuffle);
    DealtHands hands{};
    // Card k goes to seat k%4+1, so seat 1 takes deck positions 0, 4, 8 and so on.
    for (int k = 0; k < kDeckSize; ++k) hands[std::size_t(k % 4 + 1)] |= Bit(deck[std::size_t(k)]);
    bool thrown = false;
    for (Seat s = 1; s <= kSeats; ++s) thrown = thrown || ThrownIn(hands[s]);
    if (!thrown) return hands;
  }
}

DealtHands SidesSwapped(const DealtHands& hands) {
  DealtHands swapped{};
  for (Seat s = 1; s <= kSeats; ++s) swapped[s] = hands[NextSeat(s)];
  return swapped;
}

DealRunner::DealRunner(SeatKinds kinds, StrongBudget budget, unsigned long long seed)
    : kinds(kinds), budget(budget), random(MakeSeededRandom(seed)), seeds(std::uint32_t(seed)) {}

Card DealRunner::Give(Seat receiver, HandBits hand, Card trump, Seat firstLeader,
                      std::uint8_t opening13) {
  if (kinds[receiver] == SeatKind::Strong)
    return strong.CardToGiveBack(receiver, hand, trump, firstLeader, opening13, seeds(), budget);
  std::array<HandBits, 5> hands{};
  hands[receiver] = hand;
  TableState t = TableForHands(hands, receiver, {}, 0, 1, opening13, 0, 0);
  t.CardsLeft = kHandSize;
  return CardToGive(t, receiver, true, *random);
}

int DealRunner::PlayDeal(const DealtHands& dealt, Seat firstLeader) {
  DealtHands hands = dealt;
  PlayHistory record;
  record.FirstLeader = firstLeader;
  record.Opening13 = IsTeam13(firstLeader) ? 1 : 0;
  static constexpr Seat kPairs[4][2] = {{1, 3}, {2, 4}, {3, 1}, {4, 2}};
  for (const auto& pair : kPairs) {
    const Seat giver = pair[0], receiver = pair[1];
    // Only a giver holding exactly one trump gives, and never to a partner holding seven. Hands
    // change pair by pair, so a later pair sees what an earlier exchange moved.
    if (Trumps(hands[giver]) != 1 || Trumps(hands[receiver]) == 7) continue;
    const HandBits r = hands[receiver];
    const Card trump = Strongest(hands[giver]);
    // The four queens between them: no exchange.
    if (trump <= 4 && (r & 0xFu) == (0xFu & ~Bit(trump))) continue;
    const Card back = Give(receiver, r, trump, firstLeader, record.Opening13);
    hands[receiver] = (r & ~Bit(back)) | Bit(trump);
    hands[giver] = (hands[giver] & ~Bit(trump)) | Bit(back);
    record.Exchanges.push_back({giver, receiver, trump, back});
  }
  SeatMask rules = 0;
  // Seat 4 never enters the mask, whatever its kind.
  for (Seat s = 1; s <= 3; ++s)
    if (kinds[s] == SeatKind::Classic) rules |= SeatBit(s);
  TableState t = StartState(hands, firstLeader);
  for (int k = 0; k < kDeckSize; ++k) {
    const Seat seat = t.CurrentSeat;
    Card card;
    if (kinds[seat] == SeatKind::Strong) {
      StrongSituation situation;
      situation.Self = seat;
      situation.StartHand = hands[seat];
      situation.Record = record;
      situation.RuleSeats = rules;
      const auto start = std::chrono::steady_clock::now();
      card = strong.ChooseCard(situation, seeds(), budget);
      const std::chrono::duration<double, std::milli> took =
          std::chrono::steady_clock::now() - start;
      // Only decisions the strong player reports as solved are timed.
      if (strong.LastStats().Solved > 0) moveTimes.push_back(took.count());
    } else {
      // ChooseCard gets a copy, so t changes only through PlayInTurn.
      TableState copy = t;
      card = ChooseCard(copy, *random);
    }
    record.Plays.push_back({seat, card});
    PlayInTurn(t, card);
  }
  return t.DealPoints13;
}

RunnerMatch PlayMatch(DealRunner& runner, std::mt19937 shuffle, Seat firstLeader, bool swapped) {
  RunnerMatch result;
  Seat leader = firstLeader;
  // Stops once either side's penalties pass five. The generator is taken by value, so the caller's
  // own generator is not advanced.
  while (result.Penalty13 <= 5 && result.Penalty24 <= 5) {
    const DealtHands dealt = DealPlayable(shuffle);
    // Swapped deals are led by the seat before the leader: leader 1 gives seat 4, and leader 3
    // gives seat 2.
    const int points13 = swapped ? runner.PlayDeal(SidesSwapped(dealt), Seat((leader + 2) % 4 + 1))
                                 : runner.PlayDeal(dealt, leader);
    result.Points13.push_back(points13);
    const DealPenalties p = PenaltiesForDeal(points13);
    result.Penalty13 += p.Team13;
    result.Penalty24 += p.Team24;
    ++result.Deals;
    leader = NextSeat(leader);
  }
  result.Won13 = result.Penalty13 <= 5;
  return result;
}

}  // namespace orv
