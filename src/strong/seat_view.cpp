/*
 * Builds what one seat knows of a deal in play from its start hand and the record, then produces
 * deals of the hidden cards that agree with it. SeatViewOf replays the exchanges and plays into
 * known cards, voids, hand sizes and the table position. SlotsOf turns that view into each seat's
 * count of cards still to place and the list of unplaced cards, which both DrawSeatDeal (one
 * random deal) and AllSeatDeals (all of them, up to a limit) start from.
 */
#include "strong/seat_view.h"

#include <algorithm>

#include "rules/trick.h"

namespace orv {
namespace {

// Where the cards of the seat's own pair's exchanges ended up: each known card is with
// the seat that received it last.
void SeeExchanges(SeatView& view, const PlayHistory& record) {
  // Seat per card, 0 while unplaced; later exchanges overwrite earlier entries, so a card passed
  // twice ends with its last receiver.
  std::array<Seat, 33> place{};
  const Seat self = view.Self;
  const auto& exchanges = record.Exchanges;
  for (std::size_t i = 0; i < exchanges.size(); ++i) {
    const auto& e = exchanges[i];
    const bool ours = e.Giver == self || e.Receiver == self;
    if (ours) {
      if (e.Trump != kNoCard) place[e.Trump] = e.Receiver;
      if (e.Returned != kNoCard) place[e.Returned] = e.Giver;
      view.History.Exchanges.push_back(e);
      continue;
    }
    // The other pair's exchange is kept only as having happened, with its cards blanked.
    view.History.Exchanges.push_back({e.Giver, e.Receiver, kNoCard, kNoCard});
    // The giver had one trump and gave it away, unless the receiver, left with one trump
    // by it, passes it straight back: then that receiver is the one without trumps.
    bool passedBack = false;
    // Any later exchange from this receiver back to this giver counts, not only the next one.
    for (std::size_t j = i + 1; j < exchanges.size(); ++j)
      passedBack =
          passedBack || (exchanges[j].Giver == e.Receiver && exchanges[j].Receiver == e.Giver);
    if (!passedBack) view.Voids[e.Giver] |= 1u << kTrumpGroup;
  }
  // Cards that ended with this seat are skipped: its start hand already lists them in Known.
  for (Card c = 1; c <= kDeckSize; ++c)
    if (place[c] != 0 && place[c] != self) view.Known[place[c]] |= CardBit(c);
}

}  // namespace

SeatView SeatViewOf(Seat seat, CardSet startHand, const PlayHistory& record, CardSet gone) {
  SeatView view;
  view.Self = seat;
  view.History = record;
  // Refilled only by SeeExchanges, and only when the record runs from the start.
  view.History.Exchanges.clear();
  view.Known[seat] = startHand;
  // Every seat is taken to have begun with as many cards as this one; the plays below lower each
  // count.
  for (Seat s = 1; s <= kSeats; ++s) view.HandSizes[s] = CountCards(startHand);
  if (record.FromStart) SeeExchanges(view, record);
  SolverPosition& table = view.Table;
  table.leader = record.FirstLeader;
  table.opening13 = record.Opening13;
  table.points13 = record.Points13;
  table.points24 = record.Points24;
  CardSet played = gone;
  int ledGroup = kTrumpGroup;
  for (const auto& play : record.Plays) {
    const Seat s = play.PlayedBy;
    const Card card = play.Played;
    // trickCount is read before PlayCard adds the card, so this is the card's place in the trick
    // (1 for the lead), and the led group kept from the lead serves the later cards' void checks.
    const int position = table.trickCount + 1;
    if (position == 1) ledGroup = CardGroup(card);
    view.Voids[s] |= GroupsShownGone(card, position, ledGroup, OnOpeningSide(s, table.opening13));
    --view.HandSizes[s];
    view.Known[s] &= ~CardBit(card);
    view.Played[s] |= CardBit(card);
    played |= CardBit(card);
    PlayCard(table, card);
  }
  CardSet placed = played;
  for (Seat s = 1; s <= kSeats; ++s) placed |= view.Known[s];
  view.Unseen = ~placed;
  return view;
}

namespace {

struct Slots {
  std::array<int, 5> need{};
  std::vector<Card> cards;
  bool ok = true;
};

Slots SlotsOf(const SeatView& view) {
  Slots slots;
  int total = 0;
  for (Seat s = 1; s <= kSeats; ++s) {
    // E.g. with eight cards each and its own hand known, this seat needs 0 and the others 8 each,
    // so exactly 24 unseen cards must exist; a negative need or another count marks the view as
    // having no agreeing deal.
    slots.need[s] = view.HandSizes[s] - CountCards(view.Known[s]);
    if (slots.need[s] < 0) slots.ok = false;
    total += slots.need[s];
  }
  for (Card c = 1; c <= kDeckSize; ++c)
    if (view.Unseen & CardBit(c)) slots.cards.push_back(c);
  if (int(slots.cards.size()) != total) slots.ok = false;
  return slots;
}

bool MayHold(const SeatView& view, Seat s, Card c) {
  return (view.Voids[s] & (1u << CardGroup(c))) == 0;
}

SolverPosition WithTable(const SeatView& view) {
  SolverPosition deal = view.Table;
  for (Seat s = 1; s <= kSeats; ++s) deal.hands[s] = view.Known[s];
  return deal;
}

}  // namespace

std::optional<SolverPosition> DrawSeatDeal(const SeatView& view, std::mt19937& random) {
  Slots slots = SlotsOf(view);
  if (!slots.ok) return std::nullopt;
  // Shuffled and dealt in the seats' sizes, kept when it agrees: every agreeing deal
  // equally likely.
  constexpr int kShuffles = 200;
  std::vector<Card> cards = slots.cards;
  // The shuffled cards go out in seat order, seat 1 taking the first need[1]; the attempt fails at
  // the first card a seat's voids exclude.
  for (int attempt = 0; attempt < kShuffles; ++attempt) {
    std::shuffle(cards.begin(), cards.end(), random);
    SolverPosition deal = WithTable(view);
    std::size_t next = 0;
    bool agrees = true;
    for (Seat s = 1; s <= kSeats && agrees; ++s)
      for (int k = 0; k < slots.need[s] && agrees; ++k) {
        const Card c = cards[next++];
        agrees = MayHold(view, s, c);
        deal.hands[s] |= CardBit(c);
      }
    if (agrees) return deal;
  }
  // Many voids: each card to a seat that may hold it, in proportion to its places left,
  // the most constrained cards first (close to, not exactly, every deal alike).
  for (int attempt = 0; attempt < 64; ++attempt) {
    std::shuffle(cards.begin(), cards.end(), random);
    const auto places = [&](Card c) {
      int n = 0;
      for (Seat s = 1; s <= kSeats; ++s) n += MayHold(view, s, c) && slots.need[s] > 0 ? 1 : 0;
      return n;
    };
    // Stable after the shuffle, so cards with equally many places stay in random order.
    std::stable_sort(cards.begin(), cards.end(),
                     [&](Card a, Card b) { return places(a) < places(b); });
    SolverPosition deal = WithTable(view);
    std::array<int, 5> left = slots.need;
    bool stuck = false;
    for (Card c : cards) {
      int room = 0;
      for (Seat s = 1; s <= kSeats; ++s) room += MayHold(view, s, c) ? left[s] : 0;
      if (room == 0) {
        stuck = true;
        break;
      }
      // Seats share the draw by places left: with seats 2 and 4 allowed and 3 and 5 left, room is
      // 8, picks 0..2 go to seat 2 and 3..7 to seat 4.
      int pick = int(random() % std::uint32_t(room));
      for (Seat s = 1; s <= kSeats; ++s) {
        if (!MayHold(view, s, c)) continue;
        if (pick < left[s]) {
          deal.hands[s] |= CardBit(c);
          --left[s];
          break;
        }
        pick -= left[s];
      }
    }
    if (!stuck) return deal;
  }
  return std::nullopt;
}

std::optional<std::vector<SolverPosition>> AllSeatDeals(const SeatView& view, std::size_t limit) {
  Slots slots = SlotsOf(view);
  // An inconsistent view gives an empty list, not nothing: zero deals rather than too many.
  if (!slots.ok) return std::vector<SolverPosition>();
  double ways = 1;
  int placed = 0;
  for (Seat s = 1; s <= kSeats; ++s)
    for (int k = 1; k <= slots.need[s]; ++k) ways = ways * double(++placed) / double(k);
  if (ways > 20.0 * double(limit)) return std::nullopt;
  std::vector<SolverPosition> found;
  SolverPosition deal = WithTable(view);
  std::array<int, 5> left = slots.need;
  bool tooMany = false;
  // Recursive lambda given itself as a parameter; each card is tried with every seat that has room
  // and may hold it, and each placement is undone on return.
  const auto place = [&](auto&& self, std::size_t next) -> void {
    if (tooMany) return;
    if (next == slots.cards.size()) {
      // A complete deal found once limit deals are stored sets tooMany, so exactly limit deals
      // still return a list.
      if (found.size() == limit) {
        tooMany = true;
        return;
      }
      found.push_back(deal);
      return;
    }
    const Card c = slots.cards[next];
    for (Seat s = 1; s <= kSeats; ++s) {
      if (left[s] == 0 || !MayHold(view, s, c)) continue;
      --left[s];
      deal.hands[s] |= CardBit(c);
      self(self, next + 1);
      deal.hands[s] &= ~CardBit(c);
      ++left[s];
    }
  };
  place(place, 0);
  if (tooMany) return std::nullopt;
  return found;
}

std::array<HandBits, 5> StartHandsOf(const SeatView& view, const SolverPosition& deal) {
  std::array<HandBits, 5> hands{};
  for (Seat s = 1; s <= kSeats; ++s) hands[s] = deal.hands[s] | view.Played[s];
  return hands;
}

}  // namespace orv
