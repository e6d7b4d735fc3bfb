// Runs orvanel-tool through the shell, as a maintainer does, and keeps what it printed.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace orv::test {

struct ToolRun {
  int status;  // the exit status, -1 when it did not exit normally
  std::string out, err;
};

// `arguments` go to the shell as they are (quote what needs it). The output files are
// named after this process, so test programs running side by side keep theirs apart.
inline ToolRun RunTool(const std::string& arguments) {
  const std::string stem =
      ::testing::TempDir() + "/orvanel_tool_" + std::to_string(::getpid()) + "_";
  const std::string out = stem + "out.txt", err = stem + "err.txt";
  const std::string command =
      std::string("'") + ORVANEL_BIN_DIR + "/orvanel-tool' " + arguments + " >" + out + " 2>" + err;
  const int raw = std::system(command.c_str());
  auto slurp = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
#ifdef _WIN32
  ToolRun run{raw, slurp(out), slurp(err)};  // the program's own exit code
#else
  ToolRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
#endif
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

}  // namespace orv::test
