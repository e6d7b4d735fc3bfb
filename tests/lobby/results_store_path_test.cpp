// The results store under a name and in a folder with Cyrillic letters and blanks: the
// program passes file names as UTF-8, which Windows must see as the same wide name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "lobby/results_store.h"
#include "support/lobby_fakes.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path& path) {
  const std::u8string name = path.u8string();
  return {name.begin(), name.end()};
}

TEST(ResultsStorePath, CyrillicNamesWithBlanksSaveLoadAndTidy) {
  test::TempFolder temp;
  const fs::path folder = temp.Path() / fs::path(u8"Мои игры/Орвань Ёж");
  fs::create_directories(folder);
  const fs::path file = folder / fs::path(u8"Итоги игры.rsd");
  const fs::path leftover = folder / fs::path(u8"Итоги игры.rsd.saving-Ab12Cd");

  test::Lobby saved;
  saved.state.GameCount = 12;
  saved.state.HumanName = "Ёлкина";
  saved.records.SetRows({{"1", "Ёлкина", "4", "57"}});
  ResultsStore store(Utf8(file));
  ASSERT_TRUE(store.SaveResults(saved.Contents()).Saved);
  saved.state.GameCount = 13;
  ASSERT_TRUE(store.SaveResults(saved.Contents()).Saved) << "replacing the store";
  std::ofstream(leftover, std::ios::binary) << "cut short";

  test::Lobby loaded;
  ASSERT_EQ(ResultsStore(Utf8(file)).LoadResults(loaded.Contents(), ""), LoadOutcome::Loaded);
  EXPECT_EQ(loaded.state.GameCount, 13);
  EXPECT_EQ(loaded.state.HumanName, "Ёлкина");
  EXPECT_EQ(loaded.records.Rows(), saved.records.Rows());
  EXPECT_FALSE(fs::exists(leftover)) << "an interrupted save's file is removed on loading";
  // Nothing but the store is left in the folder, under exactly its name.
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<fs::path>{fs::path(u8"Итоги игры.rsd")});
}

}  // namespace
}  // namespace orv
