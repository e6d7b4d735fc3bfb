/*
 * Values each legal card of the seat to play as the points seats 1 and 3 end with. The search
 * models a few tricks, with rule-list seats following their choosers' card odds and the other
 * seats playing by max and min, then hands the position to the exact solver. Value is the
 * recursion, keeping bounds for trick-start positions in a table stamped per ValueCards call. A
 * cancel flag or a cancelled solver sets stopped, after which every result is discarded.
 */
#include "strong/model_search.h"

#include <algorithm>

#include "players/chooser_odds.h"
#include "rules/trick.h"

namespace orv {
namespace {

// The strongest card in the hands or the trick.
Card StrongestAtTrickStart(const SolverPosition& p) {
  Card best = kNoCard;
  for (int k = 1; k <= p.trickCount; ++k)
    if (best == kNoCard || p.trick[std::size_t(k)] < best) best = p.trick[std::size_t(k)];
  const CardSet held = p.hands[1] | p.hands[2] | p.hands[3] | p.hands[4];
  // The scan only runs below the best trick card; with no card anywhere, card 1 is returned.
  for (Card c = 1; c <= kDeckSize && (best == kNoCard || c < best); ++c)
    if (held & CardBit(c)) return c;
  return best == kNoCard ? Card(1) : best;
}

int TotalPoints(const SolverPosition& p) {
  return p.points13 + p.points24 + PointsInPlay(p);
}

}  // namespace

TableState TableForPosition(const SolverPosition& p) {
  std::array<HandBits, 5> hands{};
  for (Seat s = 1; s <= kSeats; ++s) hands[s] = p.hands[s];
  return TableForHands(hands, p.leader, p.trick, p.trickCount, StrongestAtTrickStart(p),
                       p.opening13, p.points13, p.points24);
}

ModelSearch::ModelSearch(Solver& solver) : solver(solver), table(std::size_t{1} << kTableBits) {}

bool ModelSearch::ValueCards(const SolverPosition& position, SeatMask seats, int tricks,
                             std::array<double, 33>& values) {
  ruleSeats = seats;
  stopped = false;
  positions = 0;
  // When the stamp wraps to zero, every entry's stamp is cleared first, so entries from earlier
  // calls never match.
  if (++stamp == 0) {
    for (auto& e : table) e.stamp = 0;
    stamp = 1;
  }
  const Seat self = SeatToPlay(position);
  // At least the current trick is modelled, and a card that ends the trick uses one of them up.
  const int model = std::max(tricks, 1);
  const TableState t = TableForPosition(position);
  const int total = TotalPoints(position);
  for (Card c = 1; c <= kDeckSize; ++c) {
    if ((position.hands[self] & CardBit(c)) == 0 || !IsLegalCard(t, c)) continue;
    SolverPosition next = position;
    PlayCard(next, c);
    const double v13 =
        Value(next, next.trickCount == 0 ? model - 1 : model, -1.0, kDeckPoints + 1.0);
    if (stopped) return false;
    // For a seat of team 2-4, the value is turned into its own side's points.
    values[c] = IsTeam13(self) ? v13 : total - v13;
  }
  return true;
}

double ModelSearch::Exact(const SolverPosition& p) {
  const int v = solver.SolveBest(p);
  if (solver.Cancelled()) {
    stopped = true;
    return 0.0;
  }
  // SolveBest's result is taken as the points of the side to play, and turned into those of seats
  // 1 and 3.
  return IsTeam13(SeatToPlay(p)) ? v : TotalPoints(p) - v;
}

double ModelSearch::Value(const SolverPosition& p, int tricksLeftToModel, double alpha,
                          double beta) {
  if (stopped) return 0.0;
  const Seat seat = SeatToPlay(p);
  if (p.hands[seat] == 0) return p.points13;
  if (p.trickCount == 0 && tricksLeftToModel <= 0) return Exact(p);
  // The cancel flag is checked once every 256 positions.
  if ((++positions & 255) == 0 && cancel && cancel->load()) {
    stopped = true;
    return 0.0;
  }
  // What seats 1 and 3 can end with from here.
  const double lowest = p.points13;
  const double highest = p.points13 + PointsInPlay(p);

  // Positions come back at a trick's start, after other orders of the tricks before;
  // within a trick they rarely do, and are not looked up.
  const auto rest = std::uint16_t(p.leader | p.opening13 << 3 | p.points13 << 4);
  const std::array<CardSet, 4> hands{p.hands[1], p.hands[2], p.hands[3], p.hands[4]};
  Entry* entry = nullptr;
  if (p.trickCount == 0) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (CardSet hand : hands) h = (h ^ hand) * 0x100000001B3ull;
    h = (h ^ rest) * 0x9E3779B97F4A7C15ull;
    entry = &table[std::size_t(h >> (64 - kTableBits))];
    if (entry->stamp == stamp && entry->rest == rest && entry->hands == hands) {
      // A stored bound outside the window, or an exact value, ends the search; otherwise the bound
      // narrows the window.
      if (entry->lower >= beta || entry->lower == entry->upper) return entry->lower;
      if (entry->upper <= alpha) return entry->upper;
      alpha = std::max(alpha, double(entry->lower));
      beta = std::min(beta, double(entry->upper));
    }
  }
  const double alphaIn = alpha, betaIn = beta;

  const TableState t = TableForPosition(p);
  // The fourth card of a trick ends it, leaving one trick fewer to model.
  const int deeper = p.trickCount == kSeats - 1 ? tricksLeftToModel - 1 : tricksLeftToModel;
  const auto after = [&](Card c, double a, double b) {
    SolverPosition next = p;
    PlayCard(next, c);
    return Value(next, deeper, a, b);
  };
  double value = 0.0;
  if ((ruleSeats & SeatBit(seat)) && CountLegalCards(t, seat, p.trickCount + 1) > 1) {
    // The average over the chooser's cards. Once the cards still to come cannot lift it
    // into the window (or keep it out above), it is a bound and the rest are not searched.
    const CardOdds odds = ChooseCardOdds(t);
    double left = 1.0;
    for (Card c = 1; c <= kDeckSize; ++c) {
      if (odds[c] <= 0) continue;
      left -= odds[c];
      // Rounding can take left slightly below zero.
      const double others = std::max(left, 0.0);
      // Example: alpha 50, value 0, odds 0.5 and others 0.5 with highest 60 give a = 40. A card
      // worth 40 or less keeps the average at or below 50 even if the rest score 60.
      const double a = (alpha - value - others * highest) / odds[c];
      const double b = (beta - value - others * lowest) / odds[c];
      const double v = after(c, std::max(a, lowest - 1), std::min(b, highest + 1));
      value += odds[c] * v;
      if (v <= a) {
        // Adding the best the rest could give makes value an upper bound that is still at or below
        // alpha.
        value += others * highest;
        break;
      }
      if (v >= b) {
        value += others * lowest;
        break;
      }
    }
  } else {
    const bool maximise = IsTeam13(seat);
    value = maximise ? lowest - 1 : highest + 1;
    CardSet inPlay = p.hands[1] | p.hands[2] | p.hands[3] | p.hands[4];
    for (int k = 1; k <= p.trickCount; ++k) inPlay |= CardBit(p.trick[std::size_t(k)]);
    Card kept = kNoCard;
    for (Card c = 1; c <= kDeckSize; ++c) {
      if ((p.hands[seat] & CardBit(c)) == 0 || !IsLegalCard(t, c)) continue;
      // A card next below one already tried, of its group and points, with no card in
      // play between them, does the same: it is not tried.
      if (kept != kNoCard && CardGroup(kept) == CardGroup(c) && CardPoints(kept) == CardPoints(c) &&
          (inPlay & (CardBit(c) - 1) & ~(CardBit(kept) * 2 - 1)) == 0) {
        // kept moves on to c, so a run of like cards is searched only through its first card.
        kept = c;
        continue;
      }
      kept = c;
      const double v = after(c, alpha, beta);
      if (maximise ? v > value : v < value) value = v;
      if (maximise)
        alpha = std::max(alpha, v);
      else
        beta = std::min(beta, v);
      if (alpha >= beta) break;
    }
  }
  // Nothing is stored after a stop, since the value is then meaningless.
  if (entry && !stopped) {
    // A fresh entry starts with the whole range; a value inside the incoming window sets the lower
    // bound, the upper bound, or both.
    Entry e{hands, rest, stamp, float(lowest), float(highest)};
    if (entry->stamp == stamp && entry->rest == rest && entry->hands == hands) e = *entry;
    if (value > alphaIn) e.lower = float(value);
    if (value < betaIn) e.upper = float(value);
    *entry = e;
  }
  return value;
}

}  // namespace orv
