// Stand-ins for the table's window and text table: a TableUi that answers every modal
// step from a script and keeps a log of what it was asked, and a text table that
// answers "T<id>". Used by the tests and the selfplay tool.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "match/table_ui.h"
#include "rules/ports.h"

namespace orv {

class IdTexts : public Texts {
 public:
  std::string LoadText(int id) const override {
    std::string text(1, 'T');
    return text += std::to_string(id);
  }
};

class ScriptedTableUi : public TableUi {
 public:
  // Answers of the weak-hand question in order; when empty, WeakHandDefault.
  std::deque<WeakHandAnswer> WeakHandAnswers;
  WeakHandAnswer WeakHandDefault = WeakHandAnswer::Keep;
  // Answers of the card dialog in choice mode, in order; when empty, ChooseCard.
  std::deque<int> CardChoices;
  // When no scripted choice is left: the first slot not drawn see-through.
  std::function<int(const CardDialogRequest&)> ChooseCard;

  struct Message {
    std::string Line1, Line2;
  };
  std::vector<Message> Messages;  // the deal results' first lines among them
  std::vector<DealResultMessage> DealResults;
  // Called while a deal's result is shown (the table waits for it to close).
  std::function<void(const DealResultMessage&)> OnDealResult;
  std::vector<WeakHandQuestion> Questions;
  std::vector<CardDialogRequest> CardDialogs;
  std::vector<std::string> HelpTopics;
  bool PointerVisible = true;
  int ScreenChanges = 0;
  bool CloseRequested = false;
  bool KeepLog = true;  // the tool turns the logs off for long runs

  void ShowMessageDialog(const std::string& line1, const std::string& line2) override;
  void ShowDealResult(const DealResultMessage& message) override;
  WeakHandAnswer AskWeakHand(const WeakHandQuestion& question) override;
  int ShowCardDialog(const CardDialogRequest& request) override;
  void ShowHelp(const std::string& topic) override { HelpTopics.push_back(topic); }
  void HidePointer() override { PointerVisible = false; }
  void ShowPointer() override { PointerVisible = true; }
  void ScreenChanged() override { ++ScreenChanges; }
  void CloseTable() override { CloseRequested = true; }
};

}  // namespace orv
