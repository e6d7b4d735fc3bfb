#include "strong/strong_player.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

#include "analysis/solver.h"
#include "players/choosers.h"
#include "rules/trick.h"
#include "strong/model_search.h"
#include "strong/seat_view.h"

namespace orv {
namespace {

using Clock = std::chrono::steady_clock;

// Raises the solver's cancel flag when the time is up, so no decision overruns its limit
// however long one solve would take.
class Deadline {
 public:
  Deadline(Solver& solver, Clock::time_point at) : solver(solver) {
    solver.SetCancelFlag(&expired);
    watcher = std::thread([this, at] {
      std::unique_lock lock(mutex);
      if (!wake.wait_until(lock, at, [this] { return done; })) expired = true;
    });
  }
  ~Deadline() {
    {
      std::lock_guard lock(mutex);
      done = true;
    }
    wake.notify_one();
    watcher.join();
    solver.SetCancelFlag(nullptr);
  }
  bool Expired() const { return expired.load(); }
  const std::atomic<bool>* Flag() const { return &expired; }

 private:
  Solver& solver;
  std::atomic<bool> expired{false};
  std::mutex mutex;
  std::condition_variable wake;
  bool done = false;
  std::thread watcher;
};

struct Weighed {
  SolverPosition deal;
  double weight;
  double key;  // deals are solved in increasing key: an exponential race, likelier first
};

// The deals to solve, weighed: all that agree when few, else distinct ones drawn.
std::vector<Weighed> WeighDeals(const SeatView& view, SeatMask weigh, std::mt19937& random,
                                const StrongBudget& budget, Clock::time_point stop,
                                StrongStats& stats) {
  std::vector<SolverPosition> deals;
  if (auto all = AllSeatDeals(view, budget.AllDeals)) {
    deals = std::move(*all);
    stats.AllDeals = true;
  } else {
    std::set<std::tuple<CardSet, CardSet, CardSet, CardSet>> seen;
    for (int tries = 0; int(deals.size()) < budget.Candidates && tries < 4 * budget.Candidates;
         ++tries) {
      if ((tries & 15) == 15 && Clock::now() >= stop) break;
      auto deal = DrawSeatDeal(view, random);
      if (!deal) break;
      if (seen.insert({deal->hands[1], deal->hands[2], deal->hands[3], deal->hands[4]}).second)
        deals.push_back(*deal);
    }
  }
  std::vector<Weighed> weighed;
  weighed.reserve(deals.size());
  std::uniform_real_distribution<double> unit(1e-12, 1.0);
  for (std::size_t k = 0; k < deals.size(); ++k) {
    const SolverPosition& deal = deals[k];
    // Weighing gives way to solving when it has taken its share of the time and found a
    // deal the plays allow.
    if ((k & 15) == 15 && !weighed.empty() && Clock::now() >= stop) break;
    const double w =
        weigh == 0 ? 1.0 : HistoryLikelihood(StartHandsOf(view, deal), view.History, weigh);
    const double u = unit(random);
    if (w > 0) weighed.push_back({deal, w, -std::log(u) / w});
  }
  stats.Candidates = int(deals.size());
  stats.Possible = int(weighed.size());
  // A history no deal explains (the rule lists did not play that seat): every deal alike.
  if (weighed.empty())
    for (const auto& deal : deals) weighed.push_back({deal, 1.0, -std::log(unit(random))});
  std::sort(weighed.begin(), weighed.end(),
            [](const Weighed& a, const Weighed& b) { return a.key < b.key; });
  return weighed;
}

// The rule list's card on a deal, when no deal could be solved in time.
Card RuleListCard(const SolverPosition& deal, Seat self, std::uint32_t seed) {
  TableState t = TableForPosition(deal);
  t.CurrentSeat = self;
  const auto random = MakeSeededRandom(seed);
  return orv::ChooseCard(t, *random);
}

}  // namespace

StrongPlayer::StrongPlayer()
    : solver(std::make_unique<Solver>()), model(std::make_unique<ModelSearch>(*solver)) {}
StrongPlayer::~StrongPlayer() = default;

Card StrongPlayer::ChooseCard(const StrongSituation& situation, std::uint32_t seed,
                              StrongBudget budget) {
  const auto start = Clock::now();
  stats = {};
  const Seat self = situation.Self;
  const SeatView view = SeatViewOf(self, situation.StartHand, situation.Record, situation.Gone);

  // The legal cards, from the seat's own hand and the trick.
  SolverPosition own = view.Table;
  own.hands[self] = view.Known[self];
  std::array<HandBits, 5> ownHands{};
  ownHands[self] = view.Known[self];
  const TableState t =
      TableForHands(ownHands, own.leader, own.trick, own.trickCount, 1, own.opening13, 0, 0);
  std::vector<Card> legal;
  for (Card c = 1; c <= kDeckSize; ++c)
    if ((view.Known[self] & CardBit(c)) && IsLegalCard(t, c)) legal.push_back(c);
  if (legal.size() <= 1) return legal.empty() ? kNoCard : legal.front();

  // The rule-list seats whose cards this seat cannot see.
  const SeatMask weigh = SeatMask(situation.RuleSeats & ~SeatBit(self));
  std::mt19937 random(seed);
  const auto deals = WeighDeals(view, weigh, random, budget, start + budget.Time / 3, stats);
  if (deals.empty()) return legal.front();

  // Each deal's value of every card. Late in the deal, with rule-list seats among the
  // others, the rule lists' own play values it.
  const int tricksLeft = CountCards(view.Known[self]);
  const bool againstRules = weigh != 0 && tricksLeft <= budget.ModelTricks;
  std::vector<std::array<double, 33>> values;
  {
    Deadline deadline(*solver, start + budget.Limit);
    model->SetCancelFlag(deadline.Flag());
    for (const auto& d : deals) {
      if (stats.Solved >= budget.MaxDeals) break;
      if (stats.Solved >= budget.MinDeals && Clock::now() - start >= budget.Time) break;
      std::array<double, 33> v{};
      if (againstRules) {
        if (!model->ValueCards(d.deal, weigh, tricksLeft, v)) break;
      } else {
        const auto exact = solver->SolveAllCards(d.deal);
        if (solver->Cancelled()) break;
        for (Card c : legal) v[c] = exact[c];
      }
      values.push_back(v);
      ++stats.Solved;
    }
    model->SetCancelFlag(nullptr);
  }
  if (stats.Solved == 0) return RuleListCard(deals.front().deal, self, seed);
  // The deals solved are the first of the race, drawn by their weights already: each
  // counts by its weight over its chance of being among them (the chance a key falls below
  // the first key left out), so a heavy deal counts once for its weight, not twice.
  const double threshold = std::size_t(stats.Solved) < deals.size()
                               ? deals[std::size_t(stats.Solved)].key
                               : std::numeric_limits<double>::infinity();
  std::array<double, 33> sums{};
  for (std::size_t k = 0; k < values.size(); ++k) {
    const double w = deals[k].weight;
    const double counted = std::isinf(threshold) ? w : w / -std::expm1(-w * threshold);
    for (Card c : legal) sums[c] += counted * values[k][c];
  }
  Card best = legal.front();
  for (Card c : legal)
    if (sums[c] > sums[best]) best = c;
  return best;
}

Card StrongPlayer::CardToGiveBack(Seat self, CardSet hand, Card trump, Seat firstLeader,
                                  std::uint8_t opening13, std::uint32_t seed, StrongBudget budget) {
  const auto start = Clock::now();
  stats = {};
  std::vector<Card> candidates;
  for (Card c = 15; c <= kDeckSize; ++c)
    if (hand & CardBit(c)) candidates.push_back(c);
  if (candidates.size() <= 1) return candidates.empty() ? kNoCard : candidates.front();

  // The partner held `trump` and seven plain cards; the opponents the rest.
  const Seat partner = PartnerOf(self);
  const CardSet plain = GroupSet(1) | GroupSet(2) | GroupSet(3);
  const CardSet unseen = ~(hand | CardBit(trump));
  std::vector<Card> unseenPlain, unseenTrumps;
  for (Card c = 1; c <= kDeckSize; ++c) {
    if ((unseen & CardBit(c)) == 0) continue;
    ((plain & CardBit(c)) ? unseenPlain : unseenTrumps).push_back(c);
  }
  if (unseenPlain.size() < kHandSize - 1) return candidates.front();
  std::mt19937 random(seed);
  std::array<double, 33> sums{};
  int solved = 0;
  Deadline deadline(*solver, start + budget.Limit);
  while (solved < budget.MaxDeals && !(solved >= 1 && Clock::now() - start >= budget.Time)) {
    std::shuffle(unseenPlain.begin(), unseenPlain.end(), random);
    SolverPosition deal;
    deal.leader = firstLeader;
    deal.opening13 = opening13;
    deal.hands[partner] = CardBit(trump);
    for (int k = 0; k < kHandSize - 1; ++k)
      deal.hands[partner] |= CardBit(unseenPlain[std::size_t(k)]);
    std::vector<Card> rest(unseenTrumps);
    rest.insert(rest.end(), unseenPlain.begin() + (kHandSize - 1), unseenPlain.end());
    std::shuffle(rest.begin(), rest.end(), random);
    const Seat left = NextSeat(self), right = NextSeat(partner);
    for (std::size_t k = 0; k < rest.size(); ++k)
      deal.hands[k < kHandSize ? left : right] |= CardBit(rest[k]);
    std::array<double, 33> values{};
    bool cut = false;
    for (Card r : candidates) {
      SolverPosition p = deal;
      p.hands[self] = (hand & ~CardBit(r)) | CardBit(trump);
      p.hands[partner] = (deal.hands[partner] & ~CardBit(trump)) | CardBit(r);
      const int v = solver->SolveBest(p);
      if (solver->Cancelled()) {
        cut = true;
        break;
      }
      // SolveBest answers for the leader's side.
      const bool leaderOurs = IsTeam13(firstLeader) == IsTeam13(self);
      values[r] = leaderOurs ? v : kDeckPoints - v;
    }
    if (cut) break;
    for (Card r : candidates) sums[r] += values[r];
    ++solved;
  }
  stats.Solved = solved;
  if (solved == 0) {
    TableState t;
    t.CardsLeft = kHandSize;
    std::array<HandBits, 5> hands{};
    hands[self] = hand;
    t = TableForHands(hands, self, {}, 0, 1, opening13, 0, 0);
    t.CardsLeft = kHandSize;
    const auto r = MakeSeededRandom(seed);
    return CardToGive(t, self, true, *r);
  }
  Card best = candidates.front();
  for (Card r : candidates)
    if (sums[r] > sums[best]) best = r;
  return best;
}

}  // namespace orv
