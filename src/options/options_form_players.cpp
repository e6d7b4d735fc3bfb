// The first tab's handlers: the three computer players, the human's name and Start.
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "lobby/lobby_model.h"
#include "module/resource_module.h"
#include "options/options_form.h"
#include "options/options_tabs.h"
#include "widgets/es_label.h"
#include "widgets/guarded.h"
#include "widgets/window_look.h"

namespace orv {

// Partner and Opponents draw new players; a box's edit or pick takes that player; Start.
void OptionsForm::ConnectPlayersTab() {
  for (QComboBox* box : {Player1, Player2, Player3}) {
    connect(box->lineEdit(), &QLineEdit::textEdited, this,
            [this, box] { Guarded(this, [this, box] { Player1Change(box); }); });
    connect(box, &QComboBox::activated, this,
            [this, box] { Guarded(this, [this, box] { Player1Change(box); }); });
  }
  connect(Partner, &EsLabel::Clicked, this,
          [this] { Guarded(this, [this] { ChooseRandomPlayers(); }); });
  connect(Opponents, &EsLabel::Clicked, this,
          [this] { Guarded(this, [this] { ChooseRandomPlayers(); }); });
  connect(StartLabel, &EsLabel::Clicked, this,
          [this] { Guarded(this, [this] { StartLabelClick(); }); });
}

void OptionsForm::ChooseRandomPlayers() {
  lobby->ChooseRandomPlayers();
  ShowSeatPlayers();
}

void OptionsForm::ShowSeatPlayers() {
  TabSheet1->ShowSeatPlayers(lobby->PlayerBoxes());
}

void OptionsForm::Player1Change(QComboBox* box) {
  const bool known = AllPlayers.contains(box->currentText());
  lobby->Player1Change(box->property("Tag").toInt(), box->currentText().toStdString());
  // A name outside the roster has drawn three new players.
  if (!known) ShowSeatPlayers();
}

void OptionsForm::StartLabelClick() {
  SyncBoxesToLobby();
  const std::optional<MatchSetup> setup = lobby->StartLabelClick();
  if (!setup) return;
  ShowSeatPlayers();
  showMinimized();
  PageControl1->setCurrentIndex(2);
  const bool quit = lobby->TableClosed(OpenTable(*setup));
  // A game kept in memory after a failed save is offered again with its players, on the
  // tab where Start is.
  ShowSeatPlayers();
  ShowLockedControls();
  ShowRecords();
  if (lobby->ControlsLocked()) PageControl1->setCurrentIndex(0);
  if (quit) {
    close();
  } else {
    showNormal();
    raise();
    activateWindow();
  }
}

}  // namespace orv
