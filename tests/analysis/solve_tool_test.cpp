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

}  // namespace
}  // namespace orv
