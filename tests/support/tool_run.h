// Runs orvanel-tool through the shell, as a maintainer does, and keeps what it printed.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace orv::test {

struct ToolRun {
  int status;  // the exit status, -1 when it did not exit normally
  std::string out, err;
};

// `arguments` go to the shell as they are (quote what needs it).
inline ToolRun RunTool(const std::string& arguments) {
  const std::string dir = ::testing::TempDir();
  const std::string out = dir + "/orvanel_tool_out.txt", err = dir + "/orvanel_tool_err.txt";
  const std::string command =
      std::string("'") + ORVANEL_BIN_DIR + "/orvanel-tool' " + arguments + " >" + out + " 2>" + err;
  const int raw = std::system(command.c_str());
  auto slurp = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

}  // namespace orv::test
