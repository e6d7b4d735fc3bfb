// What the lobby hands the table it opens (MatchSetup) and what the table hands back
// when it has closed (MatchOutcome). The table knows nothing of the lobby beyond these:
// not the registered players, not the records, not the results file.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/deal_log.h"
#include "rules/language_texts.h"

namespace orv {

constexpr int kRosterSize = 25;
// A saved-game line that holds no saved game.
inline const std::string kNoSavedGame = "11";

// The settings the table plays by.
struct TableSettings {
  float MoveDelay = 0.0f;        // seconds: 1.5, 1.0, 0.5 or 0.11
  bool AutoGame = false;         // the auto-game setting is selected
  bool PictureChange = false;    // the picture-change setting is selected
  bool FourColourDeck = false;   // blue diamonds, green clubs
  bool CardMotion = true;        // played cards and taken tricks slide
  bool QuickPace = false;        // the deal's result on the table, no stop
  bool Sound = true;             // the table's sounds (M mutes them for the match)
  bool StrongPartner = false;    // seat 2 plays strong (false: by the rule lists)
  bool StrongOpponents = false;  // seats 1 and 3 play strong
};

// The table window's inside size when it was last closed (0: its original size) and
// whether it was maximised.
struct TableWindow {
  std::uint16_t Width = 0;
  std::uint16_t Height = 0;
  bool Maximised = false;
  bool operator==(const TableWindow&) const = default;
};

struct MatchSetup {
  std::array<std::uint8_t, 4> SeatPlayers{};  // [seat 1..3] computer player 1..25
  std::array<std::string, 4> Names;           // seats 1..4; seat 4 the human's name as typed
  std::string Caption;                        // the table window's title
  TableSettings Settings;
  TableWindow Window;                      // the size to open at
  std::optional<std::string> SavedRecord;  // the saved game to continue
  LanguageTexts Texts;                     // the module's texts in the interface's language
  // Deals to play again, one after another, instead of a match: the same hands as dealt
  // and the same first leader, counted nowhere. The table closes after the last, or on
  // Esc, with an empty outcome.
  std::vector<DealLog> Replay;
};

struct MatchResult {
  bool HumanTeamWon = false;
  int WinnerPenalty = 0;  // the winners' penalty points, 0..5
  int Penalty13 = 0;      // both sides' penalty points at the end
  int Penalty24 = 0;
  int Deals = 0;  // deals played out at this table (a continued match: since it was continued)
};

// At most one of the two is set; neither when the table closed without a match played
// to its end or left with Esc.
struct MatchOutcome {
  std::optional<MatchResult> Finished;        // the match was played to its end
  std::optional<std::string> SavedRecord;     // the human left with Esc: the game to keep
  std::array<std::uint8_t, 4> SeatPlayers{};  // as played: a continued game's own
  TableWindow Window;                         // the size it was closed at
};

}  // namespace orv
