// A player's figures from the matches of the history (match_history.h): a computer player
// by his roster number, in whichever seat he sat; a human by his name, always in seat 4.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

inline constexpr int kChartMatches = 50;
inline constexpr int kMinPartnerMatches = 3;

struct PartnerFigures {
  int Player = 0;  // roster number
  int Matches = 0;
  int Won = 0;
};

struct PlayerStatistics {
  int Matches = 0;
  int Won = 0;
  int Lost = 0;
  double AveragePenalty = 0;  // his side's penalty points a match
  // Among the roster partners he had at least kMinPartnerMatches matches with: the one
  // he won the largest share with, and the smallest (a tie: more matches, then the lower
  // roster number).
  std::optional<PartnerFigures> BestPartner, WorstPartner;
  // Against opponents that played by the rule lists, and against strong ones.
  int ClassicMatches = 0, ClassicWon = 0;
  int StrongMatches = 0, StrongWon = 0;
  // His last kChartMatches matches, oldest first: the other side's penalty points less
  // his side's (above 0 for a match won).
  std::vector<int> PenaltyDifferences;
};

// `rosterPlayer` 1..25 for a computer player; 0 for the human named `humanName`.
PlayerStatistics StatisticsOf(const std::vector<std::string>& historyLines, int rosterPlayer,
                              std::string_view humanName);

}  // namespace orv
