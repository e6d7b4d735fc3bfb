// A whole table with no window: the manual clock's three timers, scripted dialogs and
// the "T<id>" text table around a PlayTable. The human's cards are chosen by the
// computer players' choosers, and his card in the exchange by CardToGive, unless a test
// scripts them. Used by the tests, the selfplay tool and the benchmark.
#pragma once

#include <memory>

#include "harness/manual_clock.h"
#include "harness/scripted_table_ui.h"
#include "match/play_table.h"

namespace orv {

// A match opened by hand: move delay 0.11 s, players 13, 24, 6 named "One", "Two",
// "Three", the human "Human", Russian.
MatchSetup DefaultMatchSetup();

class HeadlessMatch {
 public:
  // `texts`: the table's text table, in the language of setup.Texts; null: the "T<id>"
  // one.
  HeadlessMatch(Random& random, MatchSetup setup, const Texts* texts = nullptr);

  PlayTable& Table() { return *table; }
  ManualClock& Clock() { return clock; }
  ScriptedTableUi& Ui() { return ui; }
  Timer& Timer1() { return timer1; }
  Timer& ClearTimer() { return clearTimer; }
  Timer& NewGameTimer() { return newGameTimer; }

  // The human's card as the choosers would play it now, by its slot.
  int ChosenHumanSlot();

  // One event: the human's click when the table waits for it, otherwise the next due
  // timer. False when the table is closed or nothing is left to happen.
  bool Step();

  // Steps until the table closes or `maxSteps` events have run; true when it closed.
  // With `escapeAtCards`, the human presses Esc when he is to play with that many cards.
  bool PlayToEnd(long long maxSteps = 10'000'000, int escapeAtCards = 0);

 private:
  Random& random;
  IdTexts texts;
  ManualClock clock;
  Timer& timer1;
  Timer& clearTimer;
  Timer& newGameTimer;
  ScriptedTableUi ui;
  std::unique_ptr<PlayTable> table;
};

}  // namespace orv
