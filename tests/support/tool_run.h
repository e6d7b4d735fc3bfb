// Runs orvanel-tool through the shell, as a maintainer does, and keeps what it printed.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>
#ifndef _WIN32
#include <sys/resource.h>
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
// With peakKiB (POSIX), the run happens in a child of its own, so that the most memory
// the tool held resident at once (KiB) is its alone.
inline ToolRun RunTool(const std::string& arguments, long* peakKiB = nullptr) {
  const std::string stem =
      ::testing::TempDir() + "/orvanel_tool_" + std::to_string(::getpid()) + "_";
  const std::string out = stem + "out.txt", err = stem + "err.txt";
  const std::string command =
      std::string("'") + ORVANEL_BIN_DIR + "/orvanel-tool' " + arguments + " >" + out + " 2>" + err;
  int raw = -1;
#ifndef _WIN32
  if (peakKiB) {
    int channel[2];
    if (::pipe(channel) != 0) return {-1, "", "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(channel[0]);
      long report[2] = {std::system(command.c_str()), 0};
      rusage usage{};
      ::getrusage(RUSAGE_CHILDREN, &usage);
      report[1] = usage.ru_maxrss;
      const bool sent = ::write(channel[1], report, sizeof report) == long(sizeof report);
      ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    long report[2] = {-1, 0};
    const bool got = child > 0 && ::read(channel[0], report, sizeof report) == long(sizeof report);
    ::close(channel[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    raw = got ? int(report[0]) : -1;
    *peakKiB = report[1];
  } else {
    raw = std::system(command.c_str());
  }
#else
  if (peakKiB) *peakKiB = 0;
  raw = std::system(command.c_str());
#endif
  auto slurp = [](const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
#ifdef _WIN32
  ToolRun run{raw, slurp(out), slurp(err)};  // the program's own exit code
#else
  ToolRun run{raw != -1 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
#endif
  std::remove(out.c_str());
  std::remove(err.c_str());
  return run;
}

}  // namespace orv::test
