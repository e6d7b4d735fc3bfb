#include "lobby/player_statistics.h"

#include <map>

#include "lobby/match_history.h"

namespace orv {

// Goes once through the history lines and skips the ones that cannot be read. For each match it
// finds the player's seat and adds the result to his totals, to his partner's tally and to a
// rolling list of the last kChartMatches penalty differences. The best and worst partners are
// picked after the loop.
PlayerStatistics StatisticsOf(const std::vector<std::string>& historyLines, int rosterPlayer,
                              std::string_view humanName) {
  PlayerStatistics s;
  std::map<int, PartnerFigures> partners;
  long long penalties = 0;
  for (const std::string& line : historyLines) {
    const std::optional<HistoryEntry> e = ParseHistoryLine(line);
    if (!e) continue;
    // His seat in this match, 0 when he did not play.
    int seat = 0;
    if (rosterPlayer == 0) {
      if (e->HumanName == humanName) seat = 4;
    } else {
      for (int k = 1; k <= 3 && seat == 0; ++k)
        if (e->SeatPlayers[std::size_t(k)] == rosterPlayer) seat = k;
    }
    if (seat == 0) continue;
    // Seats 2 and 4 form the human's side, whose penalties are in Penalty24; seats 1 and 3 take
    // Penalty13.
    const bool side24 = seat == 2 || seat == 4;
    const int own = side24 ? e->Penalty24 : e->Penalty13;
    const int other = side24 ? e->Penalty13 : e->Penalty24;
    const bool won = own < other;
    // The other side's computer players: the opponents for seats 2 and 4, the partner
    // for seats 1 and 3.
    const bool strongOthers = side24 ? e->StrongOpponents : e->StrongPartner;
    ++s.Matches;
    (won ? s.Won : s.Lost) += 1;
    penalties += own;
    (strongOthers ? s.StrongMatches : s.ClassicMatches) += 1;
    if (won) (strongOthers ? s.StrongWon : s.ClassicWon) += 1;
    const int partner = seat == 4   ? e->SeatPlayers[2]
                        : seat == 1 ? e->SeatPlayers[3]
                        : seat == 3 ? e->SeatPlayers[1]
                                    : 0;  // seat 2's partner is the human
    if (partner != 0) {
      PartnerFigures& p = partners[partner];
      p.Player = partner;
      ++p.Matches;
      if (won) ++p.Won;
    }
    s.PenaltyDifferences.push_back(other - own);
    // Past kChartMatches the oldest difference is dropped from the front, so the list stays oldest
    // first.
    if (s.PenaltyDifferences.size() > std::size_t(kChartMatches))
      s.PenaltyDifferences.erase(s.PenaltyDifferences.begin());
  }
  if (s.Matches > 0) s.AveragePenalty = double(penalties) / s.Matches;
  // a before b in the order from best to worst.
  auto better = [](const PartnerFigures& a, const PartnerFigures& b) {
    // Win shares are compared by cross-multiplying instead of dividing: 2 won of 3 against 3 won
    // of 5 gives 10 against 9, so the first is better.
    const long long left = 1LL * a.Won * b.Matches, right = 1LL * b.Won * a.Matches;
    if (left != right) return left > right;
    if (a.Matches != b.Matches) return a.Matches > b.Matches;
    return a.Player < b.Player;
  };
  // The map yields partners in roster order. The best is the one that no other beats, and the
  // worst is the one that beats no other.
  for (const auto& [number, p] : partners) {
    if (p.Matches < kMinPartnerMatches) continue;
    if (!s.BestPartner || better(p, *s.BestPartner)) s.BestPartner = p;
    if (!s.WorstPartner || better(*s.WorstPartner, p)) s.WorstPartner = p;
  }
  return s;
}

}  // namespace orv
