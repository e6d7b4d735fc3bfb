/*
 * Keeps the exact solver's open-hand position: it plays cards into the trick, counts the card
 * points still in play, builds a position from a table state and checks that a position is
 * consistent. PlayCard scores each completed trick and resets it, so the trick holds 0 to 3 cards
 * between calls.
 */
#include "analysis/solver_position.h"

#include <array>

#include "rules/trick.h"

namespace orv {

Seat SeatToPlay(const SolverPosition& p) {
  return SeatAtPosition(p.leader, p.trickCount + 1);
}

void PlayCard(SolverPosition& p, Card card) {
  p.hands[SeatToPlay(p)] &= ~CardBit(card);
  // The pre-increment puts the first card at trick[1], so trick positions run 1..4 and trick[0]
  // stays unused.
  p.trick[++p.trickCount] = card;
  if (p.trickCount < kSeats) return;
  // The led card's group decides the winner; the winning position 1..4 is mapped back to a seat.
  const Seat winner = SeatAtPosition(p.leader, TrickWinnerPosition(p.trick, CardGroup(p.trick[1])));
  (IsTeam13(winner) ? p.points13 : p.points24) += TrickPoints(p.trick);
  p.leader = winner;
  // Clearing the trick keeps it zero beyond trickCount, as the header's field comment states.
  p.trick = {};
  p.trickCount = 0;
}

namespace {

// The cards worth each number of points: only five values other than nothing.
struct PointClass {
  int Points;
  CardSet Cards;
};

constexpr std::array<PointClass, 5> PointClasses() {
  std::array<PointClass, 5> classes{{{2, 0}, {3, 0}, {4, 0}, {10, 0}, {11, 0}}};
  for (Card c = 1; c <= kDeckSize; ++c)
    for (auto& k : classes)
      if (CardPoints(c) == k.Points) k.Cards |= CardBit(c);
  return classes;
}

constexpr std::array<PointClass, 5> kPointClasses = PointClasses();

constexpr int PointsOfCards(CardSet cards) {
  int points = 0;
  // For example, two cards worth 11 and one worth 10 give 2*11 + 1*10 = 32.
  for (const auto& k : kPointClasses) points += k.Points * CountCards(cards & k.Cards);
  return points;
}

static_assert(PointsOfCards(~CardSet{0}) == kDeckPoints);

}  // namespace

int PointsInPlay(const SolverPosition& p) {
  int points = PointsOfCards(p.hands[1] | p.hands[2] | p.hands[3] | p.hands[4]);
  for (int position = 1; position <= p.trickCount; ++position)
    points += CardPoints(p.trick[position]);
  return points;
}

SolverPosition SolverPositionFromTable(const TableState& t) {
  SolverPosition p;
  p.leader = t.Leader;
  // TrickPosition gives the place of the next card, so one less is the number of cards already
  // played.
  p.trickCount = TrickPosition(t) - 1;
  p.opening13 = t.OpeningTeam13;
  p.points13 = t.DealPoints13;
  p.points24 = t.DealPoints24;
  for (int position = 1; position <= kSeats; ++position) {
    const Seat seat = SeatAtPosition(t.Leader, position);
    // For example, with CardsLeft 5 and two cards played, positions 1 and 2 take slots 1..4 and
    // positions 3 and 4 take slots 1..5.
    const int live = position <= p.trickCount ? t.CardsLeft - 1 : t.CardsLeft;
    for (int slot = 1; slot <= live; ++slot) p.hands[seat] |= CardBit(t.Hands[seat][slot]);
    if (position <= p.trickCount) p.trick[position] = t.TrickCards[position];
  }
  return p;
}

bool IsSolvable(const SolverPosition& p) {
  // At most three cards, because PlayCard scores and clears a trick on its fourth card.
  if (p.leader < 1 || p.leader > kSeats || p.trickCount < 0 || p.trickCount > 3) return false;
  CardSet seen = 0;
  for (int position = 1; position <= p.trickCount; ++position) {
    const Card c = p.trick[position];
    if (c < 1 || c > kDeckSize || (seen & CardBit(c)) != 0) return false;
    seen |= CardBit(c);
  }
  const int size = CountCards(p.hands[SeatToPlay(p)]);
  if (size < 1 || size > kHandSize) return false;
  for (int position = 1; position <= kSeats; ++position) {
    const CardSet hand = p.hands[SeatAtPosition(p.leader, position)];
    // The seats that have played to the trick hold one card fewer; `seen` already holds the trick
    // cards, so a card found both in the trick and in a hand fails here.
    if (CountCards(hand) != (position <= p.trickCount ? size - 1 : size)) return false;
    if ((seen & hand) != 0) return false;
    seen |= hand;
  }
  return p.points13 >= 0 && p.points24 >= 0 &&
         p.points13 + p.points24 + PointsInPlay(p) <= kDeckPoints;
}

}  // namespace orv
