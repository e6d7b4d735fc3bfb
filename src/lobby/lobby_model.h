// The options screen without its window: the lobby's state, the roster, the name box,
// the registered players, the records and the results store, with every handler of the
// screen as a method. The form forwards clicks and keys here and shows what it finds;
// the modal dialogs it needs come back through LobbyUi, so each handler reads as one
// sequence of steps and runs the same way in a test.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/lobby_state.h"
#include "lobby/player_statistics.h"
#include "lobby/records_table.h"
#include "lobby/registered_players.h"
#include "lobby/results_store.h"
#include "rules/ports.h"
#include "rules/text_ids.h"

namespace orv {

// F10 and F11 open these through the desktop: "http://" and "mailto:" go in front.
inline constexpr const char* kHomePageAddress = "orvanel.example.org";
inline constexpr const char* kMailAddress = "orvanel@example.org";

class LobbyUi {
 public:
  virtual ~LobbyUi() = default;
  virtual void ShowMessageDialog(const std::string& line1, const std::string& line2) = 0;
  // The password dialog with its resolved captions; returns whether it was confirmed
  // and what was typed (at most 11 characters, shown as '*').
  virtual PasswordDialogAnswer ShowPasswordDialog(const std::string& title,
                                                  const std::string& prompt,
                                                  const std::string& noText,
                                                  const std::string& yesText) = 0;
};

// Every caption ApplyLanguage sets, for the current language.
struct LanguageCaptions {
  std::string FormCaption;                          // 1
  std::array<std::string, 3> TabCaptions;           // 2, 3, 4
  std::string Partner, Opponents, YourName, Start;  // 5..8
  std::string AutoGame;                             // 9, 10, 11 on three lines
  std::string Speed;                                // 12, 13, 14 and the delay
  std::string ChangePic;                            // 15, 16 on two lines
  std::string Table1, Table2;                       // 17, 18
  std::array<std::string, 4> ColumnTitles;          // 19..22
  std::string LangLabel, EngLabel, RusLabel;        // 23, 24, 25
  std::vector<std::string> AddedSettings;           // one a row of kAddedSettings
  std::string HelpFile;                             // "RusOrva.html" or "EngOrva.html"
  bool RussianCharset = true;
};

class LobbyModel {
 public:
  LobbyModel(const Texts& texts, Random& random, LobbyUi& ui,
             std::string storeFile = kResultsFileName);
  // The same over a state that the caller owns (the options screen's own); it is put
  // into the screen's initial state here.
  LobbyModel(LobbyState& state, const Texts& texts, Random& random, LobbyUi& ui,
             std::string storeFile = kResultsFileName);
  LobbyModel(const LobbyModel&) = delete;
  LobbyModel& operator=(const LobbyModel&) = delete;

  LobbyState& State() { return state; }
  const LobbyState& State() const { return state; }
  // The module's texts in the interface's language.
  LanguageTexts Words() const { return {texts, state.Settings.UiLanguage}; }
  RecordsTable& Records() { return records; }
  const RegisteredPlayers& Players() const { return players; }
  ResultsStore& Store() { return store; }
  // The name box's drop-down list: refreshed after loading and after a deletion only.
  const std::vector<std::string>& NameList() const { return nameList; }
  // The texts of Player1, Player2, Player3 ([1..3]).
  const std::array<std::string, 4>& PlayerBoxes() const { return playerBoxes; }
  const std::vector<std::string>& AllPlayers() const { return allPlayers; }
  // The HISTORY lines: one a finished match, the newest last (match_history.h).
  const std::vector<std::string>& History() const { return history; }
  // The figures of the player named `name` in the records: a computer player when it is
  // a roster name in either language, a human otherwise.
  PlayerStatistics StatisticsOfName(std::string_view name) const;
  // The computer player 1..25 with that name in either language, 0 for none.
  int RosterNumberOf(std::string_view name) const;
  // The records row to select (1-based), after a match or a deletion.
  std::optional<std::size_t> SelectedRow() const { return selectedRow; }
  // The records as the screen shows them: a computer player's name, stored in the language
  // the screen had when he played, in the interface's language (the store keeps its bytes).
  std::vector<RecordsRow> ShownRecords() const;
  // The player boxes, the name box and the language labels are disabled.
  bool ControlsLocked() const { return state.ResumePlayer.has_value(); }

  // Start checks: the store (profileLanguage "rus" selects Russian when there is
  // none), then the language.
  LoadOutcome LoadResults(std::string_view profileLanguage);
  LanguageCaptions ApplyLanguage(char decimalSeparator);
  std::string SpeedCaption(char decimalSeparator) const;

  void ChooseRandomPlayers();
  void PartnerClick() { ChooseRandomPlayers(); }
  void Player1Change(int tag, std::string_view text);

  // True when that name would offer a saved game (the form hides the player boxes
  // while it says so).
  bool OffersSavedGame(std::string_view name) const;
  void HumanNameChange(std::string_view text);
  // F5 (116) or F8 (119) in the name box.
  void HumanNameKeyDown(int key);

  // Steps of Start before the table: what the table is to play, nullopt when no table
  // is to open. A saved game it continues leaves its player here.
  std::optional<MatchSetup> StartLabelClick();
  // Steps after the table has closed, with what it handed back; true when the program
  // is to end (the human left with Esc and the store was written).
  bool TableClosed(const MatchOutcome& outcome);
  // What the last table handed back, and how many tables have closed.
  const MatchOutcome& LastOutcome() const { return lastOutcome; }
  int TablesClosed() const { return tablesClosed; }

  void AutoGameLabelClick();
  void ChangePicLabelClick();
  void AddedSettingClick(std::size_t row);
  void SpeedLabelClick();
  LanguageCaptions RusLabelClick(char decimalSeparator);

  // F9: the credit lines in the message dialog. F10, F11: the addresses to open.
  void ShowCredits();
  static std::string HomePageUrl();
  static std::string MailUrl();

  // Writes the store and tells the user when a damaged store was put aside or the
  // save failed; false when it failed.
  bool SaveResults();

 private:
  std::string Text(int id) const { return Words().Text(id); }
  PasswordAsker Asker();
  PasswordCheck CheckPassword(bool askFlag);
  void ShowPlayers();
  void ShowNameList();
  void DeletePlayer();
  void ChangePassword();
  StoreContents Contents() { return {state, records, &history}; }

  const Texts& texts;
  Random& random;
  LobbyUi& ui;
  LobbyState ownState;
  LobbyState& state;
  RecordsTable records;
  RegisteredPlayers players{state.Players};
  ResultsStore store;
  std::vector<std::string> nameList;
  std::vector<std::string> allPlayers;
  std::array<std::string, 4> playerBoxes;
  std::optional<std::size_t> selectedRow;
  MatchOutcome lastOutcome;
  int tablesClosed = 0;
  std::vector<std::string> history;
};

}  // namespace orv
