// What the game table asks of its window beyond painting TableScreen: the modal steps
// (messages, the weak-hand question, the card dialog) and a few side effects. Each
// modal call returns only when the dialog has been closed, so the table's steps read
// one after another; tests and the tool answer from a script.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/cards.h"

namespace orv {

// The message dialog used as the weak-hand question. Texts are resolved already.
struct WeakHandQuestion {
  std::string Caption;  // text 61
  std::string Line1;    // text 69
  std::string Line2;    // text 70
  std::string YesText;  // text 71: throw the cards in (the accepting label, widened to 175)
  std::string NoText;   // text 74: keep them (the refusing label)
};

enum class WeakHandAnswer {
  Keep,     // the refusing label (text 74) was clicked
  ThrowIn,  // any other way of closing the question
};

// The card dialog TShuffleForm, in either of its modes.
struct CardDialogRequest {
  bool ViewOnly = true;              // true: only shows a hand; false: the human picks a card
  std::string Caption;               // text 51
  std::string PlayerName;            // PlNameLabel
  std::string Verb;                  // VerbLabel
  bool VerbSteel = false;            // VerbLabel in the steel colour scheme (choice mode)
  std::string What;                  // WhatLabel
  std::string Ok;                    // OKLabel's caption (empty in choice mode)
  std::array<Card, 9> Cards{};       // [slot 1..8] shown in Image21..Image28
  std::array<bool, 9> SeeThrough{};  // [slot 1..8] drawn see-through (the human's trumps)
  std::string Note;                  // a line under the cards: what changes hands, or why not
};

// The message after a played-out deal: the remark between deals, or "Game over" at the
// match's end, over the deal's result (and the match's) in smaller lines.
struct DealResultMessage {
  std::string Line1;
  std::vector<std::string> Details;
  bool Review = false;  // the review of the deal can be asked for (key F2)
};

class TableUi {
 public:
  virtual ~TableUi() = default;

  // The message dialog; line2 may be empty (the one-line form).
  virtual void ShowMessageDialog(const std::string& line1, const std::string& line2) = 0;

  // The deal's result; by default the one-line message of Line1 alone.
  virtual void ShowDealResult(const DealResultMessage& message) {
    ShowMessageDialog(message.Line1, "");
  }

  virtual WeakHandAnswer AskWeakHand(const WeakHandQuestion& question) = 0;

  // Shows the card dialog once and returns the slot recorded when it closed: 0 when no
  // card was clicked (always 0 in view-only mode). The table shows it again while the
  // answer is not an acceptable card.
  virtual int ShowCardDialog(const CardDialogRequest& request) = 0;

  // The help file at a topic ("Intro", "Rules", "Messages").
  virtual void ShowHelp(const std::string& topic) = 0;

  // Hide or show the mouse pointer over the table, whatever its state was before.
  virtual void HidePointer() = 0;
  virtual void ShowPointer() = 0;

  // TableScreen has changed and should be painted; called before each modal step and at
  // the end of every event the table handles.
  virtual void ScreenChanged() = 0;

  // The table is done (the match ended, or the game was saved): close its window. The
  // close query that follows is allowed.
  virtual void CloseTable() = 0;
};

}  // namespace orv
