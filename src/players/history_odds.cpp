#include "players/history_odds.h"

#include <bit>

#include "players/chooser_odds.h"
#include "rules/trick.h"

namespace orv {
namespace {

constexpr HandBits Bit(Card card) {
  return HandBits{1} << (card - 1);
}

int Count(HandBits hand) {
  return std::popcount(hand);
}

// The strongest card still held by anyone: what BestOutstanding holds at a trick's start.
Card StrongestHeld(const std::array<HandBits, 5>& hands) {
  const HandBits all = hands[1] | hands[2] | hands[3] | hands[4];
  return all == 0 ? Card(1) : Card(std::countr_zero(all) + 1);
}

// The seat's hand in slots 1..n, strongest first, and its group counts.
void WriteHand(TableState& t, Seat seat, HandBits hand) {
  int slot = 0;
  for (HandBits rest = hand; rest != 0; rest &= rest - 1)
    t.Hands[seat][std::size_t(++slot)] = Card(std::countr_zero(rest) + 1);
  for (int g = 0; g < kGroups; ++g) t.GroupCount[std::size_t(g)][seat] = 0;
  for (HandBits rest = hand; rest != 0; rest &= rest - 1)
    ++t.GroupCount[std::size_t(CardGroup(Card(std::countr_zero(rest) + 1)))][seat];
}

// Undoes an exchange with both cards known: the trump back to the giver, the returned
// card back to the receiver. False when the hands cannot have made it.
bool Undo(std::array<HandBits, 5>& hands, const PlayHistory::Exchange& e) {
  if ((hands[e.Receiver] & Bit(e.Trump)) == 0 || (hands[e.Giver] & Bit(e.Returned)) == 0)
    return false;
  hands[e.Receiver] = (hands[e.Receiver] & ~Bit(e.Trump)) | Bit(e.Returned);
  hands[e.Giver] = (hands[e.Giver] & ~Bit(e.Returned)) | Bit(e.Trump);
  return true;
}

bool Known(const PlayHistory::Exchange& e) {
  return e.Trump != kNoCard && e.Returned != kNoCard;
}

// The chance of the give-backs of the rule-list receivers whose exchanges are known.
double ExchangeLikelihood(const std::array<HandBits, 5>& startHands, const PlayHistory& history,
                          SeatMask ruleSeats) {
  double likelihood = 1.0;
  const auto& exchanges = history.Exchanges;
  for (std::size_t i = 0; i < exchanges.size(); ++i) {
    const auto& e = exchanges[i];
    if (!Known(e) || (ruleSeats & SeatBit(e.Receiver)) == 0) continue;
    // The receiver's hand before this exchange: the later ones of its pair undone. When
    // one of them is not known, neither is that hand, and the give-back does not count.
    std::array<HandBits, 5> hands = startHands;
    bool known = true;
    bool undone = true;
    for (std::size_t j = exchanges.size(); j-- > i + 1;) {
      const auto& later = exchanges[j];
      if (later.Giver != e.Receiver && later.Receiver != e.Receiver) continue;
      known = known && Known(later);
      undone = undone && known && Undo(hands, later);
    }
    if (!known) continue;
    if (!undone || Count(hands[e.Receiver]) != kHandSize || (hands[e.Receiver] & Bit(e.Trump)) == 0)
      return 0.0;
    // Before the swap the receiver held the returned card and not the trump.
    hands[e.Receiver] = (hands[e.Receiver] & ~Bit(e.Trump)) | Bit(e.Returned);
    TableState t;
    t.CardsLeft = kHandSize;
    WriteHand(t, e.Receiver, hands[e.Receiver]);
    likelihood *= CardToGiveOdds(t, e.Receiver)[e.Returned];
    if (likelihood == 0.0) return 0.0;
  }
  return likelihood;
}

}  // namespace

TableState TableForHands(const std::array<HandBits, 5>& hands, Seat leader,
                         const std::array<Card, 5>& trick, int trickCount, Card bestOutstanding,
                         std::uint8_t opening13, int points13, int points24) {
  TableState t;
  for (Seat s = 1; s <= kSeats; ++s) WriteHand(t, s, hands[s]);
  t.Leader = leader;
  t.TrickCards = trick;
  for (int p = trickCount + 1; p <= kSeats; ++p) t.TrickCards[std::size_t(p)] = kNoCard;
  t.LedGroup = trickCount > 0 ? std::uint8_t(CardGroup(trick[1])) : 0;
  t.CurrentSeat = SeatAtPosition(leader, trickCount + 1);
  t.CardsLeft = std::uint8_t(Count(hands[t.CurrentSeat]));
  t.BestOutstanding = bestOutstanding;
  t.OpeningTeam13 = opening13;
  t.DealPoints13 = std::uint8_t(points13);
  t.DealPoints24 = std::uint8_t(points24);
  return t;
}

double HistoryLikelihood(const std::array<HandBits, 5>& startHands, const PlayHistory& history,
                         SeatMask ruleSeats) {
  double likelihood = history.FromStart ? ExchangeLikelihood(startHands, history, ruleSeats) : 1.0;
  if (likelihood == 0.0) return 0.0;
  std::array<HandBits, 5> hands = startHands;
  Seat leader = history.FirstLeader;
  std::array<Card, 5> trick{};
  int count = 0;
  int points13 = history.Points13;
  int points24 = history.Points24;
  Card best = StrongestHeld(hands);
  for (const auto& play : history.Plays) {
    const Seat seat = SeatAtPosition(leader, count + 1);
    const Card card = play.Played;
    if (play.PlayedBy != seat || card < 1 || card > kDeckSize || (hands[seat] & Bit(card)) == 0)
      return 0.0;
    if (ruleSeats & SeatBit(seat)) {
      const TableState t =
          TableForHands(hands, leader, trick, count, best, history.Opening13, points13, points24);
      if (!IsLegalCard(t, card)) return 0.0;
      if (CountLegalCards(t, seat, count + 1) > 1) likelihood *= ChooseCardOdds(t)[card];
      if (likelihood == 0.0) return 0.0;
    }
    trick[std::size_t(++count)] = card;
    hands[seat] &= ~Bit(card);
    if (count < kSeats) continue;
    const int led = CardGroup(trick[1]);
    const Seat winner = SeatAtPosition(leader, TrickWinnerPosition(trick, led));
    (IsTeam13(winner) ? points13 : points24) += TrickPoints(trick);
    leader = winner;
    trick = {};
    count = 0;
    best = StrongestHeld(hands);
  }
  return likelihood;
}

}  // namespace orv
