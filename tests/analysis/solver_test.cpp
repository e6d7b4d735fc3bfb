#include "analysis/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "players/position_line.h"
#include "rules/trick.h"
#include "support/deal_flow.h"
#include "support/legal_card_cases.h"

namespace orv {
namespace {

// Best play found the slow way: every legal card tried at every turn, on the game's own
// table state and rule functions, with no pruning, no table and no merging of cards.
// Returns the points of seats 1+3 and of seats 2+4 when the deal ends, along the line
// where 1+3 take the most they can against best defence.
std::pair<int, int> BruteForceEnd(const TableState& t) {
  if (t.CardsLeft == 0) return {t.DealPoints13, t.DealPoints24};
  const bool team13 = IsTeam13(t.CurrentSeat);
  std::pair<int, int> best{team13 ? -1 : kDeckPoints + 1, 0};
  for (int slot = 1; slot <= t.CardsLeft; ++slot) {
    const Card card = t.Hands[t.CurrentSeat][slot];
    if (!IsLegalCard(t, card)) continue;
    TableState next = t;
    PlayInTurn(next, card);
    const std::pair<int, int> end = BruteForceEnd(next);
    if (team13 ? end.first > best.first : end.first < best.first) best = end;
  }
  return best;
}

// What SolveAllCards should answer, found by BruteForceEnd.
std::array<int, 33> BruteForceAllCards(const TableState& t) {
  std::array<int, 33> points;
  points.fill(kNotPlayable);
  for (int slot = 1; slot <= t.CardsLeft; ++slot) {
    const Card card = t.Hands[t.CurrentSeat][slot];
    if (!IsLegalCard(t, card)) continue;
    TableState next = t;
    PlayInTurn(next, card);
    const auto [end13, end24] = BruteForceEnd(next);
    points[card] = IsTeam13(t.CurrentSeat) ? end13 : end24;
  }
  return points;
}

// A position of a seeded deal, played on at random by legal cards until `tricksLeft`
// tricks remain and `inTrick` cards of the current one are down.
TableState RandomPosition(unsigned seed, int tricksLeft, int inTrick) {
  std::mt19937 random(seed);
  std::optional<TableState> dealt;
  while (!(dealt = test::DealtFrom(random, Seat(random() % kSeats + 1)))) {
  }
  TableState t = *dealt;
  while (t.CardsLeft > tricksLeft || TrickPosition(t) - 1 < inTrick) {
    Card legal[kHandSize];
    int count = 0;
    for (int slot = 1; slot <= t.CardsLeft; ++slot)
      if (IsLegalCard(t, t.Hands[t.CurrentSeat][slot]))
        legal[count++] = t.Hands[t.CurrentSeat][slot];
    PlayInTurn(t, legal[random() % count]);
  }
  return t;
}

std::string Describe(const std::array<int, 33>& points) {
  std::string text;
  for (int card = 1; card <= kDeckSize; ++card)
    if (points[card] != kNotPlayable)
      text += (text.empty() ? "" : " ") + std::to_string(card) + ":" + std::to_string(points[card]);
  return text;
}

SolverPosition Parsed(const std::string& line) {
  Position p;
  std::string error;
  EXPECT_TRUE(ParsePosition(line, p, error)) << error;
  return SolverPositionFromTable(p.Table);
}

// Each batch of seeds gives positions with that many tricks left, with 0..3 cards of the
// current trick down (the seed modulo 4).
struct SeedBatch {
  unsigned firstSeed;
  int count;
  int tricksLeft;
};
const SeedBatch kBatches[] = {
    {1000, 50, 1},
    {2000, 100, 2},
    {3000, 100, 3},
    {4000, 100, 4},
};

// The solver's tables are built from the rules: on the rule's table it offers exactly
// the legal cards.
TEST(Solver, PlaysTheLegalCardsOfTheRulesTable) {
  const auto solver = std::make_unique<Solver>();
  for (const auto& c : test::LegalCardCases()) {
    SCOPED_TRACE(c.why);
    Position p;
    std::string error;
    ASSERT_TRUE(ParsePosition(c.position, p, error)) << error;
    const std::array<int, 33> points = solver->SolveAllCards(SolverPositionFromTable(p.Table));
    std::vector<Card> playable;
    for (Card card = 1; card <= kDeckSize; ++card)
      if (points[card] != kNotPlayable) playable.push_back(card);
    EXPECT_EQ(playable, c.legal);
  }
}

TEST(Solver, AgreesWithBruteForceOnRandomPositions) {
  auto solver = std::make_unique<Solver>();
  for (const SeedBatch& batch : kBatches) {
    for (unsigned seed = batch.firstSeed; seed < batch.firstSeed + batch.count; ++seed) {
      const TableState t = RandomPosition(seed, batch.tricksLeft, int(seed % 4));
      const SolverPosition p = SolverPositionFromTable(t);
      ASSERT_TRUE(IsSolvable(p)) << "seed " << seed;
      if (seed % 2 == 0) solver->Clear();  // odd seeds meet what earlier positions left
      const std::array<int, 33> expected = BruteForceAllCards(t);
      ASSERT_EQ(Describe(solver->SolveAllCards(p)), Describe(expected)) << "seed " << seed;
      EXPECT_EQ(solver->SolveBest(p), *std::max_element(expected.begin(), expected.end()))
          << "seed " << seed;
    }
  }
}

// Every legal card gets a value between what its team has taken and that plus all the
// points still in play; every other card gets none.
TEST(Solver, ValuesStayWithinThePointsLeft) {
  auto solver = std::make_unique<Solver>();
  for (unsigned seed = 5000; seed < 5040; ++seed) {
    const TableState t = RandomPosition(seed, 2 + seed % 7, int(seed % 4));
    const SolverPosition p = SolverPositionFromTable(t);
    const int taken = IsTeam13(t.CurrentSeat) ? t.DealPoints13 : t.DealPoints24;
    const int inPlay = kDeckPoints - t.DealPoints13 - t.DealPoints24;
    ASSERT_EQ(PointsInPlay(p), inPlay) << "seed " << seed;
    const std::array<int, 33> points = solver->SolveAllCards(p);
    for (Card card = 1; card <= kDeckSize; ++card) {
      if (!HandHolds(t, t.CurrentSeat, card) || !IsLegalCard(t, card)) {
        EXPECT_EQ(points[card], kNotPlayable) << "seed " << seed << " card " << int(card);
        continue;
      }
      EXPECT_GE(points[card], taken) << "seed " << seed << " card " << int(card);
      EXPECT_LE(points[card], taken + inPlay) << "seed " << seed << " card " << int(card);
      EXPECT_LE(points[card], kDeckPoints);
    }
  }
}

// Early in a deal, where the brute force cannot go: each card's value must be what the
// position after it is worth, solved afresh from there (a different root, other windows,
// an empty table), and the best card's value the position's.
TEST(Solver, CardValuesMatchThePositionsTheyLeadTo) {
  auto solver = std::make_unique<Solver>();
  for (unsigned seed = 6000; seed < 6006; ++seed) {
    const TableState t = RandomPosition(seed, 6 + seed % 3, int(seed % 3));
    const SolverPosition p = SolverPositionFromTable(t);
    solver->Clear();
    const std::array<int, 33> points = solver->SolveAllCards(p);
    solver->Clear();
    EXPECT_EQ(solver->SolveBest(p), *std::max_element(points.begin(), points.end()))
        << "seed " << seed;
    for (Card card = 1; card <= kDeckSize; ++card) {
      if (points[card] == kNotPlayable) continue;
      SolverPosition next = p;
      next.hands[t.CurrentSeat] &= ~CardBit(card);
      next.trick[++next.trickCount] = card;
      solver->Clear();
      // The next seat sits on the other side, and the two sides share every point.
      EXPECT_EQ(points[card], kDeckPoints - solver->SolveBest(next))
          << "seed " << seed << " card " << int(card);
    }
  }
}

// Positions worked out by hand. The answer is the points of the seat to play's team at
// the end of the deal after each of its legal cards.
struct Case {
  const char* why;
  const char* line;
  const char* answer;
};
const Case kCases[] = {
    {"seat 1 opened, so it may not lead its queen while it holds the heart seven; seat 2 "
     "takes the hearts, leads its spade ace, and seat 3's trump ten lets the queen take it",
     "leader=1 trick= hands=1,32/27,21/28,10/29,22 opening13=1 points13=30 points24=31", "32:64"},
    {"seat 2 opened: the queen may lead too, but seats 2 and 4 then keep the hearts (58); "
     "the seven still gives 64",
     "leader=1 trick= hands=1,32/27,21/28,10/29,22 opening13=0 points13=30 points24=31",
     "1:58 32:64"},
    {"void in clubs, seat 2 trumps the ace and cashes its spade ace (100), or throws the "
     "spade ace and trumps the heart ace next (64)",
     "leader=1 trick=15 hands=27/9,21/16,22/17,23 opening13=1 points13=20 points24=28",
     "9:100 21:64"},
    {"three cards down and the partner's heart ace winning: seat 4 adds its club ace and "
     "still takes the last trick with jack over jack (90), or trumps and loses the club "
     "ace to seat 3's jack (63)",
     "leader=1 trick=28,27,30 hands=16/17/6/5,15 opening13=1 points13=30 points24=40",
     "5:63 15:90"},
    {"the last trick: seat 3 trumps the club ace and takes all 43",
     "leader=1 trick= hands=15/16/9/21 opening13=1 points13=40 points24=37", "15:83"},
    {"the last trick half played: seat 1's queen takes seat 4's ten",
     "leader=2 trick=14,3 hands=1///16 opening13=1 points13=44 points24=60", "16:60"},
};

TEST(Solver, SolvesHandMadePositions) {
  auto solver = std::make_unique<Solver>();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.why);
    const SolverPosition p = Parsed(c.line);
    EXPECT_EQ(Describe(solver->SolveAllCards(p)), c.answer);
    Position parsed;
    std::string error;
    ASSERT_TRUE(ParsePosition(c.line, parsed, error));
    EXPECT_EQ(Describe(BruteForceAllCards(parsed.Table)), c.answer);
  }
}

// The position of the README's `choose` example, six tricks from the end.
const char* const kReadmeLine =
    "leader=3 trick= hands=1,10,13,18,3,26/6,20,2,12,15,8/24,16,9,21,11,19/25,14,23,4,7,17 "
    "opening13=1 best=1 points13=37 points24=0";

TEST(Solver, BestIsTheLargestOfAllCards) {
  auto solver = std::make_unique<Solver>();
  const SolverPosition p = Parsed(kReadmeLine);
  const std::array<int, 33> points = solver->SolveAllCards(p);
  // Seat 3 opened, so only its plain cards may lead; a brute-force run agrees.
  EXPECT_EQ(Describe(points), "16:67 19:68 21:66 24:66");
  solver->Clear();
  EXPECT_EQ(solver->SolveBest(p), *std::max_element(points.begin(), points.end()));
}

// Two tricks from the end the same hands play differently by which side opened (seat 1
// may lead its queen only when seats 2 and 4 did), and one solver, not cleared, must not
// take one for the other.
TEST(Solver, TellsEndingsApartByTheSideThatOpened) {
  const SolverPosition opened13 =
      Parsed("leader=1 trick= hands=16,1/24,7/14,9/6,25 opening13=1 points13=50 points24=42");
  const SolverPosition opened24 =
      Parsed("leader=1 trick= hands=16,1/24,7/14,9/6,25 opening13=0 points13=50 points24=42");
  auto solver = std::make_unique<Solver>();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(solver->SolveBest(opened13), 64);
    EXPECT_EQ(solver->SolveBest(opened24), 78);
  }
  EXPECT_EQ(Describe(solver->SolveAllCards(opened24)), "1:78 16:64");
}

TEST(Solver, StopsWhenCancelledAndSolvesAgainAfterwards) {
  const SolverPosition p = Parsed(kReadmeLine);
  auto solver = std::make_unique<Solver>();
  std::atomic<bool> cancel{true};
  solver->SetCancelFlag(&cancel);
  EXPECT_EQ(Describe(solver->SolveAllCards(p)), "");
  EXPECT_TRUE(solver->Cancelled());
  EXPECT_EQ(solver->SolveBest(p), kNotPlayable);
  EXPECT_TRUE(solver->Cancelled());

  cancel = false;
  EXPECT_EQ(Describe(solver->SolveAllCards(p)), "16:67 19:68 21:66 24:66");
  EXPECT_FALSE(solver->Cancelled());

  // A deadline already past stops it the same way; taken back, it solves again.
  solver->SetDeadline(std::chrono::steady_clock::now());
  EXPECT_EQ(Describe(solver->SolveAllCards(p)), "");
  EXPECT_TRUE(solver->Cancelled());
  solver->SetDeadline(std::chrono::steady_clock::time_point::max());
  EXPECT_EQ(Describe(solver->SolveAllCards(p)), "16:67 19:68 21:66 24:66");
}

// A position that cannot be solved gets no card rather than a made-up answer.
TEST(Solver, AnswersNothingForAPositionItCannotSolve) {
  const SolverPosition good =
      Parsed("leader=1 trick=15 hands=27/9,21/16,22/17,23 opening13=1 points13=20 points24=28");
  SolverPosition twice = good, sizes = good, points = good, leader = good;
  twice.hands[3] |= CardBit(9);    // card 9 in two hands
  sizes.hands[4] &= ~CardBit(23);  // seat 4 a card short
  points.points13 = 49;            // more taken than the 48 outside the position
  leader.leader = 5;
  auto solver = std::make_unique<Solver>();
  for (const SolverPosition& p : {twice, sizes, points, leader}) {
    EXPECT_FALSE(IsSolvable(p));
    EXPECT_EQ(Describe(solver->SolveAllCards(p)), "");
    EXPECT_EQ(solver->SolveBest(p), kNotPlayable);
  }
  EXPECT_EQ(Describe(solver->SolveAllCards(good)), "9:100 21:64");
}

}  // namespace
}  // namespace orv
