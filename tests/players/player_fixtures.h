// Small helpers for the players' tests: a scripted random source and a table state set
// up around the one seat to play.
#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "rules/ports.h"
#include "rules/table_state.h"
#include "rules/trick.h"

namespace orv::test {

// Gives the scripted values in order, then `then` for ever (each clamped below n), and
// counts draws and the draws made without a reseed just before them.
class ScriptedRandom : public Random {
 public:
  explicit ScriptedRandom(std::vector<int> values = {}, int then = 0)
      : values(std::move(values)), then(then) {}
  void Reseed() override {
    ++reseeds;
    reseeded = true;
  }
  int Next(int n) override {
    ++draws;
    if (!reseeded) ++drawsWithoutReseed;
    reseeded = false;
    const int v = next < values.size() ? values[next++] : then;
    return std::min(v, n - 1);
  }
  int reseeds = 0;
  int draws = 0;
  int drawsWithoutReseed = 0;

 private:
  std::vector<int> values;
  std::size_t next = 0;
  int then;
  bool reseeded = false;
};

// The seat to play and what it sees. The other seats' counts of the led plain suit are
// set so that FirstRoundOfLed is `firstRound` (two cards of it gone earlier otherwise);
// `lastCards` are the other seats' slot-1 cards, in seat order after the one to play.
struct Scene {
  static Scene Of(std::vector<Card> trick, std::vector<Card> hand) {
    Scene s;
    s.trick = std::move(trick);
    s.hand = std::move(hand);
    return s;
  }
  Scene& AtSeat(Seat s) { return seat = s, *this; }
  Scene& Best(Card c) { return best = c, *this; }
  Scene& Opening13() { return opening13 = 1, *this; }
  Scene& Later() { return firstRound = false, *this; }
  Scene& LastCards(std::array<Card, 3> cards) { return lastCards = cards, *this; }
  Scene& Points24(int p) { return points24 = p, *this; }

  Seat seat = 1;
  std::vector<Card> trick;
  std::vector<Card> hand;
  Card best = 1;
  int opening13 = 0;
  bool firstRound = true;
  std::array<Card, 3> lastCards{};
  int points24 = 0;
};

inline TableState MakeTable(const Scene& s) {
  TableState t;
  const int position = int(s.trick.size()) + 1;
  t.CurrentSeat = s.seat;
  t.Leader = Seat((s.seat - position + 8) % 4 + 1);
  t.OpeningTeam13 = std::uint8_t(s.opening13);
  t.BestOutstanding = s.best;
  t.DealPoints24 = std::uint8_t(s.points24);
  t.CardsLeft = std::uint8_t(s.hand.size());
  std::vector<Card> hand = s.hand;
  std::sort(hand.begin(), hand.end());
  for (std::size_t i = 0; i < hand.size(); ++i) t.Hands[s.seat][i + 1] = hand[i];
  CountGroups(t, s.seat);
  for (int p = 1; p < position; ++p) t.TrickCards[p] = s.trick[p - 1];
  if (!s.trick.empty()) t.LedGroup = std::uint8_t(CardGroup(s.trick[0]));
  Seat other = s.seat;
  for (Card last : s.lastCards) {
    other = NextSeat(other);
    t.Hands[other][1] = last;
  }
  if (t.LedGroup != 0) {
    int played = 1;
    if (position == 3 && CardGroup(s.trick[1]) == t.LedGroup) played = 2;
    const int outside = 6 - played - t.GroupCount[t.LedGroup][s.seat] - (s.firstRound ? 0 : 2);
    t.GroupCount[t.LedGroup][NextSeat(s.seat)] = std::uint8_t(std::max(outside, 0));
  }
  return t;
}

}  // namespace orv::test
