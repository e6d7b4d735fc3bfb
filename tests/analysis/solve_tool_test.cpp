// `orvanel-tool solve`, run as a user runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/tool_run.h"

namespace orv {
namespace {

using test::RunTool;
using test::ToolRun;

// The README's example: seat 3 opened the deal, so only its plain cards may lead.
const char* const kReadmeLine =
    "leader=3 trick= hands=1,10,13,18,3,26/6,20,2,12,15,8/24,16,9,21,11,19/25,14,23,4,7,17 "
    "opening13=1 best=1 points13=37 points24=0";

TEST(SolveTool, AnswersEveryLegalCardAndRefusesAMalformedLine) {
  const ToolRun good = RunTool(std::string("solve '") + kReadmeLine + "'");
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_EQ(good.out, "16 67\n19 68\n21 66\n24 66\n");

  const ToolRun bad = RunTool("solve 'leader=2 trick=11,6 hands=15,28/10/3/21,29,40 opening13=1'");
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
}

// Reading standard input, a refused line answers `error` and the lines after it still run.
TEST(SolveTool, GoesOnAfterARefusedLine) {
  const std::string input = ::testing::TempDir() + "/solve_in.txt";
  std::ofstream(input) << kReadmeLine << "\n"
                       << "leader=2 trick=11,6 hands=15,28/10/3/21 opening13=1\n"
                       << "# the last trick\n\n"
                       << "leader=1 trick= hands=15/16/9/21 opening13=1 points13=40 points24=37\n";
  const ToolRun run = RunTool("solve - <" + input);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "16:67 19:68 21:66 24:66\nerror\n15:83\n");
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// With --stats, each answer is followed by one line on standard error, `ms X nodes N`, and
// standard output is what it is without.
const std::regex kStatsLine("ms [0-9]+\\.[0-9]{3} nodes [1-9][0-9]*\n");

TEST(SolveTool, StatsFollowEachAnswerOnStandardError) {
  const ToolRun one = RunTool(std::string("solve --stats '") + kReadmeLine + "'");
  EXPECT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out, "16 67\n19 68\n21 66\n24 66\n");
  EXPECT_TRUE(std::regex_match(one.err, kStatsLine)) << one.err;

  const std::string input = ::testing::TempDir() + "/solve_stats_in.txt";
  std::ofstream(input) << kReadmeLine << "\n"
                       << "leader=2 trick=11,6 hands=15,28/10/3/21 opening13=1\n"
                       << "leader=1 trick= hands=15/16/9/21 opening13=1 points13=40 points24=37\n";
  const ToolRun stream = RunTool("solve --stats - <" + input);
  EXPECT_EQ(stream.status, 2);
  EXPECT_EQ(stream.out, "16:67 19:68 21:66 24:66\nerror\n15:83\n");
  // Two answers, two lines of stats; the refused line has its reason instead.
  std::istringstream lines(stream.err);
  std::vector<std::string> err;
  for (std::string line; std::getline(lines, line);) err.push_back(line + "\n");
  ASSERT_EQ(err.size(), 3u) << stream.err;
  EXPECT_TRUE(std::regex_match(err[0], kStatsLine)) << err[0];
  EXPECT_EQ(err[1].rfind("orvanel-tool solve: ", 0), 0u) << err[1];
  EXPECT_TRUE(std::regex_match(err[2], kStatsLine)) << err[2];
}

// `solve --deal FILE`: a deal file's position answers as its position line does.
TEST(SolveTool, ADealFilesPositionsAnswerAsTheirPositionLines) {
  const std::string file = ::testing::TempDir() + "/solve_deal.ovd";
  std::ofstream(file) << "[Game \"Orvanel\"]\n"
                         "[FirstLeader \"1\"]\n"
                         "[Hand1 \"1,2,3,5,15,16,17,27\"]\n"
                         "[Hand2 \"9,18,19,20,22,23,24,25\"]\n"
                         "[Hand3 \"4,6,7,8,10,11,26,28\"]\n"
                         "[Hand4 \"12,13,14,21,29,30,31,32\"]\n"
                         "[Exchange \"2 4 9 21\"]\n"
                         "[Trick1 \"1: 15,18,26,29\"]\n"
                         "[Trick2 \"1: 16,19,28,30\"]\n";
  struct Case {
    const char* options;
    const char* line;  // the same position as a position line
  };
  const Case kCases[] = {
      {"",
       "leader=1 trick= hands=1,2,3,5,17,27/20,21,22,23,24,25/4,6,7,8,10,11/9,12,13,14,31,32 "
       "opening13=1 points13=35 points24=0"},
      {"--trick 2 --card 3",
       "leader=1 trick=16,19 hands=1,2,3,5,17,27/20,21,22,23,24,25/4,6,7,8,10,11,28/"
       "9,12,13,14,30,31,32 opening13=1 points13=15 points24=0"},
      {"--trick 1",
       "leader=1 trick= hands=1,2,3,5,15,16,17,27/18,19,20,21,22,23,24,25/"
       "4,6,7,8,10,11,26,28/9,12,13,14,29,30,31,32 opening13=1"},
  };
  for (const Case& c : kCases) {
    const ToolRun fromFile = RunTool(std::string("solve --deal ") + file + " " + c.options);
    const ToolRun fromLine = RunTool(std::string("solve '") + c.line + "'");
    EXPECT_EQ(fromFile.status, 0) << c.options << fromFile.err;
    EXPECT_NE(fromFile.out, "") << c.options;
    EXPECT_EQ(fromFile.out, fromLine.out) << c.options;
  }
  // Beyond the cards given, a file that is not one, a missing file.
  const std::string bad = ::testing::TempDir() + "/solve_bad.ovd";
  std::ofstream(bad) << "[Game \"Orvanel\"]\n[FirstLeader \"1\"]\nHand1 1,2\n";
  for (const std::string& arguments :
       {"--deal " + file + " --trick 4", "--deal " + bad, "--deal " + file + ".none",
        "--deal " + file + " --card 2"}) {
    const ToolRun run = RunTool("solve " + arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << arguments << run.err;
  }
  EXPECT_NE(RunTool("solve --deal " + bad).err.find("line 3:"), std::string::npos);
}

}  // namespace
}  // namespace orv
