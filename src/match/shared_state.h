// The state the options screen shares with the game table, owned by whoever opens the
// table (the options screen in the program; a test or the tool otherwise). The table
// reads the settings and writes the match result, the leaving flags and the saved game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/language_texts.h"

namespace orv {

constexpr int kRosterSize = 25;
// A line of SavedGames that holds no saved game.
inline const std::string kNoSavedGame = "11";

struct SharedState {
  float MoveDelay = 0.0f;                     // seconds: 1.5, 1.0, 0.5 or 0.11
  std::array<std::uint8_t, 4> SeatPlayers{};  // [seat 1..3] computer player 1..25
  std::uint8_t HumanTeamWon = 0;              // 1: Team24 won the match
  std::uint8_t WinnerPenalty = 0;             // the winners' penalty points, 0..5
  std::uint16_t GameCount = 0;                // games started, less games left unfinished
  std::uint16_t ResumeSlot = 0;               // line of SavedGames to continue, 0: new game
  std::uint8_t QuitAfterTable = 0;            // 1: end the program when the table closes
  std::uint8_t RecordsPending = 0;            // 1: enter the finished match into the records
  Language UiLanguage = Language::Russian;    // the interface's
  bool AutoGame = false;                      // the auto-game setting is selected
  bool PictureChange = false;                 // the picture-change setting is selected
  bool FourColourDeck = false;                // the table shows blue diamonds, green clubs
  bool CardMotion = true;                     // played cards and taken tricks slide
  bool QuickPace = false;                     // the deal's result on the table, no stop
  // The table window's inside size when it was last closed (0: its original size) and
  // whether it was maximised.
  std::uint16_t TableWidth = 0;
  std::uint16_t TableHeight = 0;
  bool TableMaximised = false;

  // The options screen disables its player, name and language controls while it offers
  // a saved game; the table clears this when it has restored that game.
  bool ResumeControlsLocked = false;

  std::vector<std::string> HumanPlayers;         // registered human names
  std::vector<std::string> SavedGames{"Tavik"};  // line k >= 1: record or "11" of HumanPlayers[k-1]
  std::string HumanName;                         // the name box's text, as typed
};

}  // namespace orv
