// Stand-ins for the lobby's windows: texts that name their id, and a user who answers
// the password dialogs from a script and whose messages are kept for checking.
#pragma once

#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "lobby/game_settings.h"
#include "lobby/lobby_model.h"
#include "lobby/results_store.h"
#include "rules/ports.h"

namespace orv::test {

class NumberTexts : public Texts {
 public:
  std::string LoadText(int id) const override { return "t" + std::to_string(id); }
};

class ScriptedLobbyUi : public LobbyUi {
 public:
  struct Message {
    std::string Line1, Line2;
    bool operator==(const Message&) const = default;
  };
  std::vector<Message> Messages;
  std::deque<PasswordDialogAnswer> Answers;  // a dialog without an answer is closed unconfirmed
  std::vector<std::string> PasswordPrompts;

  void ShowMessageDialog(const std::string& line1, const std::string& line2) override {
    Messages.push_back({line1, line2});
  }
  PasswordDialogAnswer ShowPasswordDialog(const std::string&, const std::string& prompt,
                                          const std::string&, const std::string&) override {
    PasswordPrompts.push_back(prompt);
    if (Answers.empty()) return {};
    PasswordDialogAnswer answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
};

// One lobby's worth of stored state, in the screen's initial settings.
struct Lobby {
  LobbyState state;
  RecordsTable records;
  RegisteredPlayers players{state.Players};
  Lobby() { SetInitialSettings(state.Settings); }
  StoreContents Contents() { return {state, records}; }
};

// The players' names, password entries, and the saved-game lines as the store writes them (its
// first line then one a player).
inline std::vector<std::string> Names(const LobbyState& state) {
  std::vector<std::string> names;
  for (const Player& player : state.Players) names.push_back(player.Name);
  return names;
}
inline std::vector<std::string> Entries(const LobbyState& state) {
  std::vector<std::string> entries;
  for (const Player& player : state.Players) entries.push_back(player.PasswordEntry);
  return entries;
}
inline std::vector<std::string> SavedLines(const LobbyState& state) {
  std::vector<std::string> lines{state.SavedGamesHeader};
  for (const Player& player : state.Players) lines.push_back(player.SavedGame);
  return lines;
}

// A fresh folder under the system's temporary folder, removed with the fixture.
class TempFolder {
 public:
  TempFolder() {
    path = std::filesystem::temp_directory_path() /
           ("orvanel-lobby-" + std::to_string(std::random_device{}()) + "-" +
            std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path, ignored);
  }
  std::string File(const std::string& name) const { return (path / name).string(); }
  const std::filesystem::path& Path() const { return path; }

 private:
  static inline int counter = 0;
  std::filesystem::path path;
};

}  // namespace orv::test
