// `module`, in the orvanel-tool that starts without Qt: the command runs in
// orvanel-tool-module beside this program, the one build of the tool that reads and
// draws the resource module, so the other commands never load Qt's libraries.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tool_command.h"

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace orv::tool {
namespace {

namespace fs = std::filesystem;

// The folder of the running executable.
fs::path OwnFolder() {
#ifdef _WIN32
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return fs::path(std::wstring(path, length)).parent_path();
#else
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path(".") : self.parent_path();
#endif
}

int RunModuleTool(const std::vector<std::string>& args) {
  const fs::path program = OwnFolder() / "orvanel-tool-module";
  std::vector<std::string> words{program.string(), "module"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
#ifdef _WIN32
  const intptr_t status = _spawnv(_P_WAIT, argv[0], argv.data());
  if (status != -1) return int(status);
#else
  std::fflush(stdout);
  execv(argv[0], argv.data());
#endif
  std::fprintf(stderr, "orvanel-tool module: cannot start %s\n", program.string().c_str());
  return kExitFailure;
}

const ToolCommandRegistration kModule{
    "module", "module check [FILE] | text FILE ID | sheet FILE OUT.png  (orvanel-tool-module)",
    RunModuleTool};

}  // namespace
}  // namespace orv::tool
