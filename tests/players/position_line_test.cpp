/*
 * Parses position lines and give-hand lines into tables, checks what the parser builds and what it
 * refuses, and runs the choosers and the command-line tool against them. ParsePosition and
 * ParseGiveHand fill a Position whose Table is then handed to ChooseCard or CardToGive with a
 * seeded random source. A shared sample file pairs positions with the exact set of answers that 64
 * seeds must produce. The tool is run on arguments and on standard input, including a 64 MiB line,
 * with its exit status, output lines, error text and peak memory checked.
 */
#include "players/position_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "players/choosers.h"
#include "support/shared_data.h"
#include "support/tool_run.h"

namespace orv {
namespace {

// Leader 1 and two trick cards put seat 3 to play, so CardsLeft is seat 3's eight cards. Card 20
// lies in group 1 (15..20), which makes LedGroup 1. Seat 1 played 20 and holds seven cards. Seat
// 3's group-1 cards are 15 and 17, so its count is 2. Seat 4's group-0 cards are 4, 6, 7, 8, 9 and
// 14, so its count is 6.
TEST(Position, BuildsTheTableTheGameWouldHold) {
  Position p;
  std::string error;
  ASSERT_TRUE(
      ParsePosition("leader=1 trick=20,18 hands=26,3,5,13,16,23,2/1,11,19,22,30,31,32/"
                    "10,12,15,17,21,25,27,28/4,6,7,8,9,14,24,29 opening13=1 points24=0 seed=9",
                    p, error))
      << error;
  const TableState& t = p.Table;
  EXPECT_EQ(t.CurrentSeat, 3);
  EXPECT_EQ(t.CardsLeft, 8);
  EXPECT_EQ(t.LedGroup, 1);
  EXPECT_EQ(t.TrickCards[1], 20);
  EXPECT_EQ(t.TrickCards[2], 18);
  EXPECT_EQ(t.BestOutstanding, 1);
  EXPECT_EQ(t.OpeningTeam13, 1);
  // Slot 0 is unused, the seven held cards are sorted into slots 1..7, and the eighth slot freed
  // by the played card holds kSortedOut.
  const std::array<Card, 9> seat1 = {0, 2, 3, 5, 13, 16, 23, 26, kSortedOut};
  EXPECT_EQ(t.Hands[1], seat1);
  EXPECT_EQ(t.GroupCount[1][3], 2);
  EXPECT_EQ(t.GroupCount[1][1], 1);
  EXPECT_EQ(t.GroupCount[0][4], 6);
  EXPECT_TRUE(p.Seeded);
  EXPECT_EQ(p.Seed, 9u);

  // Seat 2 leads, seats 2 and 3 have played, and seat 4 plays the last card of the deal. The cards
  // still unscored are 1, 14, 3 and 16, worth 3 + 0 + 3 + 10 = 16. That leaves at most 104 points,
  // so 44 + 60 is accepted, while 50 + 60 is refused further down.
  ASSERT_TRUE(ParsePosition("leader=2 trick=14,3 hands=1///16 opening13=1 points13=44 points24=60",
                            p, error))
      << error;
  EXPECT_EQ(p.Table.CurrentSeat, 4);
  EXPECT_EQ(p.Table.CardsLeft, 1);
  EXPECT_EQ(p.Table.Hands[2][1], 14);  // a played last card stays in its slot
  EXPECT_EQ(p.Table.DealPoints24, 60);
  EXPECT_FALSE(p.Seeded);
}

// Every line must be refused with a reason containing the expected phrase. For example,
// trick=21,17 is refused because seat 2 still holds 22 of the led group. trick=1 is refused
// because seat 1, on the opening side, led a trump while holding plain cards.
TEST(Position, RefusesMalformedAndImpossiblePositions) {
  // A full legal deal of eight cards per seat, so that each line built with it is wrong only in
  // the field under test.
  const std::string kHands =
      " hands=1,5,9,15,16,21,27,28/2,6,10,17,18,22,29,30/3,7,11,19,20,23,31,32/"
      "4,8,12,13,14,24,25,26";
  struct Case {
    std::string line;
    const char* reason;
  };
  // clang-format off
  const Case kCases[] = {
      {"leader=1 trick=" + kHands + " opening13=1 colour=red", "unknown field 'colour'"},
      {"leader=1 leader=2 trick=" + kHands + " opening13=1", "given twice"},
      {"leader=1 trick=" + kHands + " opening13=1 stray", "not a name=value"},
      {"leader=5 trick=" + kHands + " opening13=1", "leader must be"},
      {"leader=1 trick=" + kHands, "missing field 'opening13'"},
      {"leader=1 trick= opening13=1", "missing field 'hands'"},
      {"", "missing field 'leader'"},
      {"leader=1 trick= hands=1,2/3,4/5,6 opening13=1", "four hands"},
      {"leader=1 trick= hands=1,5,33/2,6,10/3,7,11/4,8,12 opening13=1", "'33' is not a card"},
      {"leader=1 trick= hands=1,5,x/2,6,10/3,7,11/4,8,12 opening13=1", "'x' is not a card"},
      {"leader=1 trick= hands=1,5,,9/2,6,10,11/3,7,12,13/4,8,14,15 opening13=1",
       "'' is not a card"},
      {"leader=1 trick= hands=1,5,9/2,6,9/3,7,11/4,8,12 opening13=1", "card 9 appears twice"},
      {"leader=1 trick=9 hands=1,5/2,6,9/3,7,11/4,8,12 opening13=1", "card 9 appears twice"},
      {"leader=1 trick= hands=1,5,9/2,6,10/3,7,11/4,8 opening13=1",
       "seat 4 holds 2 cards, 3 expected"},
      {"leader=3 trick=11 hands=1,5,9/2,6,10/3,7/4,8 opening13=1",
       "seat 3 holds 2 cards, 1 expected"},
      {"leader=1 trick=1,2,3,4 hands=5/6/7/8 opening13=1", "at most three cards"},
      {"leader=1 trick= hands=/// opening13=1", "must hold 1..8 cards"},
      {"leader=1 trick= hands=1,2,3,5,6,7,9,10/15,16,17,18,19,20,21,22/23,24,25,26,27,28,29,30/"
       "4,8,11,12,13,14,31,32 opening13=1",
       "seat 1 holds eight trumps"},
      {"leader=1 trick=21 hands=1,5,9,15,16,27,28/2,6,10,17,18,22,29,30/3,7,11,19,20,23,31,32/"
       "4,8,12,13,14,24,25,26 opening13=0 best=2",
       "best must be the strongest card in play, 1"},
      {"leader=1 trick=21,17 hands=1,5,9,15,16,27,28/2,6,10,18,22,29,30/3,7,11,19,20,23,31,32/"
       "4,8,12,13,14,24,25,26 opening13=1",
       "seat 2 may not have played 17"},
      {"leader=1 trick=1 hands=5,9,15,16,21,27,28/2,6,10,17,18,22,29,30/3,7,11,19,20,23,31,32/"
       "4,8,12,13,14,24,25,26 opening13=1",
       "seat 1 may not have played 1"},
      {"leader=2 trick=14,3 hands=1///16 opening13=1 points13=50 points24=60",
       "more than the 104 points"},
      {"leader=2 trick=14,3 hands=1///16 opening13=1 points13=121", "points13 must be"},
      // What the reason quotes of the line is short and shows control bytes as escapes.
      {"leader=1 \x1b]0;owned\x07=1", "unknown field '\\x1b]0;owned\\x07'"},
      {"leader=1 trick= hands=1,5,9\x1b[2J/2,6,10/3,7,11/4,8,12 opening13=1",
       "'9\\x1b[2J' is not a card"},
      {"leader=1 " + std::string(1 << 20, 'w'), "'wwwwwwwwwwwwwwwwwwwwwwww'... is not a name"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    Position p;
    std::string error;
    EXPECT_FALSE(ParsePosition(c.line, p, error)) << c.line.substr(0, 80);
    EXPECT_NE(error.find(c.reason), std::string::npos)
        << c.line.substr(0, 80) << "\n  gave: " << error;
    // The reason is kept under 100 bytes even when the line is a mebibyte long, and it never
    // carries a raw byte below 0x20.
    EXPECT_LT(error.size(), 100u);
    EXPECT_TRUE(
        std::none_of(error.begin(), error.end(), [](char ch) { return ch >= 0 && ch < 0x20; }));
  }
}

// A give line takes only hand= and seed=. It needs eight distinct cards that are not all in group
// 0, and any other field is unknown.
TEST(Position, GiveHand) {
  struct Case {
    const char* line;
    bool ok;
    const char* reason;
  };
  // clang-format off
  const Case kCases[] = {
      {"hand=1,6,12,22,29,26,11,4 seed=3", true, ""},
      {"hand=1,6,12,22,29,26,11", false, "eight cards"},
      {"hand=1,6,12,22,29,26,11,11", false, "appears twice"},
      {"hand=1,2,3,5,6,7,8,9", false, "eight trumps"},
      {"hand=1,6,12,22,29,26,11,4 leader=1", false, "unknown field 'leader'"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    Position p;
    std::string error;
    EXPECT_EQ(ParseGiveHand(c.line, p, error), c.ok) << c.line;
    // For the accepted lines the expected reason is empty, and find of an empty string always
    // succeeds, so only the ok column is really checked there.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.line << "\n  gave: " << error;
  }
}

// One line of the sample file. give is set when the line starts with "give ", position holds the
// line text before " => " with that prefix removed, and answers holds the allowed cards.
struct Sample {
  bool give;
  std::string position;
  std::set<int> answers;
};

// If the shared file cannot be opened, the loop reads nothing and the test's size check fails
// instead of passing vacuously.
std::vector<Sample> ReadSamples() {
  std::ifstream in(test::SharedData("choose-sample.txt"));
  std::vector<Sample> samples;
  std::string line;
  while (std::getline(in, line)) {
    const auto arrow = line.find(" => ");
    // Blank lines, lines starting with '#' and lines without " => " are skipped.
    if (line.empty() || line[0] == '#' || arrow == std::string::npos) continue;
    Sample s;
    s.position = line.substr(0, arrow);
    s.give = s.position.rfind("give ", 0) == 0;
    if (s.give) s.position.erase(0, 5);
    std::string answers = line.substr(arrow + 4);
    // Braces and commas become spaces so the stream reads plain integers. For example, "{3,29}"
    // gives the set {3, 29}.
    for (char& ch : answers)
      if (ch == '{' || ch == '}' || ch == ',') ch = ' ';
    std::istringstream words(answers);
    for (int card; words >> card;) s.answers.insert(card);
    samples.push_back(s);
  }
  return samples;
}

// Each sample position over many seeds: every answer is one the rules allow, and where
// a draw decides, every allowed answer turns up.
TEST(Position, SamplePositionsGiveTheRulesAnswers) {
  const auto samples = ReadSamples();
  ASSERT_GT(samples.size(), 100u);
  for (const auto& s : samples) {
    std::set<int> seen;
    // Seeds 0..63 give each position many draws, so that every answer a random choice can reach is
    // likely to appear.
    for (unsigned long long seed = 0; seed < 64; ++seed) {
      Position p;
      std::string error;
      ASSERT_TRUE(s.give ? ParseGiveHand(s.position, p, error)
                         : ParsePosition(s.position, p, error))
          << s.position << ": " << error;
      const auto random = MakeSeededRandom(seed);
      // A give line asks for seat 1's card to give; the other lines ask for the card the current
      // seat plays.
      seen.insert(s.give ? CardToGive(p.Table, 1, true, *random) : ChooseCard(p.Table, *random));
    }
    // The sets must be equal: no answer outside the file's set, and none of its answers missing.
    EXPECT_EQ(seen, s.answers) << s.position;
  }
}

using test::RunTool;
using test::ToolRun;

// Exit status 0 with one answer per line on success. A malformed line, here holding card 40, gives
// status 2, nothing on standard output and exactly one line on standard error.
TEST(ChooseTool, AnswersAPositionAndRefusesAMalformedOne) {
  const ToolRun good = RunTool(
      "choose 'leader=2 trick=11,6 hands=15,28/10/3/21,29 opening13=1 best=3 points13=19 "
      "points24=46'");
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.out, "29\n");

  const ToolRun bad = RunTool("choose 'leader=2 trick=11,6 hands=15,28/10/3/21,29,40 opening13=1'");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;

  const ToolRun give = RunTool("give 'hand=14,15,9,16,13,3,4,20'");
  EXPECT_EQ(give.status, 0) << give.err;
  EXPECT_EQ(give.out, "16\n");
}

// Reading standard input, a refused line answers `error` and the lines after it still run.
TEST(ChooseTool, GoesOnAfterARefusedLine) {
  const std::string input = ::testing::TempDir() + "/choose_in.txt";
  std::ofstream(input) << "leader=2 trick=11,6 hands=15,28/10/3/21,29 opening13=1\n"
                       << "# a comment\n\n"
                       << "leader=2 trick=11,6 hands=15,28/10/3/21 opening13=1\n"
                       << "leader=4 trick=17,19,5 hands=//3/ opening13=1\n";
  // "-" makes the tool read standard input. The comment and the blank line produce no output. The
  // third line is refused, since seat 1 holds two cards but seat 4 to play holds one. The last
  // line still runs, and the one refusal makes the status 2.
  const ToolRun run = RunTool("choose - <" + input);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "29\nerror\n3\n");
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// Hostile lines on standard input: one far longer than any position and one that tries
// to reach the terminal. Each is answered `error` and the next line still is; the reasons
// stay short and hold no control byte, and the tool never holds the long line.
TEST(ChooseTool, RefusesHostileLinesWithinBoundedMemory) {
  const std::string input = ::testing::TempDir() + "/choose_hostile.txt";
  {
    std::ofstream in(input, std::ios::binary);
    // Written in pieces: the measured run is forked from this process, whose memory
    // must stay small for the figure to be the tool's.
    const std::string piece(64 * 1024, 'w');
    in << "leader=1 ";
    // 1024 pieces of 64 KiB make a single 64 MiB line, written piecewise so this process never
    // builds it in memory.
    for (int i = 0; i < 1024; ++i) in << piece;  // 64 MiB
    in << "\n";
    in << "leader=1 \x1b[2J\x1b]0;owned\x07=1\n";
    in << "leader=4 trick=17,19,5 hands=//3/ opening13=1";  // the last line has no end
  }
  // Both commands must answer the unterminated last line even though no newline follows it; solve
  // prints its answer as "3:9" rather than "3".
  for (const char* command : {"choose", "solve"}) {
    SCOPED_TRACE(command);
    long peakKiB = 0;
    const ToolRun run = RunTool(std::string(command) + " - <" + input, &peakKiB);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, std::string("error\nerror\n") + (command[0] == 'c' ? "3\n" : "3:9\n"));
    // Two reasons together stay under 300 bytes, and newlines are the only control bytes allowed.
    EXPECT_LT(run.err.size(), 300u) << run.err.substr(0, 300);
    EXPECT_TRUE(std::none_of(run.err.begin(), run.err.end(),
                             [](char ch) { return ch >= 0 && ch < 0x20 && ch != '\n'; }));
#ifndef _WIN32
    // The peak is reported in KiB, so the limit is 100 MiB; it is checked only where RunTool
    // measures it.
    EXPECT_LT(peakKiB, 100 * 1024) << "held the long line";
#endif
  }
  // The 64 MiB input is deleted once both commands have run.
  std::remove(input.c_str());
}

}  // namespace
}  // namespace orv
