/*
 * Carries the options screen's handlers: each reads or changes the LobbyState, records table,
 * registered players and match history, asks LobbyUi for any dialog, and ends with a save to the
 * results store where data changed. A language change rebuilds the roster names (allPlayers), from
 * which the seat boxes are filled by roster number. A match runs as StartLabelClick, which hands
 * out a MatchSetup and takes any saved game from its player, then TableClosed, which folds the
 * outcome into records, history and the store.
 */
#include "lobby/lobby_model.h"

#include <cstdio>
#include <utility>

#include "lobby/added_settings.h"
#include "lobby/game_settings.h"
#include "lobby/match_history.h"
#include "lobby/text_lines.h"

namespace orv {
namespace {

constexpr int kKeyF5 = 116;
constexpr int kKeyF8 = 119;
// Before any game was started the first tab shows these three, seats 1, 2, 3.
constexpr std::array<std::uint8_t, 4> kFirstTrio = {0, 13, 24, 6};

// The two named failures get their own text; Other, and any value outside the switch, fall to the
// generic not-written text.
int FailureText(StreamFailure failure) {
  switch (failure) {
    case StreamFailure::NotPermitted:
      return kTextFolderNotWritable;
    case StreamFailure::DiskFull:
      return kTextDiskFull;
    case StreamFailure::Other:
      break;
  }
  return kTextNotWritten;
}

std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  // Joins with a newline between items and none at the end: {"a", "b"} gives "a\nb".
  for (const auto& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

// Binds state to ownState. ownState is declared before state, and players after it, so players'
// initializer sees the bound reference.
LobbyModel::LobbyModel(const Texts& texts, Random& random, LobbyUi& ui, std::string storeFile)
    : LobbyModel(ownState, texts, random, ui, std::move(storeFile)) {}

LobbyModel::LobbyModel(LobbyState& state, const Texts& texts, Random& random, LobbyUi& ui,
                       std::string storeFile)
    : texts(texts), random(random), ui(ui), state(state), store(std::move(storeFile)) {
  // Overwrites whatever settings the caller's state held.
  SetInitialSettings(state.Settings);
}

LoadOutcome LobbyModel::LoadResults(std::string_view profileLanguage) {
  const LoadOutcome outcome = store.LoadResults(Contents(), profileLanguage);
  // The name list is refreshed from the players the load just filled.
  ShowNameList();
  return outcome;
}

int LobbyModel::RosterNumberOf(std::string_view name) const {
  // Tries the interface language first, then both languages; the first roster number whose name
  // matches wins.
  for (const Language language : {state.Settings.UiLanguage, Language::Russian, Language::English})
    for (int k = 1; k <= kRosterSize; ++k)
      if (LanguageTexts(texts, language).Text(kTextRosterBase + k) == name) return k;
  return 0;
}

PlayerStatistics LobbyModel::StatisticsOfName(std::string_view name) const {
  return StatisticsOf(history, RosterNumberOf(name), name);
}

LanguageCaptions LobbyModel::ApplyLanguage(char decimalSeparator) {
  LanguageCaptions c;
  c.RussianCharset = RusLabelSelected(state.Settings);
  c.FormCaption = Text(kTextFormCaption);
  for (int i = 0; i < 3; ++i) c.TabCaptions[i] = Text(kTextFirstTabCaption + i);
  c.Partner = Text(kTextPartner), c.Opponents = Text(kTextOpponents);
  c.YourName = Text(kTextYourName), c.Start = Text(kTextStart);
  const int autoGame = kTextFirstAutoGameLine, changePic = kTextFirstChangePicLine;
  c.AutoGame = Lines({Text(autoGame), Text(autoGame + 1), Text(autoGame + 2)});
  c.ChangePic = Lines({Text(changePic), Text(changePic + 1)});
  c.Table1 = Text(kTextRecordsTitle1), c.Table2 = Text(kTextRecordsTitle2);
  for (int i = 0; i < 4; ++i) c.ColumnTitles[i] = Text(kTextFirstColumnTitle + i);
  c.LangLabel = Text(kTextLanguage), c.EngLabel = Text(kTextEnglish);
  c.RusLabel = Text(kTextRussian);
  for (const AddedSetting& a : kAddedSettings) c.AddedSettings.push_back(Text(a.CaptionId));
  // allPlayers must be rebuilt before ShowPlayers or ChooseRandomPlayers, which fill the boxes
  // from it by roster number. Once any game has started, a language change also draws new computer
  // players.
  allPlayers.clear();
  for (int k = 1; k <= kRosterSize; ++k) allPlayers.push_back(Text(kTextRosterBase + k));
  c.HelpFile = c.RussianCharset ? "RusOrva.html" : "EngOrva.html";
  if (state.GameCount != 0) {
    ChooseRandomPlayers();
  } else {
    state.SeatPlayers = kFirstTrio;
    ShowPlayers();
  }
  c.Speed = SpeedCaption(decimalSeparator);
  return c;
}

std::string LobbyModel::SpeedCaption(char decimalSeparator) const {
  return Text(kTextSpeed) + "\n" + Text(kTextSpeedPause) + " " +
         MoveDelayText(state.Settings.MoveDelay, decimalSeparator) + " " + Text(kTextSpeedSeconds);
}

void LobbyModel::ChooseRandomPlayers() {
  random.Reseed();
  // taken is indexed by roster number, with slot 0 unused. Redrawing on a repeat keeps the three
  // seats distinct, and the loop can end only with at least three roster entries.
  std::array<bool, kRosterSize + 1> taken{};
  for (int seat = 1; seat <= 3; ++seat) {
    int player = 0;
    do {
      player = random.Next(kRosterSize) + 1;
    } while (taken[player]);
    taken[player] = true;
    state.SeatPlayers[seat] = static_cast<std::uint8_t>(player);
  }
  ShowPlayers();
}

void LobbyModel::ShowPlayers() {
  for (int seat = 1; seat <= 3; ++seat) {
    const int player = state.SeatPlayers[seat];
    // A seat holding 0, a number past the roster, or a roster not yet built leaves the box empty.
    playerBoxes[seat] =
        player >= 1 && player <= static_cast<int>(allPlayers.size()) ? allPlayers[player - 1] : "";
  }
}

void LobbyModel::Player1Change(int tag, std::string_view text) {
  // tag is the seat 1..3. Text that is no roster name draws all three seats again; a name another
  // box already holds is accepted here and caught only at Start.
  if (tag < 1 || tag > 3) return;
  for (std::size_t k = 0; k < allPlayers.size(); ++k) {
    if (allPlayers[k] == text) {
      state.SeatPlayers[tag] = static_cast<std::uint8_t>(k + 1);
      playerBoxes[tag] = allPlayers[k];
      return;
    }
  }
  ChooseRandomPlayers();
}

std::vector<RecordsRow> LobbyModel::ShownRecords() const {
  std::vector<RecordsRow> rows = records.Rows();
  const LanguageTexts languages[] = {{texts, Language::Russian}, {texts, Language::English}};
  for (RecordsRow& row : rows) {
    // row[1] is the name column. An empty name, or one matching no roster name in either language,
    // is left as stored; the rows are copies, so the table keeps its bytes.
    std::string& name = row[1];
    for (int player = 1; player <= kRosterSize; ++player) {
      const int id = kTextRosterBase + player;
      if (name.empty() || (name != languages[0].Text(id) && name != languages[1].Text(id)))
        continue;
      name = Text(id);
      break;
    }
  }
  return rows;
}

bool LobbyModel::OffersSavedGame(std::string_view name) const {
  return players.SavedGameOf(name).has_value();
}

void LobbyModel::HumanNameChange(std::string_view text) {
  state.HumanName = std::string(text);
  const auto offer = players.SavedGameOf(text);
  if (!offer) return;
  // Typing the name and then picking it from the list both come here: one offer is enough.
  if (state.ResumePlayer == offer->Player) return;
  // The message, the lock (ControlsLocked follows ResumePlayer) and the offer's seats come only on
  // a new offer.
  ui.ShowMessageDialog(Text(kTextSavedGame1), Text(kTextSavedGame2));
  state.ResumePlayer = offer->Player;
  for (int seat = 1; seat <= 3; ++seat) state.SeatPlayers[seat] = offer->SeatPlayers[seat];
  ShowPlayers();
}

PasswordAsker LobbyModel::Asker() {
  // The lambda keeps this, so the asker must not outlive the model; it resolves the dialog's text
  // ids in the language current when it is called.
  return [this](const PasswordDialogTexts& d) {
    return ui.ShowPasswordDialog(Text(d.Title), Text(d.Prompt), Text(d.No), Text(d.Yes));
  };
}

PasswordCheck LobbyModel::CheckPassword(bool askFlag) {
  return players.CheckPassword(state.HumanName, askFlag, Asker());
}

void LobbyModel::HumanNameKeyDown(int key) {
  if (state.HumanName.empty()) return;
  if (key == kKeyF5) DeletePlayer();
  if (key == kKeyF8) ChangePassword();
}

void LobbyModel::DeletePlayer() {
  ui.ShowMessageDialog(Text(kTextDelete1), Text(kTextDelete2));
  const PasswordCheck check = CheckPassword(false);
  if (check == PasswordCheck::WrongPassword) ui.ShowMessageDialog(Text(kTextWrongPassword), "");
  // A wrong password is reported first; any result other than Accepted stops here with nothing
  // changed.
  if (check != PasswordCheck::Accepted) return;
  const auto player = players.Find(state.HumanName);
  // The records row is removed even when the name is not registered. Renumbering and saving follow
  // the list refresh, and row 1 is selected when player rows remain.
  records.DeleteRow(state.HumanName);
  if (player) players.Remove(*player);
  state.HumanName.clear();
  ShowNameList();
  records.Renumber();
  SaveResults();
  selectedRow = records.PlayerRows() > 0 ? std::optional<std::size_t>(1) : std::nullopt;
}

void LobbyModel::ChangePassword() {
  ui.ShowMessageDialog(Text(kTextNewPassword1), Text(kTextNewPassword2));
  const PasswordCheck check = CheckPassword(false);
  if (check == PasswordCheck::WrongPassword) ui.ShowMessageDialog(Text(kTextWrongPassword), "");
  if (check != PasswordCheck::Accepted) return;
  const PasswordAsker ask = Asker();
  // The dialog is shown even when the name is not found, as the Windows version does.
  if (const auto player = players.Find(state.HumanName)) {
    players.ChangePassword(*player, ask);
  } else {
    ask(kNewPasswordDialog);
  }
  SaveResults();
}

std::optional<MatchSetup> LobbyModel::StartLabelClick() {
  if (TrimRight(state.HumanName).empty()) {
    ui.ShowMessageDialog(Text(kTextNoName), "");
    return std::nullopt;
  }
  const PasswordCheck check = CheckPassword(true);
  if (check == PasswordCheck::WrongPassword) ui.ShowMessageDialog(Text(kTextWrongPassword), "");
  if (check != PasswordCheck::Accepted) return std::nullopt;
  // Duplicate names draw three new players, giving the seats distinct roster numbers.
  if (playerBoxes[1] == playerBoxes[2] || playerBoxes[1] == playerBoxes[3] ||
      playerBoxes[2] == playerBoxes[3]) {
    ChooseRandomPlayers();
  }
  // The counter stops at 0xFFFF; the seventh game, for example, gets the caption text followed by
  // " 7".
  if (state.GameCount < 0xFFFF) ++state.GameCount;
  MatchSetup setup;
  char number[16];
  std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(state.GameCount));
  setup.Caption = Text(kTextTableCaption) + " " + number;
  setup.SeatPlayers = state.SeatPlayers;
  setup.Names = {playerBoxes[1], playerBoxes[2], playerBoxes[3], state.HumanName};
  setup.Settings = state.Settings;
  setup.Window = state.Settings.Window;
  setup.Texts = Words();
  // The saved game goes to the table and is no longer its player's: a damaged one is
  // not offered twice.
  if (state.ResumePlayer && *state.ResumePlayer < state.Players.size()) {
    std::string& saved = state.Players[*state.ResumePlayer].SavedGame;
    setup.SavedRecord = std::exchange(saved, kNoSavedGame);
  }
  // Cleared in every case, which unlocks the controls and lets TableClosed offer this player's
  // saved game again.
  state.ResumePlayer.reset();
  return setup;
}

bool LobbyModel::TableClosed(const MatchOutcome& outcome) {
  lastOutcome = outcome;
  ++tablesClosed;
  state.Settings.Window = outcome.Window;
  // A continued game brings its own computer players.
  for (int seat = 1; seat <= 3; ++seat)
    if (outcome.SeatPlayers[seat] != 0) state.SeatPlayers[seat] = outcome.SeatPlayers[seat];
  if (outcome.Finished) {
    const std::array<std::string, 5> names = {"", playerBoxes[1], playerBoxes[2], playerBoxes[3],
                                              state.HumanName};
    // names[0] is empty, so names[1..4] line up with seats 1..3 and the human.
    selectedRow = records.UpdateRecords(names, outcome.Finished->HumanTeamWon,
                                        outcome.Finished->WinnerPenalty, state.GameCount);
    HistoryEntry entry;
    entry.Ended = HistoryTime(static_cast<long long>(store.Now()));
    entry.HumanName = state.HumanName;
    entry.SeatPlayers = outcome.SeatPlayers;
    entry.StrongPartner = state.Settings.StrongPartner;
    entry.StrongOpponents = state.Settings.StrongOpponents;
    entry.Penalty24 = outcome.Finished->Penalty24;
    entry.Penalty13 = outcome.Finished->Penalty13;
    entry.Deals = outcome.Finished->Deals;
    AddHistoryLine(history, entry);
  }
  state.LeavingAfterTable = outcome.SavedRecord.has_value();
  if (outcome.SavedRecord) {
    // A game left unfinished does not count.
    if (state.GameCount > 0) --state.GameCount;
    if (const auto player = players.Find(state.HumanName))
      state.Players[*player].SavedGame = *outcome.SavedRecord;
  }
  // The program ends after Esc only once the saved game is safely on disk. When the
  // save failed the user has been told, and the lobby stays with everything in memory:
  // the game he left is offered again as a saved game is, and goes to disk with the
  // next save that succeeds.
  const bool saved = SaveResults();
  if (!state.LeavingAfterTable) return false;
  // Re-offers the game just kept in memory. The guard in HumanNameChange lets it through because
  // StartLabelClick cleared ResumePlayer.
  if (!saved) HumanNameChange(state.HumanName);
  return saved;
}

void LobbyModel::ShowNameList() {
  nameList.clear();
  // One entry per registered player, in their stored order.
  for (const Player& player : state.Players) nameList.push_back(player.Name);
}

void LobbyModel::AutoGameLabelClick() {
  orv::AutoGameLabelClick(state.Settings);
}
void LobbyModel::ChangePicLabelClick() {
  orv::ChangePicLabelClick(state.Settings);
}
void LobbyModel::AddedSettingClick(std::size_t row) {
  orv::AddedSettingClick(state.Settings, row);
}
void LobbyModel::SpeedLabelClick() {
  orv::SpeedLabelClick(state.Settings);
}

LanguageCaptions LobbyModel::RusLabelClick(char decimalSeparator) {
  orv::RusLabelClick(state.Settings);
  // Captions are rebuilt after the toggle, which may also draw new computer players (see
  // ApplyLanguage).
  return ApplyLanguage(decimalSeparator);
}

void LobbyModel::ShowCredits() {
  if (RusLabelSelected(state.Settings)) {
    ui.ShowMessageDialog("Орванель", "авторы Орванели");
  } else {
    ui.ShowMessageDialog("Orvanel", "the Orvanel contributors");
  }
}

std::string LobbyModel::HomePageUrl() {
  return std::string("http://") + kHomePageAddress;
}
std::string LobbyModel::MailUrl() {
  return std::string("mailto:") + kMailAddress;
}

bool LobbyModel::SaveResults() {
  const SaveReport report = store.SaveResults(Contents());
  // Both messages can appear for one save: the moved-aside notice first, then the failure.
  if (!report.MovedAsideTo.empty())
    ui.ShowMessageDialog(Text(kTextStoreMovedAside), report.MovedAsideTo);
  // The reason in the user's words and language; the system's own text is in English.
  if (!report.Saved)
    ui.ShowMessageDialog(Text(kTextStoreNotSaved), Text(FailureText(report.Failure)));
  return report.Saved;
}

}  // namespace orv
