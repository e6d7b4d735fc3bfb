// The lobby's dialogs on the desktop: messages through the message dialog, questions for
// a password through the password dialog. Both are modal over the options screen.
#pragma once

#include <QWidget>

#include "lobby/lobby_model.h"
#include "lobby/lobby_state.h"
#include "rules/ports.h"

namespace orv {

class QtLobbyUi : public LobbyUi {
 public:
  // `settings` give the language of the message dialog's title and accepting label.
  QtLobbyUi(QWidget* parent, const Texts& texts, const GameSettings& settings, Random& random);

  void ShowMessageDialog(const std::string& line1, const std::string& line2) override;
  // The same over another window than the options screen (the table, a dialog).
  void ShowMessageDialogOver(QWidget* window, const std::string& line1, const std::string& line2);
  PasswordDialogAnswer ShowPasswordDialog(const std::string& title, const std::string& prompt,
                                          const std::string& noText,
                                          const std::string& yesText) override;

  // Sends every dialog to `other` instead (a test answers them there); nullptr undoes it.
  void Divert(LobbyUi* other) { diverted = other; }

 private:
  QWidget* parent;
  const Texts& texts;
  const GameSettings& settings;
  Random& random;
  LobbyUi* diverted = nullptr;
};

}  // namespace orv
