// What the options screen holds between matches: its settings, the computer players it
// shows, the game counter, the registered players and the name being typed. The results
// store reads and writes it (results_store.h); the table sees only the MatchSetup made
// from it at Start.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/match_contract.h"

namespace orv {

// The settings tab: what the table plays by, and the interface's language; with them
// the table window's size as it was last closed.
struct GameSettings : TableSettings {
  Language UiLanguage = Language::Russian;
  TableWindow Window;
};

// A registered human player.
struct Player {
  std::string Name;
  std::string PasswordEntry;             // empty: no password (password_entry.h)
  std::string SavedGame = kNoSavedGame;  // the match he left with Esc, or kNoSavedGame
};

struct LobbyState {
  GameSettings Settings;
  std::array<std::uint8_t, 4> SeatPlayers{};  // [seat 1..3] computer player 1..25
  std::uint16_t GameCount = 0;                // games started, less games left unfinished
  std::vector<Player> Players;
  std::string HumanName;  // the name box's text, as typed
  // The player whose saved game Start continues. While it is offered the options screen
  // disables its player, name and language controls.
  std::optional<std::size_t> ResumePlayer;
  // The human left the last match with Esc and the program ends: the store keeps no name.
  bool LeavingAfterTable = false;
  // The saved games' first line, which holds no game: kept as the store had it.
  std::string SavedGamesHeader = "Tavik";
};

}  // namespace orv
