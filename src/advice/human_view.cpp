/*
 * Rebuilds what the human knows from a deal log, then yields hidden deals that agree with it.
 * HumanViewOf replays the exchanges and plays into the view's hand, remaining hand sizes, known
 * cards, voids and unseen cards. AllDeals lists every placement of the unseen cards among seats 1
 * to 3, and DrawDeal draws one; both keep each seat's free places and voids. LikelihoodOf weighs a
 * deal by the hands it implies before the plays.
 */
#include "advice/human_view.h"

#include <algorithm>
#include <vector>

#include "rules/trick.h"

namespace orv {
namespace {

// What the human saw of an exchange: his own he knows card by card; of the others', that
// the giver had one trump and gave it away.
void SeeExchange(HumanView& view, const DealLog::Exchange& exchange) {
  const bool his = exchange.Giver == kHumanSeat || exchange.Receiver == kHumanSeat;
  view.History.Exchanges.push_back({exchange.Giver, exchange.Receiver,
                                    his ? exchange.Trump : kNoCard,
                                    his ? exchange.Returned : kNoCard});
  // The card the human returned now sits with the giver, and the trump he gave sits with the
  // receiver, until either is played.
  if (exchange.Receiver == kHumanSeat) view.Known[exchange.Giver] |= CardBit(exchange.Returned);
  if (exchange.Giver == kHumanSeat) view.Known[exchange.Receiver] |= CardBit(exchange.Trump);
  // Any giver other than the human is marked void in trumps, so AllDeals and DrawDeal place no
  // unseen trump with that seat.
  if (exchange.Giver != kHumanSeat) view.Voids[exchange.Giver] |= 1u << kTrumpGroup;
}

}  // namespace

HumanView HumanViewOf(const DealLog& log) {
  HumanView view;
  view.Hand = log.StartHands[kHumanSeat];
  for (Seat seat = 1; seat <= kSeats; ++seat)
    view.HandSizes[seat] = CountCards(log.StartHands[seat]);
  view.Opening13 = log.OpeningTeam13;
  view.Leader = log.FirstLeader;
  view.Points13 = log.Points13AtStart;
  view.Points24 = log.Points24AtStart;
  view.RuleSeats = log.RuleSeats;
  view.History.FromStart = log.FromStart;
  view.History.FirstLeader = log.FirstLeader;
  view.History.Opening13 = log.OpeningTeam13;
  view.History.Points13 = log.Points13AtStart;
  view.History.Points24 = log.Points24AtStart;
  for (const auto& exchange : log.Exchanges) SeeExchange(view, exchange);
  CardSet played = log.Gone;
  int ledGroup = kTrumpGroup;
  for (const auto& play : log.Plays) {
    const Seat seat = play.PlayedBy;
    const Card card = play.Played;
    // TrickCount counts the cards already in the trick, so position runs from 1 to kSeats. The
    // first card fixes the led group for both the voids and the winner.
    const int position = view.TrickCount + 1;
    if (position == 1) ledGroup = CardGroup(card);
    view.Voids[seat] |=
        GroupsShownGone(card, position, ledGroup, OnOpeningSide(seat, view.Opening13));
    --view.HandSizes[seat];
    view.Known[seat] &= ~CardBit(card);
    if (seat == kHumanSeat) view.Hand &= ~CardBit(card);
    played |= CardBit(card);
    view.Played[seat] |= CardBit(card);
    view.History.Plays.push_back({seat, card});
    view.Trick[position] = card;
    view.TrickCount = position;
    if (position == kSeats) {
      // On a full trick its points go to the winner's side, the winner leads next and the trick is
      // cleared, so only an unfinished trick stays in Trick.
      const Seat winner = SeatAtPosition(view.Leader, TrickWinnerPosition(view.Trick, ledGroup));
      (IsTeam13(winner) ? view.Points13 : view.Points24) += TrickPoints(view.Trick);
      view.Leader = winner;
      view.Trick = {};
      view.TrickCount = 0;
    }
  }
  // Cards in the current trick are no longer held.
  for (int position = 1; position <= view.TrickCount; ++position)
    played |= CardBit(view.Trick[position]);
  CardSet placed = view.Hand | played;
  for (Seat seat = 1; seat <= kSeats; ++seat) placed |= view.Known[seat];
  // The complement also sets bits outside cards 1 to kDeckSize; AllDeals and DrawDeal read only
  // those cards.
  view.Unseen = ~placed;
  return view;
}

double LikelihoodOf(const HumanView& view, const SolverPosition& deal) {
  std::array<HandBits, 5> start{};
  // Each seat's hand in the deal plus what it has played gives its hand before the recorded plays;
  // the human's seat is left out of the seats checked.
  for (Seat seat = 1; seat <= kSeats; ++seat) start[seat] = deal.hands[seat] | view.Played[seat];
  return HistoryLikelihood(start, view.History, SeatMask(view.RuleSeats & ~SeatBit(kHumanSeat)));
}

namespace {

// The deal's trick and score, from the view.
void CopyTable(const HumanView& view, SolverPosition& deal) {
  deal.leader = view.Leader;
  deal.trick = view.Trick;
  deal.trickCount = view.TrickCount;
  deal.opening13 = view.Opening13;
  deal.points13 = view.Points13;
  deal.points24 = view.Points24;
}

// Walks every placement of the unseen cards, one card per level in deck order, into seats 1 to 3
// that have room left and no void in the card's group; left holds each seat's free places.
struct Enumeration {
  const HumanView& view;
  std::size_t limit;
  std::vector<Card> cards;
  std::array<int, 5> left{};
  SolverPosition deal;
  std::vector<SolverPosition> found;
  bool tooMany = false;

  void Place(std::size_t next) {
    if (tooMany) return;
    if (next == cards.size()) {
      // Each leaf fills every hand, since the free places add up to the card count. The leaf after
      // `limit` ones sets tooMany and stops the walk, so exactly `limit` deals still come back.
      if (found.size() == limit) {
        tooMany = true;
        return;
      }
      found.push_back(deal);
      return;
    }
    const Card card = cards[next];
    for (Seat seat = 1; seat <= 3; ++seat) {
      if (left[seat] == 0 || (view.Voids[seat] & (1u << CardGroup(card))) != 0) continue;
      --left[seat];
      deal.hands[seat] |= CardBit(card);
      Place(next + 1);
      deal.hands[seat] &= ~CardBit(card);
      ++left[seat];
    }
  }
};

}  // namespace

std::optional<std::vector<SolverPosition>> AllDeals(const HumanView& view, std::size_t limit) {
  Enumeration e{view, limit, {}, {}, {}, {}, false};
  for (Seat seat = 1; seat <= 3; ++seat) {
    e.left[seat] = view.HandSizes[seat] - CountCards(view.Known[seat]);
    // Too many known cards, or a card count that differs from the free places, has no agreeing
    // deal. That gives an empty list; nullopt is kept for too many deals.
    if (e.left[seat] < 0) return std::vector<SolverPosition>();
    e.deal.hands[seat] = view.Known[seat];
  }
  e.deal.hands[kHumanSeat] = view.Hand;
  CopyTable(view, e.deal);
  for (Card card = 1; card <= kDeckSize; ++card)
    if (view.Unseen & CardBit(card)) e.cards.push_back(card);
  if (int(e.cards.size()) != e.left[1] + e.left[2] + e.left[3])
    return std::vector<SolverPosition>();
  // The plain count of ways (voids left aside) bounds the work: beyond the limit, and
  // far beyond it, the walk is not tried.
  double ways = 1;
  int placed = 0;
  for (Seat seat = 1; seat <= 3; ++seat)
    for (int k = 1; k <= e.left[seat]; ++k) ways = ways * double(++placed) / double(k);
  if (ways > 50.0 * double(limit)) return std::nullopt;
  e.Place(0);
  if (e.tooMany) return std::nullopt;
  return std::move(e.found);
}

std::optional<SolverPosition> DrawDeal(const HumanView& view, std::mt19937& random) {
  struct Pending {
    Card card;
    std::uint8_t seats;  // bit s: seat s may hold it
    std::uint32_t order;
  };
  std::array<int, 5> need{};
  std::vector<Pending> cards;
  for (Seat seat = 1; seat <= 3; ++seat) {
    need[seat] = view.HandSizes[seat] - CountCards(view.Known[seat]);
    if (need[seat] < 0) return std::nullopt;
  }
  for (Card card = 1; card <= kDeckSize; ++card) {
    if ((view.Unseen & CardBit(card)) == 0) continue;
    std::uint8_t seats = 0;
    for (Seat seat = 1; seat <= 3; ++seat)
      if ((view.Voids[seat] & (1u << CardGroup(card))) == 0) seats |= std::uint8_t(1u << seat);
    cards.push_back({card, seats, 0});
  }
  if (int(cards.size()) != need[1] + need[2] + need[3]) return std::nullopt;

  // The most constrained cards first, each to a seat that may hold it, drawn in
  // proportion to the places it has left. A rare dead end starts again.
  constexpr int kAttempts = 64;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    for (auto& pending : cards) pending.order = random();
    std::sort(cards.begin(), cards.end(), [](const Pending& a, const Pending& b) {
      const int ca = CountCards(a.seats), cb = CountCards(b.seats);
      return ca != cb ? ca < cb : a.order < b.order;
    });
    SolverPosition deal;
    for (Seat seat = 1; seat <= kSeats; ++seat) deal.hands[seat] = view.Known[seat];
    deal.hands[kHumanSeat] = view.Hand;
    std::array<int, 5> left = need;
    bool stuck = false;
    for (const auto& pending : cards) {
      int places = 0;
      for (Seat seat = 1; seat <= 3; ++seat)
        if (pending.seats & (1u << seat)) places += left[seat];
      if (places == 0) {
        stuck = true;
        break;
      }
      // pick is below the allowed seats' free places, so the loop always lands on a seat. With
      // seats 1 and 3 allowed and 2 and 1 places left, picks 0 and 1 give seat 1, and pick 2 gives
      // seat 3.
      int pick = int(random() % std::uint32_t(places));
      Seat chosen = 1;
      for (Seat seat = 1; seat <= 3; ++seat) {
        if ((pending.seats & (1u << seat)) == 0) continue;
        if (pick < left[seat]) {
          chosen = seat;
          break;
        }
        pick -= left[seat];
      }
      deal.hands[chosen] |= CardBit(pending.card);
      --left[chosen];
    }
    // A card with no allowed place left ends the attempt. After 64 such attempts no deal is
    // returned.
    if (stuck) continue;
    CopyTable(view, deal);
    return deal;
  }
  return std::nullopt;
}

}  // namespace orv
