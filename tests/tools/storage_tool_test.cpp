// orvanel-tool's codec and store commands, run as a user runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "support/hostile_stores.h"
#include "support/tool_run.h"

namespace {

namespace fs = std::filesystem;

// Under this directory, "in" holds the original files, and "ar002" and "jlha" hold each encoder's
// output for each of them under the original's name plus ".lh5".
const fs::path kVectors = fs::path(ORVANEL_SHARED_DATA) / "lh5";
const fs::path kTool = fs::path(ORVANEL_BIN_DIR) / "orvanel-tool";

// Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StorageToolTest : public ::testing::Test {
 protected:
  // The directory name joins a random number to the test's name, so runs of the same test at the
  // same time do not collide; remove_all first clears anything left over from an earlier run.
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("orvanel-tool-" + std::to_string(std::random_device{}()) + "-" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the tool with args (already quoted); stdout and stderr land in files of dir.
  int Run(const std::string& args) {
    // Each path is put in single quotes. The shell's '>' truncates out and err on every call, so
    // Out() and Err() always show the latest run only.
    const std::string command = "'" + kTool.string() + "' " + args + " >'" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    const int status = std::system(command.c_str());
    // Ends of the tool other than a normal exit, such as a signal, give -1, which no case expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Out() { return Slurp(dir / "out"); }
  std::string Err() { return Slurp(dir / "err"); }
  // Wraps a path in single quotes so the blank in "OV11 Results.rsd" stays inside one shell word.
  std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }

  fs::path dir;
};

// For every input, compress must reproduce the ar002 file byte for byte, and decompress must turn
// both encoders' files back into the input.
TEST_F(StorageToolTest, CodecReproducesTheReferenceAndReadsEveryEncoder) {
  for (const auto& entry : fs::directory_iterator(kVectors / "in")) {
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ASSERT_EQ(Run("compress " + Q(entry.path()) + " " + Q(dir / "c")), 0) << Err();
    EXPECT_EQ(Slurp(dir / "c"), Slurp(kVectors / "ar002" / (name + ".lh5")));
    for (const char* encoder : {"ar002", "jlha"}) {
      ASSERT_EQ(Run("decompress " + Q(kVectors / encoder / (name + ".lh5")) + " " + Q(dir / "d")),
                0)
          << Err();
      EXPECT_EQ(Slurp(dir / "d"), Slurp(entry.path())) << encoder;
    }
  }
}

TEST_F(StorageToolTest, StorePutListGet) {
  const fs::path store = dir / "OV11 Results.rsd";
  std::ofstream(dir / "orva") << "settings";
  std::ofstream(dir / "human") << "HUMAN\r\n";
  ASSERT_EQ(Run("store put " + Q(store) + " ORVA " + Q(dir / "orva")), 0) << Err();
  ASSERT_EQ(Run("store put " + Q(store) + " HUMAN " + Q(dir / "human")), 0) << Err();
  // Putting under "orva" replaces the ORVA stream instead of adding a third one: the list still
  // shows two names, ORVA's size is 7 (the bytes of "HUMAN\r\n", not the 8 of "settings"), and the
  // name keeps its first spelling.
  ASSERT_EQ(Run("store put " + Q(store) + " orva " + Q(dir / "human")), 0) << Err();
  ASSERT_EQ(Run("store list " + Q(store)), 0) << Err();
  EXPECT_EQ(Out(), "HUMAN 7\nORVA 7\n");
  // "Orva" finds the stream as well, so names match whatever their case.
  ASSERT_EQ(Run("store get " + Q(store) + " Orva"), 0) << Err();
  EXPECT_EQ(Out(), "HUMAN\r\n");
}

TEST_F(StorageToolTest, FailuresAndUsage) {
  std::ofstream(dir / "bad.rsd") << "&  not a compressed body";
  const auto bomb = orv::test::HostileFiles().front();  // 1 KB announcing 2 GiB
  std::ofstream(dir / "bomb.rsd", std::ios::binary)
      .write(reinterpret_cast<const char*>(bomb.bytes.data()),
             static_cast<std::streamsize>(bomb.bytes.size()));
  // two.rsd is a valid store whose one stream, ORVA, holds bad.rsd's text, which gives the case
  // below a store that lacks SAVED.
  ASSERT_EQ(Run("store put " + Q(dir / "two.rsd") + " ORVA " + Q(dir / "bad.rsd")), 0) << Err();
  struct Case {
    std::string args;
    int status;
    std::string message;  // expected within standard error
  };
  // Exit status 1 marks a failed operation and 2 marks wrong usage. Each message only has to
  // appear somewhere in standard error.
  const Case kCases[] = {
      {"store list " + Q(dir / "bad.rsd"), 1, "File is corrupt.\n"},
      {"store list " + Q(dir / "bomb.rsd"), 1, "File is corrupt.\n"},
      {"store put " + Q(dir / "bad.rsd") + " X " + Q(dir / "bad.rsd"), 1, "File is corrupt.\n"},
      {"store list " + Q(dir / "missing.rsd"), 1, "missing.rsd"},
      {"decompress " + Q(dir / "bad.rsd") + " " + Q(dir / "x"), 1, "Compressed file is corrupt\n"},
      {"store get " + Q(dir / "two.rsd") + " SAVED", 1, "no stream named SAVED"},
      {"store list", 2, "usage"},
      {"store drop " + Q(dir / "bad.rsd"), 2, "usage"},
      {"compress " + Q(dir / "bad.rsd"), 2, "usage"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(Run(c.args), c.status);
    EXPECT_NE(Err().find(c.message), std::string::npos) << Err();
  }
  // The failed put into bad.rsd came third among the cases, and the file must still hold its first
  // text.
  EXPECT_EQ(Slurp(dir / "bad.rsd"), "&  not a compressed body")
      << "a damaged store was overwritten";
}

// `store put` writes nothing its own reader would refuse, and reads a source only as far
// as a store could hold it: zeros that pack past the expansion cap, and sources larger than
// an image may be (sparse files: they cost no disk). A new store is not made, an old one
// is left as it was.
TEST_F(StorageToolTest, StorePutRefusesWhatTheReaderWouldRefuseWithinBoundedMemory) {
  // The store gets one small stream first, so that "before" is a real store whose bytes must
  // survive every refused put.
  const fs::path store = dir / "OV11 Results.rsd";
  std::ofstream(dir / "orva") << "settings";
  ASSERT_EQ(Run("store put " + Q(store) + " ORVA " + Q(dir / "orva")), 0) << Err();
  const std::string before = Slurp(store);
  struct Case {
    const char* name;
    std::uintmax_t bytes;
    bool sparse;
  };
  // 200 << 20 is 200 MiB and 2500 << 20 is about 2.4 GiB.
  const Case kCases[] = {
      {"2 MB of zeros", 2'000'000, false},
      {"200 MB", std::uintmax_t{200} << 20, true},
      {"2.5 GB", std::uintmax_t{2500} << 20, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const fs::path source = dir / "source";
    if (c.sparse) {
      // Writing one byte and then resizing extends the file with zeros that the tool reads like
      // any others.
      std::ofstream(source, std::ios::binary).put('x');
      fs::resize_file(source, c.bytes);
    } else {
      std::ofstream(source, std::ios::binary) << std::string(c.bytes, '\0');
    }
    // Each source is put into both a store that does not exist yet and the existing one.
    for (const fs::path& target : {dir / "new.rsd", store}) {
      long peakKiB = 0;
      const auto run = orv::test::RunTool("store put " + Q(target) + " BIG " + Q(source), &peakKiB);
      EXPECT_EQ(run.status, 1) << run.err;
      EXPECT_NE(run.err.find("than"), std::string::npos) << run.err;
      // peakKiB is given in KiB, so 100 * 1024 is a limit of 100 MiB.
      EXPECT_LT(peakKiB, 100 * 1024);
    }
    // These checks come after both targets have been tried, so neither refusal may leave a new
    // store behind or change the old one.
    EXPECT_FALSE(fs::exists(dir / "new.rsd"));
    EXPECT_EQ(Slurp(store), before) << "the store was changed";
    // The source is removed before the next case writes its own.
    fs::remove(source);
  }
}

// The module commands run in orvanel-tool-module, reached through orvanel-tool as ever.
TEST_F(StorageToolTest, ModuleCommandsAnswerThroughTheTool) {
  const fs::path module = fs::path(ORVANEL_BIN_DIR) / "Orvanel11.rcc";
  EXPECT_EQ(Run("module check " + Q(module)), 0) << Err();
  // rfind from position 0 can only match at the start, so a result of 0 means the output begins
  // with "complete:".
  EXPECT_EQ(Out().rfind("complete:", 0), 0u) << Out();
  EXPECT_EQ(Run("module text " + Q(module) + " 1001"), 0) << Err();
  EXPECT_EQ(Out(), "Tavik's Orvanel\n");
  // An unknown module command gives the usage status, 2.
  EXPECT_EQ(Run("module frobnicate"), 2);
}

}  // namespace
