// Setting up tables in a known position: a random source that deals scripted hands,
// saved-game records built from hands and a trick, and a fixture around HeadlessMatch.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "harness/headless_match.h"
#include "harness/match_checker.h"
#include "match/game_record.h"

namespace orv::test {

using Hand = std::vector<Card>;
using Deal4 = std::array<Hand, 5>;  // [seat 1..4]

// Draws from a script first (each value taken modulo n), then from a seeded generator.
class ScriptedRandom : public Random {
 public:
  std::deque<int> Script;
  void Reseed() override {}
  int Next(int n) override {
    if (!Script.empty()) {
      const int v = Script.front();
      Script.pop_front();
      return v % n;
    }
    return int(fallback() % unsigned(n));
  }

 private:
  std::mt19937 fallback{12345};
};

// The 32 draws that deal `hands`: the k-th card dealt goes to seat k mod 4 + 1.
inline std::vector<int> DealDraws(const Deal4& hands) {
  std::vector<int> draws;
  for (int k = 0; k < kDeckSize; ++k) draws.push_back(hands[k % 4 + 1][k / 4] - 1);
  return draws;
}

// A deal with no throw-in and no exchange: every seat three or four trumps, 12+ points.
inline Deal4 PlainDeal() {
  return {Hand{}, Hand{1, 5, 9, 13, 16, 20, 21, 27}, Hand{2, 6, 10, 17, 18, 22, 23, 28},
          Hand{3, 7, 11, 14, 19, 24, 25, 29}, Hand{4, 8, 12, 15, 26, 30, 31, 32}};
}

// `seat` holds `hand`; the other seats share the rest, dealt round the table.
inline Deal4 DealWith(Seat seat, const Hand& hand) {
  std::set<Card> rest;
  for (Card c = 1; c <= kDeckSize; ++c) rest.insert(c);
  for (Card c : hand) rest.erase(c);
  Deal4 deal;
  deal[seat] = hand;
  std::vector<Seat> others;
  for (Seat s = 1; s <= kSeats; ++s)
    if (s != seat) others.push_back(s);
  int k = 0;
  for (Card c : rest) deal[others[k++ % 3]].push_back(c);
  return deal;
}

// A hand every check keeps, without a single trump to pass.
inline bool SafeHand(const Hand& hand) {
  int points = 0, trumps = 0, queens = 0;
  for (Card c : hand) {
    points += CardPoints(c);
    trumps += IsTrump(c);
    queens += c <= 4;
  }
  return points >= 12 && trumps >= 2 && trumps < 8 && queens < 4;
}

// The record of a position: the seats' live cards (seats that have played to `trick`
// hold one fewer), the cards taken so far all counted for Team13.
inline GameRecord MakeRecord(const Deal4& live, Seat leader, Seat current,
                             const std::vector<Card>& trick, char firstLeader = '1') {
  GameRecord r;
  r.CardsLeft = int(live[kHumanSeat].size());
  if (!trick.empty() && (kHumanSeat - leader + 4) % 4 < int(trick.size())) r.CardsLeft += 1;
  r.Leader = leader;
  r.CurrentSeat = current;
  r.FirstLeader = firstLeader;
  r.SeatPlayers = {0, 13, 24, 6};
  int inPlay = 0;
  for (std::size_t p = 0; p < trick.size(); ++p) {
    r.Trick[p + 1] = trick[p];
    inPlay += CardPoints(trick[p]);
  }
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    r.Hands[seat].fill(33);
    r.Hands[seat][0] = 0;
    for (std::size_t i = 0; i < live[seat].size(); ++i) {
      const Card c = live[seat][i];
      r.Hands[seat][i + 1] = c;
      inPlay += CardPoints(c);
      if (seat != kHumanSeat) ++r.GroupCount[CardGroup(c)][seat];
    }
  }
  r.HumanCards = int(live[kHumanSeat].size());
  r.DealPoints13 = kDeckPoints - inPlay;
  return r;
}

// A table around HeadlessMatch, with a log of who played which card.
class TableTest : public ::testing::Test, public PlayObserver {
 protected:
  struct Play {
    Seat seat;
    int position;
    Card card;
    long long time;
  };

  void CardPlayed(const TableState&, Seat seat, int position, Card card, bool legal) override {
    plays.push_back({seat, position, card, match->Clock().Now()});
    EXPECT_TRUE(legal) << "seat " << int(seat) << " card " << int(card);
  }
  void Dealt(const TableState&) override { ++deals; }

  // Builds the table; the random script must already hold what opening it draws.
  void Build() {
    match = std::make_unique<HeadlessMatch>(random, setup);
    match->Table().SetObserver(this);
  }
  // A new game with `leader` to lead the first trick of `deal`.
  void OpenNew(Seat leader, const Deal4& deal = PlainDeal()) {
    random.Script.push_back(leader - 1);
    for (int d : DealDraws(deal)) random.Script.push_back(d);
    Build();
    Table().FormActivate();
  }
  // A saved game continued.
  void OpenSaved(const GameRecord& record) {
    setup.SavedRecord = EncodeGameRecord(record);
    Build();
    Table().FormActivate();
  }

  PlayTable& Table() { return match->Table(); }
  const TableState& State() { return match->Table().State(); }
  const TableScreen& Screen() { return match->Table().Screen(); }
  ScriptedTableUi& Ui() { return match->Ui(); }
  bool Waiting() { return State().InputLocked == 0; }
  // Plays the human's card as the choosers would.
  void ClickChosen() { Table().ImageClick(match->ChosenHumanSlot()); }

  ScriptedRandom random;
  MatchSetup setup = DefaultMatchSetup();
  std::unique_ptr<HeadlessMatch> match;
  std::vector<Play> plays;
  int deals = 0;
};

}  // namespace orv::test
