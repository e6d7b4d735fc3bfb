#include "harness/headless_match.h"

#include "players/choosers.h"

namespace orv {

SharedState DefaultSharedState() {
  SharedState shared;
  shared.MoveDelay = 0.11f;
  shared.SeatPlayers = {0, 13, 24, 6};
  shared.GameCount = 1;
  shared.HumanPlayers = {"Human"};
  shared.SavedGames = {"Tavik", kNoSavedGame};
  shared.HumanName = "Human";
  return shared;
}

HeadlessMatch::HeadlessMatch(Random& random, SharedState& shared, const Texts* givenTexts)
    : random(random),
      timer1(clock.MakeTimer()),
      clearTimer(clock.MakeTimer()),
      newGameTimer(clock.MakeTimer()) {
  const std::array<std::string, 4> names{"One", "Two", "Three", shared.HumanName};
  const Texts& texts = givenTexts ? *givenTexts : this->texts;
  table = std::make_unique<PlayTable>(texts, random, TableTimers{timer1, clearTimer, newGameTimer},
                                      ui, shared, MakePlayStrings(texts, shared.UiLanguage, names));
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
    if (escapeAtCards != 0 && t.InputLocked == 0 && t.CardsLeft == escapeAtCards) {
      table->KeyDown(PlayKey::Escape);
      break;
    }
    if (!Step()) break;
  }
  return table->Closed();
}

}  // namespace orv
