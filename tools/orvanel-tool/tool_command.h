// The command table of orvanel-tool. Each group of commands lives in its own source
// file and registers itself with a static ToolCommandRegistration, so main() knows
// every command without a central list.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orv::tool {

// Exit statuses shared by every command.
constexpr int kExitOk = 0;
constexpr int kExitFailure =
    1;  // the command ran and found a fault (a damaged file, a broken invariant)
constexpr int kExitUsage = 2;  // the command line or an input line is malformed

// args holds the words after the command's name.
using ToolCommandFn = std::function<int(const std::vector<std::string>& args)>;

struct ToolCommand {
  std::string Name;
  std::string Usage;  // one line, shown by `orvanel-tool help`
  ToolCommandFn Run;
};

std::vector<ToolCommand>& ToolCommands();

struct ToolCommandRegistration {
  ToolCommandRegistration(std::string name, std::string usage, ToolCommandFn run) {
    ToolCommands().push_back({std::move(name), std::move(usage), std::move(run)});
  }
};

}  // namespace orv::tool
