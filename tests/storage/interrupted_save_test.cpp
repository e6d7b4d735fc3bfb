// A save cut short by the end of the process: killed after the temporary file is
// written and before it is renamed over the store. The old store stays whole, and what
// the save left behind is tidied away by the next start. Runs on Windows as on Linux.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "storage/durable_file.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <csignal>
#endif

namespace orv {
namespace {

namespace fs = std::filesystem;

constexpr int kKilledCode = 9;
constexpr const char* kFolderVariable = "ORVANEL_INTERRUPTED_SAVE_FOLDER";

// Ends the process at once, as the task manager or `kill -9` would: nothing is flushed,
// no destructor runs.
[[noreturn]] void KillThisProcess() {
#ifdef _WIN32
  TerminateProcess(GetCurrentProcess(), kKilledCode);
#else
  std::raise(SIGKILL);
#endif
  std::abort();
}

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void SetVariable(const char* name, const std::string& value) {
#ifdef _WIN32
  _putenv_s(name, value.c_str());
#else
  setenv(name, value.c_str(), 1);
#endif
}

// The folder of the test. A death test's child may run the test again from its start (on
// Windows it always does): it finds the parent's folder in the environment.
fs::path SharedFolder() {
  if (const char* known = std::getenv(kFolderVariable); known && *known) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(known)));
  }
  const fs::path folder =
      fs::temp_directory_path() / ("orvanel-interrupted-" + std::to_string(std::random_device{}()));
  fs::create_directories(folder);
  const std::u8string name = folder.u8string();
  SetVariable(kFolderVariable, std::string(name.begin(), name.end()));
  return folder;
}

std::string Utf8(const fs::path& path) {
  const std::u8string name = path.u8string();
  return {name.begin(), name.end()};
}

TEST(InterruptedSave, TheOldStoreStaysWholeAndTheLeftoverIsRemovedLater) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const fs::path folder = SharedFolder();
  const fs::path store = folder / "OV11 Results.rsd";
  const std::string oldBytes(70000, 'o');  // more than one write of most systems
  {
    std::ofstream out(store, std::ios::binary);
    out << oldBytes;
  }
  const std::string newBytes(300000, 'n');
  const auto save = [&] {
    ReplaceFileDurably(
        Utf8(store),
        std::span(reinterpret_cast<const std::uint8_t*>(newBytes.data()), newBytes.size()),
        [] { return std::string("Kill09"); }, [](const std::string&) { KillThisProcess(); });
  };
#ifdef _WIN32
  EXPECT_EXIT(save(), ::testing::ExitedWithCode(kKilledCode), "");
#else
  EXPECT_EXIT(save(), ::testing::KilledBySignal(SIGKILL), "");
#endif

  const fs::path leftover = folder / "OV11 Results.rsd.saving-Kill09";
  EXPECT_EQ(ReadBytes(store), oldBytes);
  EXPECT_EQ(ReadBytes(leftover), newBytes) << "the process died after writing, before renaming";

  EXPECT_EQ(RemoveStaleTemporaries(Utf8(store)), 1u);
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_EQ(ReadBytes(store), oldBytes);
  SetVariable(kFolderVariable, "");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace orv
