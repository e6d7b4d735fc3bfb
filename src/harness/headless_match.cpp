/*
 * Runs a PlayTable with no window. The constructor wires in three timers of one ManualClock, a
 * ScriptedTableUi and a text table. Step advances the match by one event: it clicks the human's
 * card chosen by the computer's choosers, or it fires the next due timer. PlayToEnd repeats Step
 * until the table closes, the step limit runs out or nothing more can happen.
 */
#include "harness/headless_match.h"

#include "players/choosers.h"

namespace orv {

MatchSetup DefaultMatchSetup() {
  MatchSetup setup;
  setup.Settings.MoveDelay = 0.11f;
  setup.SeatPlayers = {0, 13, 24, 6};
  setup.Names = {"One", "Two", "Three", "Human"};
  return setup;
}

HeadlessMatch::HeadlessMatch(Random& random, MatchSetup setup, const Texts* givenTexts)
    : random(random),
      timer1(clock.MakeTimer()),
      clearTimer(clock.MakeTimer()),
      newGameTimer(clock.MakeTimer()) {
  // setup.Texts is rebuilt over the given text table, or over the member IdTexts when none is
  // given, keeping only its language.
  setup.Texts = LanguageTexts(givenTexts ? *givenTexts : texts, setup.Texts.Lang());
  table = std::make_unique<PlayTable>(random, TableTimers{timer1, clearTimer, newGameTimer}, ui,
                                      std::move(setup));
  // The human's exchange card is the slot holding CardToGive's choice, else the first slot not
  // drawn see-through, else 0. The chooser is given a copy of the table's state.
  ui.ChooseCard = [this](const CardDialogRequest& request) {
    TableState copy = table->State();
    const Card card = CardToGive(copy, kHumanSeat, true, this->random);
    for (int slot = 1; slot <= kHandSize; ++slot)
      if (request.Cards[slot] == card && !request.SeeThrough[slot]) return slot;
    for (int slot = 1; slot <= kHandSize; ++slot)
      if (!request.SeeThrough[slot]) return slot;
    return 0;
  };
}

// Looks for the chosen card among the human's first CardsLeft slots; returns 0 when it is not
// there.
int HeadlessMatch::ChosenHumanSlot() {
  TableState copy = table->State();
  const Card card = ChooseCard(copy, random);
  const TableState& t = table->State();
  for (int slot = 1; slot <= t.CardsLeft; ++slot)
    if (t.Hands[kHumanSeat][slot] == card) return slot;
  return 0;
}

bool HeadlessMatch::Step() {
  if (table->Closed()) return false;
  // InputLocked 0 means the table is waiting for the human's click.
  if (table->State().InputLocked == 0) {
    table->ImageClick(ChosenHumanSlot());
    // A card the table refuses would leave it waiting for ever.
    return table->State().InputLocked != 0 || table->Closed();
  }
  return clock.FireNext();
}

bool HeadlessMatch::PlayToEnd(long long maxSteps, int escapeAtCards) {
  for (long long i = 0; i < maxSteps && !table->Closed(); ++i) {
    const TableState& t = table->State();
    // Example: with escapeAtCards 3, Esc is pressed the first time the table waits for the human
    // with 3 cards left, and the loop stops.
    if (escapeAtCards != 0 && t.InputLocked == 0 && t.CardsLeft == escapeAtCards) {
      table->KeyDown(PlayKey::Escape);
      break;
    }
    if (!Step()) break;
  }
  return table->Closed();
}

}  // namespace orv
