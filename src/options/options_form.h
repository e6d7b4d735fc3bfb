// The options screen: the program's main window and the lobby of every game. It owns the
// lobby's state, lets the user pick or draw the computer players, takes
// the human's name, shows the settings and starts a game.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "lobby/game_settings.h"
#include "lobby/lobby_state.h"
#include "match/match_contract.h"
#include "module/resource_module.h"
#include "rules/ports.h"
#include "widgets/message_form.h"

class QCheckBox;
class QComboBox;
class QTabWidget;
class QTableWidget;

namespace orv {

class EsLabel;
class LobbyModel;
class PlayersTab;
class QtLobbyUi;
class RecordsTab;
class SettingsTab;

class OptionsForm : public QWidget {
  Q_OBJECT

 public:
  explicit OptionsForm(std::unique_ptr<Random> random = MakeTimeOfDayRandom());
  ~OptionsForm() override;

  // The resource module and the lobby's state.
  ResourceModule Module;
  LobbyState State;
  QStringList AllPlayers;

  // The screen's random source: the players drawn, the messages' accepting labels.
  Random& RandomSource() { return *random; }
  // The text `id` of the current language.
  QString LoadText(int id) const;
  void ShowMessageDialog(const QString& line1, const QString& line2 = QString());

  // Runs once, when the screen is first shown; false ends the program.
  void SetStartChecks(std::function<bool()> checks) { startChecks = std::move(checks); }
  // The start checks' last steps: the store, the language, the focus in the name box.
  void LoadResults();
  void ApplyLanguage();
  void FocusName();

  void ChooseRandomPlayers();
  void Player1Change(QComboBox* box);
  void SetUpKeyboard();
  void StartLabelClick();

  // The registered players, the records and the results store behind the screen; its
  // dialogs go through LobbyDialogs().
  LobbyModel& Lobby() { return *lobby; }
  QtLobbyUi& LobbyDialogs() { return *lobbyUi; }
  // Writes the store; the user is told when it failed. False then.
  bool SaveResults();

  // Opens the table for a game that Start begins and returns when it has closed: the
  // program shows the table window, tests play a headless match.
  using TableOpener = std::function<MatchOutcome(const MatchSetup&)>;
  void SetTableOpener(TableOpener opener) { tableOpener = std::move(opener); }

  // F3: a deal file chosen in the file dialog, played again.
  void OpenDealFile();
  // Plays the deals of the file again at a table (counted nowhere) and comes back when it
  // has closed; false, after a message naming the line at fault, for a file that cannot
  // be read.
  bool PlayDealFile(const QString& path);
  // A deal file passed by a later start of the program: played as F3 plays it when the
  // screen is free; at the table, or under a dialog, a message over what is open says how
  // to open it afterwards, and the match goes on.
  void OpenPassedDealFile(const QString& path);

  // A control of the screen by its object name, which is the name its handlers use
  // ("StartLabel", "HumanName", "Player2", "SortGrid1", "PageControl1"): what the tests
  // and the tools click and type into, as a player would. Null for no such control.
  template <class T>
  T* Control(const char* objectName) const {
    return findChild<T*>(QString::fromLatin1(objectName));
  }
  // The check box of the added setting with that OPTIONS key; null for none.
  QCheckBox* AddedSettingBox(std::string_view key) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // The screen sees Esc and F1 before the boxes do.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The frame's tabs, and their controls by the names the handlers use.
  QTabWidget* PageControl1 = nullptr;
  PlayersTab* TabSheet1 = nullptr;
  SettingsTab* TabSheet2 = nullptr;
  RecordsTab* TabSheet3 = nullptr;
  QComboBox* Player1 = nullptr;
  QComboBox* Player2 = nullptr;
  QComboBox* Player3 = nullptr;
  QComboBox* HumanName = nullptr;
  EsLabel* Partner = nullptr;
  EsLabel* Opponents = nullptr;
  EsLabel* YourNameLabel = nullptr;
  EsLabel* StartLabel = nullptr;
  EsLabel* LangLabel = nullptr;
  EsLabel* RusLabel = nullptr;
  EsLabel* EngLabel = nullptr;
  EsLabel* AutoGameLabel = nullptr;
  EsLabel* SpeedLabel = nullptr;
  EsLabel* ChangePicLabel = nullptr;
  std::vector<QCheckBox*> AddedSettingBoxes;  // one a row of kAddedSettings
  EsLabel* Table1Label = nullptr;
  EsLabel* Table2Label = nullptr;
  QTableWidget* SortGrid1 = nullptr;

  void CreateTabs();
  void ConnectPlayersTab();
  void ConnectSettingsTab();
  void ShowSeatPlayers();
  void ShowSettings();
  void ShowMoveDelay();
  void RusLabelClick();
  // The lobby's side (options_form_lobby.cpp): the name box, its keys, the records grid.
  void CreateLobby();
  void HumanNameChange();
  bool LobbyKey(QObject* watched, int key);
  bool RecordsTitleClick(QObject* watched, QEvent* event);
  void ShowNameList();
  void ShowRecords();
  void ShowLockedControls();
  void SyncBoxesToLobby();
  void ShowStatistics(int row);
  MessageTexts Messages() const { return {Module, State.Settings.UiLanguage}; }

  std::unique_ptr<Random> random;
  std::unique_ptr<QtLobbyUi> lobbyUi;
  std::unique_ptr<LobbyModel> lobby;
  std::function<bool()> startChecks;
  TableOpener tableOpener;
  // Opens the table through `tableOpener`, noting that it is open until it closes.
  MatchOutcome OpenTable(const MatchSetup& setup);
  bool atTable = false;
  bool activated = false;
};

}  // namespace orv
