#include "players/chooser_odds.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "players/choosers.h"
#include "players/history_odds.h"
#include "support/deal_flow.h"

namespace orv {
namespace {

using test::LiveCards;
using test::ShuffledDeal;

double Sum(const CardOdds& odds) {
  double sum = 0;
  for (double p : odds) sum += p;
  return sum;
}

// Every branch, replayed with its draws fixed, is what the chooser itself plays; the
// branches make up the whole chance; a seeded chooser plays a card the odds allow; and
// with no draw to make, the odds are that one card for sure.
void ExpectBranchesAreTheChoosers(const TableState& t, const ChooserCall& chooser, Random& seeded,
                                  const char* what) {
  const auto branches = ChooserBranches(t, chooser);
  CardOdds odds{};
  for (const auto& branch : branches) {
    TableState copy = t;
    ReplayRandom replay(branch.Draws);
    EXPECT_EQ(chooser(copy, replay), branch.Played) << what;
    odds[branch.Played] += branch.Probability;
  }
  EXPECT_NEAR(Sum(odds), 1.0, 1e-12) << what;
  TableState copy = t;
  const Card played = chooser(copy, seeded);
  EXPECT_GT(odds[played], 0.0) << what << " plays " << int(played);
  if (branches.size() == 1) {
    EXPECT_EQ(odds[played], 1.0) << what;
  }
}

TEST(ChooserOdds, BranchesReplayTheChoosersOwnCards) {
  std::mt19937 shuffle(271);
  const auto seeded = MakeSeededRandom(27);
  const ChooserCall choose = [](TableState& s, Random& r) { return ChooseCard(s, r); };
  int drawn = 0;
  for (int deal = 0; deal < 150; ++deal) {
    TableState t = ShuffledDeal(shuffle, deal);
    for (Seat giver = 1; giver <= 3; ++giver) {
      const ChooserCall give = [giver](TableState& s, Random& r) {
        return CardToGive(s, giver, true, r);
      };
      if (t.GroupCount[kTrumpGroup][giver] < kHandSize - 1)
        ExpectBranchesAreTheChoosers(t, give, *seeded, "give-back");
    }
    for (int card = 0; card < kDeckSize; ++card) {
      drawn += ChooserBranches(t, choose).size() > 1 ? 1 : 0;
      ExpectBranchesAreTheChoosers(t, choose, *seeded, "trick");
      TableState copy = t;
      PlayInTurn(t, ChooseCard(copy, *seeded));
    }
  }
  EXPECT_GT(drawn, 100);  // the random steps were reached often
}

TEST(ChooserOdds, TheRandomLeadIsUniformOverTheCardsItAllows) {
  // Only tens and trumps, no ace: the lead falls through to the random lead. On the
  // opening side with plain cards it may lead neither trump; otherwise anything but the
  // strongest card.
  struct Case {
    const char* what;
    std::uint8_t opening13;
    std::map<Card, double> expected;
  };
  const Case kCases[] = {
      {"opening side: the two tens", 1, {{16, 0.5}, {22, 0.5}}},
      {"other side: all but card 2", 0, {{6, 1.0 / 3}, {16, 1.0 / 3}, {22, 1.0 / 3}}},
  };
  for (const auto& c : kCases) {
    std::array<HandBits, 5> hands{};
    for (Card card : {2, 6, 16, 22}) hands[1] |= HandBits{1} << (card - 1);
    hands[2] = 1u << 3;  // card 4 elsewhere, so card 2 is not the strongest left
    const TableState t = TableForHands(hands, 1, {}, 0, 1, c.opening13, 0, 0);
    const CardOdds odds = ChooseCardOdds(t);
    for (Card card = 1; card <= kDeckSize; ++card) {
      const auto it = c.expected.find(card);
      EXPECT_NEAR(odds[card], it == c.expected.end() ? 0.0 : it->second, 1e-12)
          << c.what << " card " << int(card);
    }
  }
}

// Counting by brute force, on the state as the rules' own flow leaves it: every value of
// every draw the chooser makes. A draw repeated until it is accepted goes over every raw
// value too; a rejected one would start the same draw again, so each accepted value
// takes its 1/n once for every round, 1/n * (1 + r + r^2 + ...) with r the rejected share.
double CountedChance(const TableState& t, Card card) {
  struct NeedDraw {
    int n;
    std::vector<bool> accepted;  // empty for a plain draw
  };
  class Counting : public Random {
   public:
    explicit Counting(const std::vector<int>& values) : values(values) {}
    void Reseed() override {}
    int Next(int n) override {
      if (at == values.size()) throw NeedDraw{n, {}};
      return values[at++];
    }
    int NextAccepted(int n, const std::function<bool(int)>& allowed) override {
      if (at < values.size()) return values[at++];
      std::vector<bool> accepted;
      for (int v = 0; v < n; ++v) accepted.push_back(allowed(v));
      throw NeedDraw{n, accepted};
    }
    const std::vector<int>& values;
    std::size_t at = 0;
  };
  std::function<double(std::vector<int>&, double)> walk = [&](std::vector<int>& values,
                                                              double chance) -> double {
    TableState copy = t;
    Counting random(values);
    try {
      return ChooseCard(copy, random) == card ? chance : 0.0;
    } catch (const NeedDraw& need) {
      double rejected = 0;
      for (bool a : need.accepted) rejected += a ? 0.0 : 1.0 / need.n;
      double sum = 0;
      for (int v = 0; v < need.n; ++v) {
        if (!need.accepted.empty() && !need.accepted[std::size_t(v)]) continue;
        values.push_back(v);
        sum += walk(values, chance / need.n / (1.0 - rejected));
        values.pop_back();
      }
      return sum;
    }
  };
  std::vector<int> values;
  return walk(values, 1.0);
}

// The likelihood of the plays, counted: the deal played along the history through the
// rules' flow, each rule-list card's chance counted by brute force.
double CountedLikelihood(TableState t, const PlayHistory& history) {
  double likelihood = 1.0;
  for (const auto& play : history.Plays) {
    const Seat seat = t.CurrentSeat;
    if (!HandHolds(t, seat, play.Played)) return 0.0;
    if (seat != kHumanSeat) {
      TableState copy = t;
      likelihood *= CountedChance(copy, play.Played);
      if (likelihood == 0.0) return 0.0;
    }
    PlayInTurn(t, play.Played);
  }
  return likelihood;
}

// Late positions: a seeded deal played by the choosers to three cards a hand, then on for
// some cards; seen from seat 4, every deal of the other three hands (the seats keep their
// sizes) weighed both ways.
TEST(HistoryLikelihood, MatchesCountingOnLatePositions) {
  constexpr int kPositions = 24;
  std::mt19937 shuffle(2727);
  const auto seeded = MakeSeededRandom(72);
  int deals = 0, possible = 0;
  for (int number = 0; number < kPositions; ++number) {
    TableState t = ShuffledDeal(shuffle, number);
    while (t.CardsLeft > 3) {
      TableState copy = t;
      PlayInTurn(t, ChooseCard(copy, *seeded));
    }
    const TableState start = t;
    PlayHistory history;
    history.FromStart = false;
    history.FirstLeader = start.Leader;
    history.Opening13 = start.OpeningTeam13;
    history.Points13 = start.DealPoints13;
    history.Points24 = start.DealPoints24;
    const int plays = 4 + number % 8;
    for (int k = 0; k < plays; ++k) {
      TableState copy = t;
      const Card card = ChooseCard(copy, *seeded);
      history.Plays.push_back({t.CurrentSeat, card});
      PlayInTurn(t, card);
    }
    std::array<HandBits, 5> truth{};
    std::vector<Card> unseen;
    for (Seat s = 1; s <= kSeats; ++s) truth[s] = LiveCards(start, s);
    for (Card c = 1; c <= kDeckSize; ++c)
      if ((truth[1] | truth[2] | truth[3]) & (HandBits{1} << (c - 1))) unseen.push_back(c);
    const SeatMask rules = SeatBit(1) | SeatBit(2) | SeatBit(3);
    EXPECT_GT(HistoryLikelihood(truth, history, rules), 0.0) << "the deal played, " << number;

    // Every way to give the unseen cards back to seats 1..3 in their sizes.
    std::array<HandBits, 5> hands = truth;
    std::array<int, 4> left{0, 3, 3, 3};
    hands[1] = hands[2] = hands[3] = 0;
    std::function<void(std::size_t)> place = [&](std::size_t next) {
      if (next == unseen.size()) {
        const TableState dealt =
            TableForHands(hands, start.Leader, {}, 0, start.BestOutstanding, start.OpeningTeam13,
                          start.DealPoints13, start.DealPoints24);
        const double counted = CountedLikelihood(dealt, history);
        const double computed = HistoryLikelihood(hands, history, rules);
        EXPECT_NEAR(computed, counted, 1e-12) << "deal " << number;
        ++deals;
        possible += computed > 0 ? 1 : 0;
        return;
      }
      for (Seat s = 1; s <= 3; ++s) {
        if (left[s] == 0) continue;
        --left[s];
        hands[s] |= HandBits{1} << (unseen[next] - 1);
        place(next + 1);
        hands[s] &= ~(HandBits{1} << (unseen[next] - 1));
        ++left[s];
      }
    };
    place(0);
  }
  EXPECT_EQ(deals, kPositions * 1680);
  EXPECT_LT(possible, deals / 2);  // the plays rule most deals out
}

// The give-back of a rule-list receiver counts when the observer knows both cards: its
// chance is CardToGive's on the receiver's hand before the exchange, also when the pair
// swapped back afterwards.
TEST(HistoryLikelihood, WeighsTheKnownGiveBacks) {
  const auto bits = [](std::initializer_list<Card> cards) {
    HandBits h = 0;
    for (Card c : cards) h |= HandBits{1} << (c - 1);
    return h;
  };
  // Seat 2 held one trump, card 5; seat 4 none. Seat 2 gives 5 and gets 29 back; seat 4,
  // now holding one trump, passes it back, and seat 2 gives back a lone king: 17 or 29,
  // by a draw.
  const HandBits giving = bits({17, 21, 22, 23, 24, 25, 26, 29});
  struct Case {
    const char* what;
    std::vector<PlayHistory::Exchange> exchanges;
    HandBits seat2After;
    double expected;
  };
  const Case kCases[] = {
      {"seat 4 chose: no rule list to weigh", {{2, 4, 5, 29}}, giving, 1.0},
      {"seat 2 gave back the king of suit 1",
       {{2, 4, 5, 29}, {4, 2, 5, 17}},
       (giving & ~bits({17})) | bits({5}),
       0.5},
      {"seat 2 gave back the ace: never",
       {{2, 4, 5, 29}, {4, 2, 5, 21}},
       (giving & ~bits({21})) | bits({5}),
       0.0},
      {"the cards not known",
       {{2, 4, 0, 0}, {4, 2, 0, 0}},
       (giving & ~bits({17})) | bits({5}),
       1.0},
  };
  for (const auto& c : kCases) {
    PlayHistory history;
    history.Exchanges = c.exchanges;
    std::array<HandBits, 5> hands{};
    hands[2] = c.seat2After;
    EXPECT_NEAR(HistoryLikelihood(hands, history, SeatBit(2)), c.expected, 1e-12) << c.what;
  }
}

}  // namespace
}  // namespace orv
