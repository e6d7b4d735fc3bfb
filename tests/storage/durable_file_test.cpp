// Saving through a temporary file in a folder others may write to: planted links, the
// permissions of the new file, and the tidying of what an interrupted save left.
#include "storage/durable_file.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "storage/storage_errors.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder in the temporary directory, named with a random number, holding
// the store path and a victim file containing "precious". The umask is fixed at 022 during the
// test and restored afterwards, so the expected modes do not depend on the umask the runner
// inherited.
class DurableFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        fs::temp_directory_path() / ("orvanel-durable-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    store = (folder / "OV11 Results.rsd").string();
    victim = (folder / "victim").string();
    WriteText(victim, "precious");
    oldUmask = ::umask(022);
  }
  void TearDown() override {
    ::umask(oldUmask);
    fs::remove_all(folder);
  }

  static void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Uses the overload without a name supplier, so the program picks the temporary suffixes itself.
  static void Save(const std::string& path, std::string_view text) {
    ReplaceFileDurably(path,
                       std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }
  static unsigned Mode(const std::string& path) {
    return static_cast<unsigned>(fs::status(path).permissions() & fs::perms::mask);
  }
  // The temporary name the save would use for a given suffix: the store path, kTemporaryInfix,
  // then the suffix.
  std::string Temporary(const std::string& suffix) const {
    return store + std::string(kTemporaryInfix) + suffix;
  }

  fs::path folder;
  std::string store, victim;
  mode_t oldUmask = 0;
};

// Symbolic links to the victim sit under the old fixed name and under the first two suffixes the
// supplier hands out. The save must pass over the taken names and write under CCCCCC, which is
// then renamed onto the store. The victim stays "precious", the store is a regular file again, and
// the planted links remain.
TEST_F(DurableFileTest, LinksPlantedUnderTemporaryNamesLeaveTheirTargetAlone) {
  WriteText(store, "old");
  // The fixed name of older versions, and the next names a guesser expects.
  const std::string planted[] = {store + ".saving", Temporary("AAAAAA"), Temporary("BBBBBB")};
  for (const auto& name : planted) fs::create_symlink(victim, name);
  std::deque<std::string> suffixes = {"AAAAAA", "BBBBBB", "CCCCCC"};
  const std::string_view text = "new store";
  ReplaceFileDurably(
      store, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), [&] {
        std::string next = suffixes.front();
        suffixes.pop_front();
        return next;
      });
  EXPECT_EQ(ReadText(victim), "precious");
  EXPECT_EQ(ReadText(store), "new store");
  EXPECT_FALSE(fs::is_symlink(store));
  for (const auto& name : planted) EXPECT_TRUE(fs::is_symlink(name)) << name;
  EXPECT_FALSE(fs::exists(Temporary("CCCCCC"))) << "the temporary file was renamed";

  Save(store, "random names");  // the program's own names pass the planted links by
  EXPECT_EQ(ReadText(victim), "precious");
  EXPECT_EQ(ReadText(store), "random names");
}

// The supplier returns the same taken name every time, so the save throws EFCreateError. The old
// store and the link's target stay as they were.
TEST_F(DurableFileTest, WhenEveryNameIsTakenTheSaveFailsAndTouchesNothing) {
  WriteText(store, "old");
  fs::create_symlink(victim, Temporary("AAAAAA"));
  const std::string_view text = "new";
  EXPECT_THROW(
      ReplaceFileDurably(store,
                         std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
                         [] { return std::string("AAAAAA"); }),
      EFCreateError);
  EXPECT_EQ(ReadText(victim), "precious");
  EXPECT_EQ(ReadText(store), "old");
}

// The saved file is 0600, whatever wider mode the old file had. For example, 0644 becomes 0600. A
// read-only old file keeps only its owner's read bit: 0444 becomes 0400.
TEST_F(DurableFileTest, TheNewFileIsForItsOwnerOnlyAndKeepsAStricterMode) {
  struct Case {
    const char* what;
    int oldMode;  // -1: no old file
    unsigned saved;
  };
  const Case kCases[] = {
      {"new store", -1, 0600},
      {"from an older version", 0644, 0600},
      {"shared with the group", 0640, 0600},
      {"open to all", 0666, 0600},
      {"owner only", 0600, 0600},
      {"read-only", 0400, 0400},
      {"read-only for all", 0444, 0400},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    fs::remove(store);
    if (c.oldMode >= 0) {
      WriteText(store, "old");
      ASSERT_EQ(::chmod(store.c_str(), static_cast<mode_t>(c.oldMode)), 0);
    }
    Save(store, "new");
    EXPECT_EQ(Mode(store), c.saved);
    EXPECT_EQ(ReadText(store), "new");
  }
}

// Only regular files owned by the user are removed. Their names must be the store's name, then
// ".saving-" and exactly six letters or digits, or the store's name with the bare ".saving"
// suffix. Links, folders, other stores' files and other owners' files stay.
TEST_F(DurableFileTest, OnlyOwnStaleTemporariesOfTheStoreAreRemoved) {
  enum Kind { kFile, kLink, kFolder, kForeignFile };
  struct Case {
    std::string name;
    Kind kind;
    bool removed;
  };
  const Case kCases[] = {
      {"OV11 Results.rsd.saving-abc123", kFile, true},
      {"OV11 Results.rsd.saving-Zz9Yy8", kFile, true},
      {"OV11 Results.rsd.saving-abc12", kFile, false},
      {"OV11 Results.rsd.saving-abc1234", kFile, false},
      {"OV11 Results.rsd.saving-abc_12", kFile, false},
      {"OV11 Results.rsd.saving", kFile, true},  // the fixed name of older versions
      {"OV11 Results.rsd.saving-", kFile, false},
      {"Other.rsd.saving-abc123", kFile, false},
      {"OV11 Results.rsd.saving-link01", kLink, false},
      {"OV11 Results.rsd.saving-fold01", kFolder, false},
      {"OV11 Results.rsd.saving-nobody", kForeignFile, false},
  };
  const bool root = ::geteuid() == 0;
  std::size_t expectedRemoved = 0;
  for (const auto& c : kCases) {
    const std::string path = (folder / c.name).string();
    if (c.kind == kLink) fs::create_symlink(victim, path);
    if (c.kind == kFolder) fs::create_directory(path);
    if (c.kind == kFile || c.kind == kForeignFile) WriteText(path, "stale");
    // Without root the file cannot be given to another owner, so it is deleted and later skipped;
    // the expected count never includes it.
    if (c.kind == kForeignFile && root) {
      ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    if (c.kind == kForeignFile && !root) fs::remove(path);  // only root can give a file away
    expectedRemoved += c.removed ? 1 : 0;
  }
  EXPECT_EQ(RemoveStaleTemporaries(store), expectedRemoved);
  for (const auto& c : kCases) {
    if (c.kind == kForeignFile && !root) continue;
    // symlink_status looks at the link itself, so a kept link counts as existing even though its
    // target is elsewhere.
    EXPECT_EQ(fs::exists(fs::symlink_status(folder / c.name)), !c.removed) << c.name;
  }
  EXPECT_EQ(ReadText(victim), "precious");
  // A store in a folder that does not exist removes nothing and returns 0.
  EXPECT_EQ(RemoveStaleTemporaries((folder / "no such folder" / "x.rsd").string()), 0u);
}

TEST(TemporaryNames, MatchOnlyTheSavePattern) {
  struct Case {
    std::string_view name, target;
    bool matches;
  };
  // The suffix must be exactly six letters or digits, the infix is case-sensitive, and a name
  // matches only its own target. An empty target matches nothing.
  const Case kCases[] = {
      {"a.rsd.saving-Ab3dE9", "a.rsd", true},
      {"a.rsd.saving-Ab3dE", "a.rsd", false},
      {"a.rsd.saving-Ab3dE9x", "a.rsd", false},
      {"a.rsd.saving-Ab3d.9", "a.rsd", false},
      {"b.rsd.saving-Ab3dE9", "a.rsd", false},
      {"a.rsd.savinG-Ab3dE9", "a.rsd", false},
      {".saving-Ab3dE9", "", false},
      {"a.rsd.saving", "a.rsd", true},
      {"a.rsd.savings", "a.rsd", false},
      {"b.rsd.saving", "a.rsd", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsTemporaryNameOf(c.name, c.target), c.matches) << c.name;
}

}  // namespace
}  // namespace orv
#endif
