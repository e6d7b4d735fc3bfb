// orvanel-tool selfplay with strong seats, through the shell: the lines it prints and
// the arguments it refuses.
#include <gtest/gtest.h>

#include <regex>

#include "support/tool_run.h"

namespace orv::test {
namespace {

// Runs the tool with seats 1 and 3 strong for two duplicate deals, and expects a zero exit status
// and the summary lines.
TEST(SelfplayTool, StrongDuplicateDealsPrintDealsPointsAndMatches) {
  const ToolRun run = RunTool("selfplay --strong 13 --deals 2 --duplicate --seed 3 --budget 10");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(std::regex_search(run.out, std::regex("(^|\n)deals 2\n"))) << run.out;
  // The points13 line holds one-decimal numbers, a mean and a bracketed range whose first value
  // may be negative, such as "points13 12.5 [-3.0, 28.0]".
  EXPECT_TRUE(std::regex_search(
      run.out, std::regex("\npoints13 [0-9]+\\.[0-9] \\[-?[0-9]+\\.[0-9], [0-9]+\\.[0-9]\\]\n")))
      << run.out;
  EXPECT_TRUE(std::regex_search(run.out, std::regex("\nmatches 0 won13 0\n"))) << run.out;
}

TEST(SelfplayTool, RefusesUnknownStrongSeats) {
  struct Case {
    const char* arguments;
  };
  // The three cases are an unknown seat number, a missing seat value, and a deal count that is not
  // a number.
  const Case kCases[] = {{"selfplay --strong 5"}, {"selfplay --strong"}, {"selfplay --deals x"}};
  for (const auto& c : kCases) {
    const ToolRun run = RunTool(c.arguments);
    // A refused argument gives status 2 and an error naming the command.
    EXPECT_EQ(run.status, 2) << c.arguments;
    EXPECT_NE(run.err.find("selfplay"), std::string::npos) << c.arguments;
  }
}

}  // namespace
}  // namespace orv::test
