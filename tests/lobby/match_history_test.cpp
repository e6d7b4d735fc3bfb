// The HISTORY stream: its lines written and read back, the lines it cannot read kept or
// dropped, the cap on its length, a stream far larger than any kept; and the statistics
// a player's window shows, from a small history.
#include "lobby/match_history.h"

#include <gtest/gtest.h>

#include "lobby/player_statistics.h"

namespace orv::test {
namespace {

HistoryEntry Entry(std::string name, int partner, int left, int right, bool strongPartner,
                   bool strongOpponents, int penalty24, int penalty13, int deals = 7) {
  HistoryEntry e;
  e.Ended = "2026-12-17 14:05";
  e.HumanName = std::move(name);
  e.SeatPlayers = {0, std::uint8_t(left), std::uint8_t(partner), std::uint8_t(right)};
  e.StrongPartner = strongPartner;
  e.StrongOpponents = strongOpponents;
  e.Penalty24 = penalty24;
  e.Penalty13 = penalty13;
  e.Deals = deals;
  return e;
}

TEST(MatchHistory, LinesAreWrittenAndReadBack) {
  struct Case {
    HistoryEntry entry;
    std::string line;
  };
  const Case kCases[] = {
      {Entry("Vera", 24, 13, 6, true, false, 3, 7, 9), "2026-12-17 14:05;Vera;24;13;6;S;C;3;7;9"},
      // Cyrillic in Windows-1251; a ';' in a name is part of it.
      {Entry("Вера;Б", 1, 2, 25, false, true, 6, 0, 12),
       "2026-12-17 14:05;\xC2\xE5\xF0\xE0;\xC1;1;2;25;C;S;6;0;12"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(HistoryLine(c.entry), c.line);
    EXPECT_EQ(ParseHistoryLine(c.line), c.entry) << c.line;
  }
}

TEST(MatchHistory, LinesItCannotReadAreKeptOrDroppedNeverFatal) {
  struct Case {
    std::string line;
    bool kept;  // kept as read (it is read as an entry only when well formed)
  };
  const Case kCases[] = {
      {"2026-12-17 14:05;Vera;24;13;6;S;C;3;7;9;extra", true},  // a later program's field
      {"2026-12-17 14:05;Vera;24;13;6;X;C;3;7;9", true},        // an unknown kind
      {"2026-12-17 14:05;Vera;26;13;6;S;C;3;7;9", true},        // no such player
      {"2026-12-17 14:05;;24;13;6;S;C;3;7;9", true},            // no name
      {"2026-13-17;Vera;24;13;6;S;C;3;7;9", true},              // no time
      {"2026-12-17 14:05;Vera;24;13;6;S;C;4;4;9", true},        // nobody lost
      {"2026-12-17 14:05;Vera;24;13;6;S;C;-3;7;9", true},       // a sign
      {"just words", true},
      {";;;;;;;;;", true},
      {"2026-12-17 14:05;Ve\tra;24;13;6;S;C;3;7;9", false},  // a control character
      {std::string(300, 'x'), false},                        // longer than a line can be
  };
  std::string stream;
  std::vector<std::string> kept;
  for (const Case& c : kCases) {
    EXPECT_FALSE(ParseHistoryLine(c.line)) << c.line;
    stream += c.line + "\r\n";
    if (c.kept) kept.push_back(c.line);
  }
  // Empty lines and every line break: CR LF, a lone LF, a lone CR.
  stream += "\r\n\n2026-12-17 14:05;Vera;24;13;6;S;C;3;7;9\r2026-12-17 14:06;Ivan;1;2;3;C;C;7;2;5";
  kept.push_back("2026-12-17 14:05;Vera;24;13;6;S;C;3;7;9");
  kept.push_back("2026-12-17 14:06;Ivan;1;2;3;C;C;7;2;5");
  const std::vector<std::string> lines = HistoryLinesOf(stream);
  EXPECT_EQ(lines, kept);
  std::string written;
  for (const auto& line : kept) written += line + "\r\n";
  EXPECT_EQ(HistoryStreamText(lines), written);
}

TEST(MatchHistory, OnlyTheNewestLinesAreKeptHoweverLongTheStream) {
  std::vector<std::string> lines;
  for (int k = 0; k < int(kMaxHistoryLines) + 5; ++k)
    AddHistoryLine(lines, Entry("P" + std::to_string(k), 2, 1, 3, false, false, 6, 2));
  ASSERT_EQ(lines.size(), kMaxHistoryLines);
  EXPECT_EQ(ParseHistoryLine(lines.front())->HumanName, "P5");
  EXPECT_EQ(ParseHistoryLine(lines.back())->HumanName, "P" + std::to_string(kMaxHistoryLines + 4));
  // A stream of 30 MB: its newest lines, and the last line is the newest match.
  std::string huge;
  const std::string line = HistoryLine(Entry("Old", 2, 1, 3, false, false, 6, 2)) + "\r\n";
  while (huge.size() < 30'000'000) huge += line;
  huge += std::string(1'000'000, '\n');
  huge += HistoryLine(Entry("New", 2, 1, 3, false, false, 6, 2));
  const std::vector<std::string> read = HistoryLinesOf(huge);
  ASSERT_EQ(read.size(), kMaxHistoryLines);
  EXPECT_EQ(ParseHistoryLine(read.back())->HumanName, "New");
  EXPECT_EQ(HistoryStreamText(read).size(),
            (kMaxHistoryLines - 1) * line.size() + read.back().size() + 2);
}

TEST(PlayerStatistics, TheFiguresOfAHumanAndOfAComputerPlayer) {
  std::vector<std::string> lines = {
      // Vera with partner 2 against 1 and 3: won, won, lost; with partner 5 twice: won, lost.
      HistoryLine(Entry("Vera", 2, 1, 3, false, false, 2, 6)),
      HistoryLine(Entry("Vera", 2, 1, 3, false, true, 0, 7)),
      HistoryLine(Entry("Vera", 2, 1, 3, false, true, 8, 4)),
      HistoryLine(Entry("Vera", 5, 1, 3, false, false, 1, 6)),
      HistoryLine(Entry("Vera", 5, 4, 3, false, false, 6, 3)),
      "a line of another program",
      HistoryLine(Entry("Ivan", 3, 2, 1, false, true, 9, 5)),
  };
  const PlayerStatistics vera = StatisticsOf(lines, 0, "Vera");
  EXPECT_EQ(vera.Matches, 5);
  EXPECT_EQ(vera.Won, 3);
  EXPECT_EQ(vera.Lost, 2);
  EXPECT_DOUBLE_EQ(vera.AveragePenalty, (2 + 0 + 8 + 1 + 6) / 5.0);
  // Partner 5 has two matches: too few to count.
  ASSERT_TRUE(vera.BestPartner && vera.WorstPartner);
  EXPECT_EQ(vera.BestPartner->Player, 2);
  EXPECT_EQ(vera.BestPartner->Won, 2);
  EXPECT_EQ(vera.BestPartner->Matches, 3);
  EXPECT_EQ(vera.WorstPartner->Player, 2);
  EXPECT_EQ(vera.ClassicMatches, 3);
  EXPECT_EQ(vera.ClassicWon, 2);
  EXPECT_EQ(vera.StrongMatches, 2);
  EXPECT_EQ(vera.StrongWon, 1);
  EXPECT_EQ(vera.PenaltyDifferences, (std::vector<int>{4, 7, -4, 5, -3}));

  // Player 3: an opponent in Vera's five (partner 1 four times, partner 4 once) and
  // Ivan's partner once.
  const PlayerStatistics three = StatisticsOf(lines, 3, "");
  EXPECT_EQ(three.Matches, 6);
  EXPECT_EQ(three.Won, 2 + 0);  // Vera's third and fifth matches
  ASSERT_TRUE(three.BestPartner);
  EXPECT_EQ(three.BestPartner->Player, 1);
  EXPECT_EQ(three.BestPartner->Matches, 4);
  EXPECT_EQ(three.BestPartner->Won, 1);
  // As an opponent his opponents are Vera's partners, all rule lists; as Ivan's partner
  // the strong opponents are his.
  EXPECT_EQ(three.ClassicMatches, 5);
  EXPECT_EQ(three.StrongMatches, 1);
  EXPECT_EQ(three.StrongWon, 0);
  EXPECT_EQ(three.PenaltyDifferences.back(), 5 - 9);

  EXPECT_EQ(StatisticsOf(lines, 0, "Nobody").Matches, 0);
}

TEST(PlayerStatistics, TheChartHoldsTheLastFiftyMatches) {
  std::vector<std::string> lines;
  for (int k = 0; k < 70; ++k)
    lines.push_back(
        HistoryLine(Entry("Vera", 2, 1, 3, false, false, k % 2 ? 6 : 0, k % 2 ? 0 : 6)));
  const PlayerStatistics s = StatisticsOf(lines, 0, "Vera");
  ASSERT_EQ(s.PenaltyDifferences.size(), std::size_t(kChartMatches));
  EXPECT_EQ(s.PenaltyDifferences.back(), -6);  // the 70th match, lost 6 : 0
  EXPECT_EQ(s.PenaltyDifferences.front(), 6);  // the 21st, won
}

}  // namespace
}  // namespace orv::test
