#include "advice/exact_hint.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>
#include <vector>

#include "analysis/solver.h"
#include "rules/trick.h"

namespace orv {
namespace {

using Clock = std::chrono::steady_clock;

// The vectors of a node, one after another: each holds a value per world, the points the
// human's side ends the deal with there. Kept in one buffer, since a node makes and drops
// many of them.
struct Front {
  std::size_t Width = 0;  // the worlds
  std::vector<std::uint8_t> Values;

  std::size_t Count() const { return Width == 0 ? 0 : Values.size() / Width; }
  const std::uint8_t* Row(std::size_t k) const { return Values.data() + k * Width; }
  void Add(const std::uint8_t* row) { Values.insert(Values.end(), row, row + Width); }
};

struct World {
  SolverPosition position;
  double weight;
};

CardSet LegalIn(const SolverPosition& p, Seat seat) {
  const CardSet hand = p.hands[seat];
  if (p.trickCount == 0) {
    const CardSet plain = hand & ~GroupSet(kTrumpGroup);
    return OnOpeningSide(seat, p.opening13) && plain != 0 ? plain : hand;
  }
  const CardSet led = hand & GroupSet(CardGroup(p.trick[1]));
  return led != 0 ? led : hand;
}

int ForHumanSide(int value, Seat seat) {
  return IsTeam13(seat) ? kDeckPoints - value : value;
}

double WeighedSum(const std::uint8_t* v, const std::vector<World>& worlds) {
  double sum = 0;
  for (std::size_t i = 0; i < worlds.size(); ++i) sum += worlds[i].weight * v[i];
  return sum;
}

class KnownPlay {
 public:
  KnownPlay(Solver& solver, const std::atomic<bool>* cancel, Clock::time_point deadline)
      : solver(solver), cancel(cancel), deadline(deadline) {}

  Front Search(const std::vector<World>& worlds) {
    if ((++visits & 63) == 0 && Clock::now() > deadline) late = true;
    if (late || (cancel && cancel->load())) {
      cancelled = true;
      return {worlds.size(), std::vector<std::uint8_t>(worlds.size(), 0)};
    }
    const Seat seat = SeatToPlay(worlds.front().position);
    if (worlds.size() == 1) {
      const int best = solver.SolveBest(worlds.front().position);
      if (solver.Cancelled()) cancelled = true;
      return {1, {std::uint8_t(ForHumanSide(std::max(best, 0), seat))}};
    }
    return seat == kHumanSeat ? HumanTurn(worlds) : OtherTurn(worlds, seat);
  }

  bool Cancelled() const { return cancelled; }
  bool Late() const { return late; }
  int Trimmed() const { return trimmed; }

 private:
  // One card for all the worlds: the fronts after each card, together.
  Front HumanTurn(const std::vector<World>& worlds) {
    const SolverPosition& first = worlds.front().position;
    const CardSet legal = LegalIn(first, kHumanSeat);
    Front front{worlds.size(), {}};
    if (CountCards(first.hands[kHumanSeat]) <= 2) {
      // His last choice: after it the others' best play in each world settles the rest.
      std::vector<Card> cards;
      for (Card card = 1; card <= kDeckSize; ++card)
        if (legal & CardBit(card)) cards.push_back(card);
      front.Values.resize(cards.size() * worlds.size());
      for (std::size_t i = 0; i < worlds.size(); ++i) {
        const auto values = solver.SolveAllCards(worlds[i].position);
        if (solver.Cancelled()) cancelled = true;
        for (std::size_t k = 0; k < cards.size(); ++k)
          front.Values[k * worlds.size() + i] = std::uint8_t(std::max(values[cards[k]], 0));
      }
    } else {
      std::vector<World> after;
      for (Card card = 1; card <= kDeckSize; ++card) {
        if ((legal & CardBit(card)) == 0) continue;
        after = worlds;
        for (auto& w : after) PlayCard(w.position, card);
        const Front next = Search(after);
        front.Values.insert(front.Values.end(), next.Values.begin(), next.Values.end());
      }
    }
    Reduce(front, worlds);
    return front;
  }

  // Each world takes the best of the seat's cards for the seat's side, whichever vector
  // the human's strategy makes of each card's front.
  Front OtherTurn(const std::vector<World>& worlds, Seat seat) {
    const bool partner = !IsTeam13(seat);
    const std::uint8_t neutral = partner ? 0 : 255;
    Front partial{worlds.size(), std::vector<std::uint8_t>(worlds.size(), neutral)};
    CardSet cards = 0;
    std::vector<CardSet> legal(worlds.size());
    for (std::size_t i = 0; i < worlds.size(); ++i) {
      legal[i] = LegalIn(worlds[i].position, seat);
      cards |= legal[i];
    }
    std::vector<World> after;
    std::vector<std::size_t> from;  // the world's place in `worlds`
    Front next{worlds.size(), {}};
    for (Card card = 1; card <= kDeckSize; ++card) {
      if ((cards & CardBit(card)) == 0) continue;
      after.clear();
      from.clear();
      for (std::size_t i = 0; i < worlds.size(); ++i) {
        if ((legal[i] & CardBit(card)) == 0) continue;
        after.push_back(worlds[i]);
        PlayCard(after.back().position, card);
        from.push_back(i);
      }
      const Front front = Search(after);
      next.Values.clear();
      next.Values.reserve(partial.Values.size() * front.Count());
      for (std::size_t p = 0; p < partial.Count(); ++p) {
        for (std::size_t f = 0; f < front.Count(); ++f) {
          next.Add(partial.Row(p));
          std::uint8_t* v = next.Values.data() + next.Values.size() - worlds.size();
          const std::uint8_t* w = front.Row(f);
          for (std::size_t j = 0; j < from.size(); ++j)
            v[from[j]] = partner ? std::max(v[from[j]], w[j]) : std::min(v[from[j]], w[j]);
        }
      }
      std::swap(partial, next);
      Reduce(partial, worlds);
    }
    return partial;
  }

  // Leaves the vectors no other is at least as good as in every world (one of equal
  // ones), at most kMaxFront of them: those with the best weighed sums. A vector is
  // beaten everywhere only by one with a sum as large, so each is checked against those
  // kept before it in the order of their sums. (A world not yet given a value at the
  // other seats' turns has the same in every vector, so the sums still rank them.)
  void Reduce(Front& front, const std::vector<World>& worlds) {
    const std::size_t count = front.Count();
    if (count < 2) return;
    const std::size_t width = front.Width;
    ranked.clear();
    for (std::size_t k = 0; k < count; ++k)
      ranked.push_back({-WeighedSum(front.Row(k), worlds), k});
    std::sort(ranked.begin(), ranked.end());
    kept.Width = width;
    kept.Values.clear();
    for (const auto& [key, k] : ranked) {
      const std::uint8_t* v = front.Row(k);
      bool beaten = false;
      for (std::size_t u = 0; u < kept.Count() && !beaten; ++u) {
        const std::uint8_t* w = kept.Row(u);
        std::size_t i = 0;
        while (i < width && w[i] >= v[i]) ++i;
        beaten = i == width;
      }
      if (beaten) continue;
      if (int(kept.Count()) == kMaxFront) {
        ++trimmed;
        break;
      }
      kept.Add(v);
    }
    std::swap(front.Values, kept.Values);
  }

  Solver& solver;
  const std::atomic<bool>* cancel;
  const Clock::time_point deadline;
  std::vector<std::pair<double, std::size_t>> ranked;  // Reduce's, kept for reuse
  Front kept;
  std::uint64_t visits = 0;
  bool late = false;
  bool cancelled = false;
  int trimmed = 0;
};

}  // namespace

std::optional<WeighedDeals> WeighAllDeals(const HumanView& view, bool inference,
                                          std::size_t limit) {
  auto all = AllDeals(view, limit);
  if (!all) return std::nullopt;
  WeighedDeals weighed;
  const bool weigh = inference && (view.RuleSeats & ~SeatBit(kHumanSeat)) != 0;
  for (auto& deal : *all) {
    const double w = weigh ? LikelihoodOf(view, deal) : 1.0;
    if (w > 0) {
      weighed.Deals.push_back(deal);
      weighed.Weights.push_back(w);
    } else {
      ++weighed.Impossible;
    }
  }
  // Plays no deal explains (not the rule lists' own): every deal alike, as without.
  if (weighed.Deals.empty()) {
    weighed.Deals = std::move(*all);
    weighed.Weights.assign(weighed.Deals.size(), 1.0);
    weighed.Impossible = 0;
  }
  return weighed;
}

std::optional<Hint> ComputeExactHint(const HumanView& view, std::span<Solver* const> solvers,
                                     bool inference, std::size_t limit,
                                     std::chrono::steady_clock::time_point deadline,
                                     const std::atomic<bool>* cancel) {
  auto weighed = WeighAllDeals(view, inference, limit);
  if (!weighed) return std::nullopt;
  Hint hint;
  hint.Exact = true;
  hint.Impossible = weighed->Impossible;
  if (weighed->Deals.empty()) return hint;
  std::vector<World> worlds;
  double total = 0;
  for (std::size_t i = 0; i < weighed->Deals.size(); ++i) {
    worlds.push_back({weighed->Deals[i], weighed->Weights[i]});
    total += weighed->Weights[i];
  }
  const CardSet legal = LegalIn(worlds.front().position, kHumanSeat);
  std::vector<Card> cards;
  for (Card card = 1; card <= kDeckSize; ++card)
    if (legal & CardBit(card)) cards.push_back(card);

  // The averages with all hands open, and in how many worlds each card is best.
  Solver& first = *solvers[0];
  first.SetCancelFlag(cancel);
  std::array<double, 33> sums{};
  std::array<int, 33> bestIn{};
  for (const auto& w : worlds) {
    const auto values = first.SolveAllCards(w.position);
    const int best = *std::max_element(values.begin() + 1, values.end());
    for (Card card : cards) {
      sums[card] += w.weight * values[card];
      if (values[card] == best) ++bestIn[card];
    }
  }
  first.SetCancelFlag(nullptr);
  if (cancel && cancel->load()) {
    hint.Cancelled = true;
    return hint;
  }

  // Each solver takes the human's cards one at a time: the search after the card, and
  // the card's values with all hands open in every world.
  std::atomic<std::size_t> nextCard{0};
  std::mutex mutex;
  bool late = false;
  const auto work = [&](Solver& solver) {
    solver.SetCancelFlag(cancel);
    KnownPlay search(solver, cancel, deadline);
    for (std::size_t k; (k = nextCard++) < cards.size();) {
      const Card card = cards[k];
      std::vector<World> after = worlds;
      for (auto& w : after) PlayCard(w.position, card);
      double known = 0;
      const Front front = search.Search(after);
      for (std::size_t v = 0; v < front.Count(); ++v)
        known = std::max(known, WeighedSum(front.Row(v), worlds) / total);
      std::lock_guard lock(mutex);
      hint.Known[card] = known;
    }
    solver.SetCancelFlag(nullptr);
    std::lock_guard lock(mutex);
    late = late || search.Late();
    hint.Trimmed += search.Trimmed();
  };
  std::vector<std::thread> helpers;
  helpers.reserve(solvers.size());
  for (std::size_t i = 1; i < solvers.size(); ++i) {
    try {
      helpers.emplace_back([&, solver = solvers[i]] { work(*solver); });
    } catch (const std::system_error&) {
      break;
    }
  }
  work(*solvers[0]);
  for (auto& helper : helpers) helper.join();
  if (cancel && cancel->load()) {
    hint.Cancelled = true;
    return hint;
  }
  // Out of time: every deal still solved, each card valued by its average with all hands
  // open, as the sampled hint values it.
  hint.Exact = !late;
  hint.Deals = int(worlds.size());
  for (Card card : cards) {
    hint.Average[card] = sums[card] / total;
    if (late) hint.Known[card] = hint.Average[card];
    // Of cards worth alike, the one with the better average with all hands open.
    const bool better = hint.Known[card] > hint.Expected + 1e-9 ||
                        (hint.Known[card] > hint.Expected - 1e-9 &&
                         hint.Average[card] > hint.Average[hint.Best] + 1e-9);
    if (hint.Best == kNoCard || better) {
      hint.Best = card;
      hint.Expected = hint.Known[card];
    }
  }
  hint.BestIn = bestIn[hint.Best];
  return hint;
}

}  // namespace orv
