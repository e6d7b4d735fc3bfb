// The first tab: the three computer players, the human's name and Start.
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTabWidget>
#include <QValidator>
#include <array>

#include "lobby/cp1251.h"
#include "lobby/lobby_model.h"
#include "module/resource_module.h"
#include "options/options_form.h"
#include "options/options_form_controls.h"
#include "widgets/es_label.h"
#include "widgets/guarded.h"
#include "widgets/window_look.h"

namespace orv {

namespace {

constexpr int kNameLength = 20;

// The store keeps names in Windows-1251: a letter it cannot hold is not taken.
class NameValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    return FitsCp1251(input.toStdString()) ? Acceptable : Invalid;
  }
};

}  // namespace

QComboBox* OptionsForm::MakePlayerBox(QWidget* tab, int tag, QRect place, const QColor& colour) {
  auto* box = new QComboBox(tab);
  box->setObjectName(QStringLiteral("Player%1").arg(tag));
  box->setProperty("Tag", tag);
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setGeometry(place);
  box->setFont(SerifFont(16, true, true));
  QPalette palette = box->palette();
  palette.setColor(QPalette::Text, colour);
  box->setPalette(palette);
  box->setMaxVisibleItems(kRosterSize);
  box->lineEdit()->installEventFilter(this);
  connect(box->lineEdit(), &QLineEdit::textEdited, this,
          [this, box] { Guarded(this, [this, box] { Player1Change(box); }); });
  connect(box, &QComboBox::activated, this,
          [this, box] { Guarded(this, [this, box] { Player1Change(box); }); });
  return box;
}

QWidget* OptionsForm::CreatePlayersTab() {
  auto* tab = new QWidget;
  tab->setObjectName(QStringLiteral("TabSheet1"));
  const QColor navy(0, 0, 128), maroon(128, 0, 0);
  Player2 = MakePlayerBox(tab, 2, QRect(119, 8, 210, 27), navy);
  Partner =
      MakeEsLabel(tab, ColorScheme::Steel, QRect(12, 40, 424, 35), "Partner", SerifFont(24, true));
  MakeBevel(tab, 4, 82, 429);
  Player1 = MakePlayerBox(tab, 1, QRect(4, 100, 210, 27), maroon);
  Player3 = MakePlayerBox(tab, 3, QRect(226, 100, 210, 27), maroon);
  Opponents = MakeEsLabel(tab, ColorScheme::Steel, QRect(6, 136, 429, 35), "Opponents",
                          SerifFont(24, true));
  MakeBevel(tab, 4, 180, 429);
  HumanName = new QComboBox(tab);
  HumanName->setObjectName(QStringLiteral("HumanName"));
  HumanName->setEditable(true);
  HumanName->setInsertPolicy(QComboBox::NoInsert);
  HumanName->setGeometry(119, 200, 210, 30);
  HumanName->setFont(SerifFont(19, true, true));
  HumanName->lineEdit()->setMaxLength(kNameLength);
  HumanName->setValidator(new NameValidator(HumanName));
  // A name is used exactly as typed: completing "V" to a registered "Vera" would offer
  // and then overwrite her saved game.
  HumanName->setCompleter(nullptr);
  // A player's key reaches the box or its line edit, whichever holds the focus.
  HumanName->installEventFilter(this);
  HumanName->lineEdit()->installEventFilter(this);
  QPalette palette = HumanName->palette();
  palette.setColor(QPalette::Text, navy);
  HumanName->setPalette(palette);
  YourNameLabel = MakeEsLabel(tab, ColorScheme::Steel, QRect(8, 236, 429, 35), "YourNameLabel",
                              SerifFont(24, true));
  MakeBevel(tab, 4, 280, 429);
  StartLabel = MakeEsLabel(tab, ColorScheme::Steel, QRect(6, 307, 429, 44), "StartLabel",
                           SerifFont(24, true));
  StartLabel->setFont(SerifFont(32, true));
  connect(Partner, &EsLabel::Clicked, this,
          [this] { Guarded(this, [this] { ChooseRandomPlayers(); }); });
  connect(Opponents, &EsLabel::Clicked, this,
          [this] { Guarded(this, [this] { ChooseRandomPlayers(); }); });
  connect(StartLabel, &EsLabel::Clicked, this,
          [this] { Guarded(this, [this] { StartLabelClick(); }); });
  return tab;
}

void OptionsForm::ChooseRandomPlayers() {
  lobby->ChooseRandomPlayers();
  ShowSeatPlayers();
}

void OptionsForm::ShowSeatPlayers() {
  QComboBox* boxes[4] = {nullptr, Player1, Player2, Player3};
  for (int seat = 1; seat <= 3; ++seat)
    boxes[seat]->setEditText(QString::fromStdString(lobby->PlayerBoxes()[seat]));
}

void OptionsForm::Player1Change(QComboBox* box) {
  const bool known = AllPlayers.contains(box->currentText());
  lobby->Player1Change(box->property("Tag").toInt(), box->currentText().toStdString());
  // A name outside the roster has drawn three new players.
  if (!known) ShowSeatPlayers();
}

void OptionsForm::StartLabelClick() {
  SyncBoxesToLobby();
  const std::optional<TableSetup> setup = lobby->StartLabelClick();
  if (!setup) return;
  ShowSeatPlayers();
  showMinimized();
  PageControl1->setCurrentIndex(2);
  if (tableOpener) tableOpener(*setup);
  const bool quit = lobby->TableClosed();
  // A game kept in memory after a failed save is offered again with its players, on the
  // tab where Start is.
  ShowSeatPlayers();
  ShowLockedControls();
  ShowRecords();
  if (Shared.ResumeControlsLocked) PageControl1->setCurrentIndex(0);
  if (quit) {
    close();
  } else {
    showNormal();
    raise();
    activateWindow();
  }
}

}  // namespace orv
