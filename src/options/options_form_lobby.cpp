// Where the options screen meets the lobby's data: the results store, the registered
// players behind the name box, the records grid and the keys that reach past the table.
#include <QComboBox>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QTableWidget>
#include <QUrl>
#include <algorithm>

#include "lobby/lobby_model.h"
#include "options/options_form.h"
#include "options/options_tabs.h"
#include "options/qt_lobby_ui.h"
#include "options/statistics_window.h"
#include "widgets/es_label.h"
#include "widgets/guarded.h"
#include "widgets/window_look.h"

namespace orv {

namespace {

constexpr int kKeyF5 = 116;
constexpr int kKeyF8 = 119;

std::string ToUtf8(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), std::size_t(bytes.size()));
}

}  // namespace

void OptionsForm::CreateLobby() {
  lobbyUi = std::make_unique<QtLobbyUi>(this, Module, State.Settings, *random);
  lobby = std::make_unique<LobbyModel>(State, Module, *random, *lobbyUi);
  auto nameChanged = [this] { Guarded(this, [this] { HumanNameChange(); }); };
  connect(HumanName->lineEdit(), &QLineEdit::textEdited, this, nameChanged);
  connect(HumanName, &QComboBox::activated, this, nameChanged);
  connect(SortGrid1, &QTableWidget::cellDoubleClicked, this,
          [this](int row, int) { Guarded(this, [this, row] { ShowStatistics(row); }); });
  ShowRecords();
}

// The statistics of the player in that row of the grid (from 0); nothing for an empty row.
void OptionsForm::ShowStatistics(int row) {
  const QTableWidgetItem* item = row >= 0 ? SortGrid1->item(row, 1) : nullptr;
  if (!item || item->text().trimmed().isEmpty()) return;
  const QString name = item->text();
  const PlayerStatistics statistics = lobby->StatisticsOfName(name.toStdString());
  StatisticsWindow window(this, name, statistics, lobby->Words(), lobby->AllPlayers());
  window.exec();
}

void OptionsForm::LoadResults() {
  lobby->LoadResults(ProfileLanguageOfLocale(QLocale::system().name().toStdString()));
  ShowNameList();
  ShowSettings();
  ShowRecords();
}

bool OptionsForm::SaveResults() {
  return lobby->SaveResults();
}

void OptionsForm::ShowNameList() {
  TabSheet1->ShowNameList(lobby->NameList(), State.HumanName);
}

// The boxes may have been set by the program without an edit; Start takes what they show.
void OptionsForm::SyncBoxesToLobby() {
  State.HumanName = ToUtf8(HumanName->currentText());
  QComboBox* boxes[4] = {nullptr, Player1, Player2, Player3};
  for (int seat = 1; seat <= 3; ++seat) {
    const std::string shown = ToUtf8(boxes[seat]->currentText());
    if (shown != lobby->PlayerBoxes()[seat]) lobby->Player1Change(seat, shown);
  }
}

void OptionsForm::HumanNameChange() {
  const std::string name = ToUtf8(HumanName->currentText());
  QComboBox* boxes[3] = {Player1, Player2, Player3};
  const bool offers = lobby->OffersSavedGame(name);
  if (offers)
    for (QComboBox* box : boxes) box->hide();
  lobby->HumanNameChange(name);
  if (!offers) return;
  ShowSeatPlayers();
  ShowLockedControls();
  for (QComboBox* box : boxes) box->show();
}

void OptionsForm::ShowLockedControls() {
  const bool enabled = !lobby->ControlsLocked();
  for (QWidget* control : std::initializer_list<QWidget*>{
           Player1, Player2, Player3, Partner, Opponents, HumanName, LangLabel, RusLabel, EngLabel})
    control->setEnabled(enabled);
}

bool OptionsForm::LobbyKey(QObject* watched, int key) {
  switch (key) {
    case Qt::Key_F5:
    case Qt::Key_F8:
      if (watched != HumanName && watched != HumanName->lineEdit()) return false;
      State.HumanName = ToUtf8(HumanName->currentText());
      lobby->HumanNameKeyDown(key == Qt::Key_F5 ? kKeyF5 : kKeyF8);
      if (key == Qt::Key_F5 && State.HumanName.empty()) ShowNameList();
      ShowRecords();
      return true;
    case Qt::Key_F3:
      OpenDealFile();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // On the records grid: the statistics of the player in the current row.
      if (watched != SortGrid1) return false;
      Guarded(this, [this] { ShowStatistics(std::max(SortGrid1->currentRow(), 0)); });
      return true;
    case Qt::Key_F9:
      lobby->ShowCredits();
      return true;
    case Qt::Key_F10:
      QDesktopServices::openUrl(QUrl(QString::fromStdString(LobbyModel::HomePageUrl())));
      return true;
    case Qt::Key_F11:
      QDesktopServices::openUrl(QUrl(QString::fromStdString(LobbyModel::MailUrl())));
      return true;
    default:
      return false;
  }
}

// A click on a column title sorts by that column: left ascending (descending when it is
// sorted ascending already), right descending.
bool OptionsForm::RecordsTitleClick(QObject* watched, QEvent* event) {
  QHeaderView* header = SortGrid1 ? SortGrid1->horizontalHeader() : nullptr;
  if (!header || watched != header->viewport() || event->type() != QEvent::MouseButtonPress)
    return false;
  const auto* click = static_cast<QMouseEvent*>(event);
  if (click->button() != Qt::LeftButton && click->button() != Qt::RightButton) return false;
  const int column = header->logicalIndexAt(click->position().toPoint());
  if (column < 0) return false;
  lobby->Records().TitleClick(column, click->button() == Qt::RightButton);
  ShowRecords();
  return true;
}

void OptionsForm::ShowRecords() {
  TabSheet3->ShowRecords(lobby->ShownRecords(), lobby->SelectedRow());
}

}  // namespace orv
