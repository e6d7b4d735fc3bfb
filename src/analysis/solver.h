// The exact solver: with every hand open, the card points each side ends the deal with
// when all four seats play best from a position.
//
// Search. Minimax over single cards: seats 1 and 3 maximise the points their side takes
// from the current trick to the end of the deal (0..the points still in play), seats 2
// and 4 minimise them. A trick's points are counted when its fourth card falls, so every
// node's value is what seats 1 and 3 take from there on. Alpha-beta, fail-soft, with a
// null window for every card after the first (principal variation search). A card that
// beats the best so far needs its exact value: with six or more tricks left, where an
// open window costs most, it is raised one null window at a time from the bound the test
// gave (each step cheap, as the tables keep what the steps before proved); later, by one
// search with the window open beyond that bound. At the root each card of the seat to
// play is valued exactly: the first with the window open, each other one first tested
// with a null window at the value of the card before, then stepped the same way.
//
// Rules. The legal cards, the trick's winner and the card points come from the rules
// library: IsLegalCard decides by the card's group, the groups the hand holds, whether
// the seat leads and whether it sits on the side that opened the deal; the trick's winner
// by which card beats which under the led group (TrickWinnerPosition); the points card by
// card (CardPoints). So legality and the winners depend only on the order of the cards in
// play within their groups, which is what lets positions of one shape share bounds. The
// search reads the rules' answers from small tables filled by calling them for every
// case, so each rule is still written once; a debug build checks the tricks the search
// completes, and the order in which cards take a trick, against TrickWinnerPosition and
// TrickPoints.
//
// Bounds, at the start of every trick before anything else:
//  - sure tricks: trumps of one side above every trump of the other side win whatever
//    trick they fall into, so their points go to that side, and a seat holding m of them
//    wins m tricks at least. The other side then takes at most, from each seat, the
//    points of all its cards but the m cheapest (those trumps always among them);
//  - the transposition tables (transposition_table.h), with partition search: every
//    value or bound the search returns comes with the cards whose places in their groups
//    it depended on ("relevant": in each group, the strongest cards in play down to the
//    weakest that did). A card is relevant when it took a trick from another card of its
//    group; the sure tricks depend on the trumps down to the weaker side's strongest; a
//    bound from the table on what its entry depended on. An entry keeps a lower and an
//    upper bound, the leader, the opening side, how many cards of each group each hand
//    holds and the seat of every relevant place; it bounds every position that agrees on
//    those, widened by the points the cards differ in (the cards at relevant places
//    matched place by place, the others hand by hand in order of strength). Two tables of
//    fixed size: 4 MiB for positions with four or more tricks left, 2 MiB for three.
// A bound that decides the window ends the search of the position there; otherwise it
// narrows the window.
//
// Fewer cards to try: two cards of one hand, of one group and equal in points, with no
// card still in play between them (in a hand or in the current trick), do the same in
// every line of play, so only the stronger is searched. And once a card has been valued
// without its place mattering, the hand's other cards of its group and points whose places
// did not matter either are worth the same (in practice the nines, eights and sevens that
// cannot win): they are not searched.
//
// Move ordering, so that the first card tried is usually the best: the table's best lead
// (leading), then the two cards that last refuted a window for this hand (following:
// against the same winning card), then, leading, a card nothing outside the hand beats, a
// lead to the partner's winning card, the cheapest lead (from a short plain group when the
// hand holds trumps, or one the partner can ruff, first); following, points on a trick
// the partner holds, a card that takes the trick for good, one that takes it for now, the
// cheapest card to lose (the last of a plain group first when the hand holds trumps). The
// table's best lead or the last refutation is tried before the others are ordered at all:
// most nodes end with it.
//
// The last two tricks are searched in one function, every way the first of them can be
// played (the second then plays itself), with neither bounds nor ordering, the window
// open; the value and what it depends on go into a small table of their own (160 KiB,
// keyed by the exact hands, the leader and the opening side, a new value replacing the old
// in its slot), as the same ending comes back about every other time. The last trick is
// counted directly. A window that the points left cannot reach two tricks from the end is
// answered before any of this (0 or all of them, true of any hands). With three or more
// tricks left a trick's look-up starts loading its table entry before the sure-trick
// bounds are worked out, so the two overlap (even three from the end, where the bounds
// often settle the position alone, the entry's wait costs more than a key made in vain).
//
// Memory: about 6.3 MiB (the two tables, 128 KiB of replies and 160 KiB of endings),
// fixed, allocated when the Solver is made, so make it once and reuse it; nothing is
// allocated while searching (the rule and shape tables, 20 KiB, are made once for all
// solvers). A search can be cancelled through an atomic flag or stopped at a time on the
// steady clock, both read at its first node and every 4096 nodes after.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "analysis/solver_position.h"
#include "analysis/transposition_table.h"

namespace orv {

constexpr int kNotPlayable = -1;  // SolveAllCards' value for a card that is not a legal play

class Solver {
 public:
  Solver();

  // Forgets what earlier deals taught. Answers do not depend on it (what the tables hold
  // is true of any deal), but a new deal then has the tables to itself. Positions of one
  // deal solved one after another share what they learn.
  void Clear();

  // While *flag is true, solving stops early and Cancelled() says so. Null: never.
  void SetCancelFlag(const std::atomic<bool>* flag) { cancel = flag; }
  // Solving also stops once the steady clock reaches `time` (Cancelled() says so too);
  // time_point::max(), the default: never.
  void SetDeadline(std::chrono::steady_clock::time_point time) { deadline = time; }

  // For each card 1..32: the card points the team of the seat to play ends the deal with
  // (points already taken included) after playing that card, all four playing best from
  // there; kNotPlayable for the cards it may not play, and for every card of a position
  // IsSolvable refuses. Index 0 is unused.
  std::array<int, 33> SolveAllCards(const SolverPosition& position);

  // The card points the team of the seat to play ends the deal with under best play by
  // all: the largest value SolveAllCards would give, found with less work
  // (kNotPlayable when cancelled).
  int SolveBest(const SolverPosition& position);

  // True when the last solve stopped on the cancel flag or the deadline: SolveAllCards then answers
  // kNotPlayable for every card. The solver can go on solving.
  bool Cancelled() const { return aborted; }

  // Nodes (cards tried) of the last solve.
  std::uint64_t Nodes() const { return nodes; }

  // Positions stored in the table of deep positions since the last Clear().
  std::size_t Stored() const { return table.Used(); }

  // All the memory the solver holds.
  std::size_t MemoryBytes() const;

  struct RuleTables;   // what the search asks of the rules, kept in tables (solver.cpp)
  struct ShapeTables;  // what makes a table key, in tables (solver.cpp)

 private:
  struct Move {
    Card card;
    int score;
  };
  using Moves = std::array<Move, 8>;
  static constexpr int kReplyBits = 16;
  struct Reply {
    Card last;    // the card that refuted the window last
    Card before;  // and the other card that did so before it
  };
  using Replies = std::array<Reply, std::size_t{1} << kReplyBits>;
  // The value of a position two tricks from the end: the hands (their cards and the seats
  // 2 and 4, 3 and 4 hold), the leader and the opening side (`tag`, as in TableKey). Empty
  // while `cards` is 0.
  struct Ending {
    CardSet cards;
    CardSet seats24;
    CardSet seats34;
    CardSet relevant;  // the cards whose places the value depends on
    std::uint8_t tag;
    std::uint8_t value;
  };
  static constexpr int kEndingBits = 13;
  using Endings = std::array<Ending, std::size_t{1} << kEndingBits>;

  // False for a position IsSolvable refuses.
  bool Load(const SolverPosition& position);
  bool CheckCancel();
  CardSet LegalCards(int seatIndex, int position) const;
  // The cards of `hand` the seat may play at `position` of a trick led in group `led`.
  CardSet LegalOf(CardSet hand, int seatIndex, int position, int led) const;
  CardSet Representatives(CardSet legal, CardSet hand) const;
  std::size_t ReplySlot(int seatIndex, int position) const;
  // Orders `cards` for trying, best first; `first`, `second` and `third` (when among
  // them) before all others, in that order.
  int OrderMoves(int seatIndex, int position, CardSet cards, Card first, Card second, Card third,
                 Moves& moves) const;
  // Plays the card of the seat at `position` into the trick, and takes it back.
  void Place(int position, Card card);
  void Unplace(int position, Card card);
  // The leader index 0..3, plus 4 when seat 1 or 3 opened the deal.
  std::uint8_t Tag() const;
  TableKey Key() const;
  // Every search below also sets `relevant`: the cards whose places in their groups the
  // value (or bound) it returns depends on, in each group from its strongest card in play
  // down (see transposition_table.h).
  //
  // What seats 1 and 3 take in the last trick, led by `leadSeat`, from the hands less
  // the cards `gone`.
  int LastTrick(CardSet gone, int leadSeat, CardSet& relevant) const;
  // What seats 1 and 3 take in the last two tricks, searched every way.
  int LastTwoTricks(CardSet& relevant);
  // The value of the position two tricks from the end, from `endings` or searched.
  int TwoTricksLeft(CardSet& relevant);
  int CompleteTrick(int alpha, int beta, CardSet& relevant);
  // The value of the node after the card at `position` has been placed.
  int SearchAfter(int position, int alpha, int beta, CardSet& relevant);
  // The exact value of the node after the card at `position`, known to be at least
  // `value` (Raise) or at most `value` (Lower), or a bound outside (alpha, beta).
  int Raise(int position, int value, int beta, CardSet& relevant);
  int Lower(int position, int alpha, int value, CardSet& relevant);
  int SearchTrickStart(int alpha, int beta, CardSet& relevant);
  int SearchNode(int position, int alpha, int beta, Card first, Card* bestCard, CardSet& relevant);
  // What the cards `skipped` (stood for by stronger cards of their hand) add to `relevant`.
  CardSet Standins(CardSet skipped, CardSet relevant) const;
  // The exact value of the node after the card at `position`, tested first with a null
  // window at `guess` when that is not negative.
  int Exact(int position, int guess, CardSet& relevant);
  int Convert(int value13, int seatIndex) const;

  const RuleTables* rules;           // shared by every solver, made once
  const ShapeTables* shapes;         // likewise
  TranspositionTable table{14};      // positions with four or more tricks left: 4 MiB
  TranspositionTable nearTable{13};  // with three: 2 MiB
  const std::atomic<bool>* cancel = nullptr;
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  bool aborted = false;
  std::uint64_t nodes = 0;
  std::uint64_t nextCancelCheck = 0;

  // The position being searched; seats 1..4 at indexes 0..3.
  std::array<CardSet, 4> hands{};
  std::uint64_t lengths = 0;             // the cards of each group in each hand, as in TableKey
  std::array<Card, 5> trick{};           // [position 1..4]
  std::array<std::uint8_t, 5> winner{};  // [position]: the position winning after its card
  int ledGroup = 0;
  int leader = 0;
  int openingTeam = 0;   // 0: seats 1 and 3 opened the deal; 1: seats 2 and 4
  int cardsLeft = 0;     // cards of the seat to lead at the start of the trick
  CardSet inPlay = 0;    // the hands and the current trick
  int pointsInPlay = 0;  // their card points
  int taken13 = 0;
  int taken24 = 0;
  // The cards that last refuted a window for a seat holding a given hand when a given
  // card was winning the trick (a hash of these picks the slot): tried second and third.
  std::unique_ptr<Replies> replies;
  // Positions two tricks from the end already valued, one slot for each hash of them (the
  // same position comes back about every other time).
  std::unique_ptr<Endings> endings;
};

}  // namespace orv
