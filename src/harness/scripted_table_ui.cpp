/*
 * Answers the table's modal steps without blocking. When KeepLog is set, each call first records
 * what it was asked. It then takes the next scripted answer, or falls back to a default or a
 * callback.
 */
#include "harness/scripted_table_ui.h"

namespace orv {

void ScriptedTableUi::ShowMessageDialog(const std::string& line1, const std::string& line2) {
  if (KeepLog) Messages.push_back({line1, line2});
}

void ScriptedTableUi::ShowDealResult(const DealResultMessage& message) {
  if (KeepLog) DealResults.push_back(message);
  if (OnDealResult) OnDealResult(message);
  // Deal results also go through ShowMessageDialog, so Messages holds their first lines too.
  ShowMessageDialog(message.Line1, "");
}

WeakHandAnswer ScriptedTableUi::AskWeakHand(const WeakHandQuestion& question) {
  if (KeepLog) Questions.push_back(question);
  if (WeakHandAnswers.empty()) return WeakHandDefault;
  const WeakHandAnswer answer = WeakHandAnswers.front();
  WeakHandAnswers.pop_front();
  return answer;
}

int ScriptedTableUi::ShowCardDialog(const CardDialogRequest& request) {
  if (KeepLog) CardDialogs.push_back(request);
  // A view-only dialog returns 0 without using up a scripted choice.
  if (request.ViewOnly) return 0;
  if (!CardChoices.empty()) {
    const int slot = CardChoices.front();
    CardChoices.pop_front();
    return slot;
  }
  if (ChooseCard) return ChooseCard(request);
  // The last fallback is the first slot that holds a card and is not see-through; 0 when there is
  // none.
  for (int slot = 1; slot <= 8; ++slot)
    if (request.Cards[slot] != kNoCard && !request.SeeThrough[slot]) return slot;
  return 0;
}

}  // namespace orv
