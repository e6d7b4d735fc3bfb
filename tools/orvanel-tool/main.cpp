// orvanel-tool: the maintainers' companion of the game (the codec, the results store,
// the computer players, self-play, the resource module). Commands register themselves;
// this file only dispatches.
#include <algorithm>
#include <exception>
#include <iostream>

#include "tool_command.h"

namespace orv::tool {

std::vector<ToolCommand>& ToolCommands() {
  static std::vector<ToolCommand> commands;
  return commands;
}

namespace {

int PrintUsage(std::ostream& out) {
  auto commands = ToolCommands();
  std::sort(commands.begin(), commands.end(),
            [](const ToolCommand& a, const ToolCommand& b) { return a.Name < b.Name; });
  out << "usage: orvanel-tool COMMAND ...\n";
  for (const auto& c : commands) out << "  " << c.Usage << "\n";
  return kExitUsage;
}

}  // namespace
}  // namespace orv::tool

int main(int argc, char** argv) {
  using namespace orv::tool;
  if (argc < 2) return PrintUsage(std::cerr);
  const std::string name = argv[1];
  if (name == "help" || name == "--help" || name == "-h") {
    PrintUsage(std::cout);
    return kExitOk;
  }
  for (const auto& c : ToolCommands()) {
    if (c.Name == name) {
      std::vector<std::string> args(argv + 2, argv + argc);
      try {
        return c.Run(args);
      } catch (const std::exception& e) {
        std::cerr << "orvanel-tool " << name << ": " << e.what() << "\n";
        return kExitFailure;
      }
    }
  }
  std::cerr << "orvanel-tool: unknown command '" << name << "'\n";
  return PrintUsage(std::cerr);
}
