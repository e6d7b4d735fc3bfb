// The stream collection: its list, its file layout and what every kind of damaged file
// leaves behind.
#include "storage/qz_streams.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "storage/lh5_framing.h"

namespace orv {
namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

Bytes ToBytes(std::string_view s) {
  return Bytes(s.begin(), s.end());
}

// Joins the parts in order, so each test can spell out a whole file byte by byte.
Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Little-endian, low byte first: I32(5) is {5, 0, 0, 0}, and I32(-1) is four 0xFF bytes through
// the unsigned cast.
Bytes I32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {std::uint8_t(u), std::uint8_t(u >> 8), std::uint8_t(u >> 16), std::uint8_t(u >> 24)};
}

// An entry as the tests lay it out: a 2-byte little-endian name length, the name, a 4-byte data
// size, then the data. Entry("A", "1") is {1, 0, 'A', 1, 0, 0, 0, '1'}.
Bytes Entry(std::string_view name, std::string_view data) {
  return Cat({{std::uint8_t(name.size()), std::uint8_t(name.size() >> 8)},
              ToBytes(name),
              I32(static_cast<std::int32_t>(data.size())),
              ToBytes(data)});
}

// Every image here starts with these 8 bytes. kPlain and kPacked are the two mark bytes in front
// of the body: 0x20 0x20 for a plain image, 0x26 0x20 for a compressed one.
const Bytes kSignature = {1, 2, 3, 4, 5, 6, 7, 8};
const Bytes kPlain = {0x20, 0x20};
const Bytes kPacked = {0x26, 0x20};

class QZStreamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number and the test name give each test its own folder. The remove_all below
    // clears any leftover with the same name.
    folder = fs::temp_directory_path() /
             ("orvanel-qz-" + std::to_string(std::random_device{}()) + "-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    path = (folder / "OV11 Results.rsd").string();
  }
  void TearDown() override { fs::remove_all(folder); }

  void WriteFile(const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  Bytes FileBytes() {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  void Add(TQZStreams& qz, std::string_view name, std::string_view data) {
    MemoryStream s(data);
    qz.AddStream(name, s);
  }
  // Copies the named stream into a fresh stream. A missing name leaves it empty.
  std::string Get(const TQZStreams& qz, std::string_view name) {
    MemoryStream s;
    qz.GetStream(name, s);
    return s.ToString();
  }
  static std::vector<std::string> Names(const TQZStreams& qz) {
    std::vector<std::string> names;
    for (const auto& e : qz.Entries()) names.push_back(e.Name);
    return names;
  }

  fs::path folder;
  std::string path;
};

// A new collection saves compressed. Loading replaces what was there, so "OLD" is gone afterwards.
TEST_F(QZStreamsTest, EmptyCollectionIsTheMarksAndACompressedEmptyImage) {
  TQZStreams qz;
  qz.SaveToFile(path);
  const Bytes image = Cat({kSignature, I32(0)});
  EXPECT_EQ(FileBytes(), Cat({kPacked, CompressBytes(image)}));

  TQZStreams loaded;
  Add(loaded, "OLD", "x");
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded.Count(), 0);
}

// With the case folded, "orva" sorts as ORVA, between HUMAN and PASSWORDS. The empty stream still
// gets its name and a size of 0.
TEST_F(QZStreamsTest, EntriesAreWrittenInCaseInsensitiveNameOrder) {
  TQZStreams qz;
  qz.Compressed = false;
  for (const char* name : {"SAVED", "PASSWORDS", "orva", "HUMAN"}) Add(qz, name, name);
  Add(qz, "ZERO", "");
  qz.SaveToFile(path);
  EXPECT_EQ(FileBytes(), Cat({kPlain,
                              kSignature,
                              I32(5),
                              Entry("HUMAN", "HUMAN"),
                              Entry("orva", "orva"),
                              Entry("PASSWORDS", "PASSWORDS"),
                              Entry("SAVED", "SAVED"),
                              {4, 0, 'Z', 'E', 'R', 'O', 0, 0, 0, 0}}));
}

TEST_F(QZStreamsTest, NamesEqualButForCaseShareOneEntry) {
  TQZStreams qz;
  Add(qz, "Human", "first");
  Add(qz, "HUMAN", "second");
  // The first spelling stays in the list, while the data of the later add replaces the earlier
  // data.
  EXPECT_EQ(Names(qz), std::vector<std::string>{"Human"});
  EXPECT_EQ(Get(qz, "human"), "second");
  // Only ASCII letters fold: Windows-1251 capital and small A stay two names.
  Add(qz, "\xC0", "capital");
  Add(qz, "\xE0", "small");
  EXPECT_EQ(qz.Count(), 3);
}

TEST_F(QZStreamsTest, AddStreamCopiesTheWholeSourceAndIgnoresAnEmptyName) {
  TQZStreams qz;
  MemoryStream source(std::string_view("whole"));
  // Starting at 3 still copies all five bytes, and the source is left at its end.
  source.SetPosition(3);
  qz.AddStream("A", source);
  EXPECT_EQ(source.Position(), 5u);
  // An empty name adds nothing, so the count stays 1.
  qz.AddStream("", source);
  EXPECT_EQ(qz.Count(), 1);
  EXPECT_EQ(Get(qz, "A"), "whole");
}

TEST_F(QZStreamsTest, GetStreamAppendsAndRewinds) {
  TQZStreams qz;
  Add(qz, "ORVA", "data");
  MemoryStream target(std::string_view("pre"));
  // The data goes in at position 3, after "pre", and the target is then rewound to 0.
  target.SetPosition(3);
  qz.GetStream("orva", target);
  EXPECT_EQ(target.ToString(), "predata");
  EXPECT_EQ(target.Position(), 0u);

  MemoryStream missing;
  qz.GetStream("SAVED", missing);
  EXPECT_EQ(missing.Size(), 0u);
  EXPECT_EQ(missing.Position(), 0u);
}

TEST_F(QZStreamsTest, SaveAndLoadKeepEveryStream) {
  TQZStreams qz;
  // NUL, 0xFF and CR LF bytes must survive the round trip unchanged.
  const std::string binary("\0\xFF\r\n\x01", 5);
  Add(qz, "EMPTY", "");
  Add(qz, "BIN", binary);
  Add(qz, "\xC8\xC3\xD0\xCE\xCA", std::string(20000, 'z'));  // a Windows-1251 name
  qz.SaveToFile(path);

  TQZStreams loaded;
  loaded.LoadFromFile(path);
  EXPECT_EQ(Names(loaded), Names(qz));
  EXPECT_EQ(Get(loaded, "BIN"), binary);
  EXPECT_EQ(Get(loaded, "EMPTY"), "");
  EXPECT_EQ(Get(loaded, "\xC8\xC3\xD0\xCE\xCA"), std::string(20000, 'z'));
}

TEST_F(QZStreamsTest, ReadsPlainBodiesAndRemembersTheMark) {
  struct Case {
    const char* name;
    std::uint8_t mark;
  };
  const Case kCases[] = {{"space", 0x20}, {"any other byte", 'X'}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // The two trailing bytes after the one counted entry do not stop the load. A first mark of 'X'
    // reads as plain, the same as a space, and saving writes 0x20 back.
    WriteFile(Cat({{c.mark, 0x20}, kSignature, I32(1), Entry("ORVA", "1"), Bytes{9, 9}}));
    TQZStreams qz;
    qz.LoadFromFile(path);
    EXPECT_FALSE(qz.Compressed);
    EXPECT_EQ(Get(qz, "ORVA"), "1");
    qz.SaveToFile(path);
    EXPECT_EQ(FileBytes()[0], 0x20);
  }
}

TEST_F(QZStreamsTest, UnusualButValidImagesLoad) {
  struct Case {
    const char* name;
    Bytes image;
    std::vector<std::string> names;
  };
  // A negative count gives no entries and the entry after it is never read. Duplicates fold into
  // one entry. Unsorted entries come out sorted.
  const Case kCases[] = {
      {"negative count", Cat({kSignature, I32(-5), Entry("X", "y")}), {}},
      {"later duplicate wins", Cat({kSignature, I32(2), Entry("A", "1"), Entry("a", "2")}), {"A"}},
      {"unsorted", Cat({kSignature, I32(2), Entry("B", ""), Entry("A", "")}), {"A", "B"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    WriteFile(Cat({kPacked, CompressBytes(c.image)}));
    TQZStreams qz;
    qz.LoadFromFile(path);
    EXPECT_EQ(Names(qz), c.names);
    EXPECT_TRUE(qz.Compressed);
  }
}

TEST_F(QZStreamsTest, RepeatedNamesKeepTheFirstSpellingAndTheLastStream) {
  // Of b, A, B, c, a: "b" and "A" are the first spellings and keep their places in sorted order,
  // while "a" ends with "4" and "B" with "3", the last data for each.
  WriteFile(
      Cat({kPacked, CompressBytes(Cat({kSignature, I32(5), Entry("b", "1"), Entry("A", "2"),
                                       Entry("B", "3"), Entry("c", "x"), Entry("a", "4")}))}));
  TQZStreams qz;
  qz.LoadFromFile(path);
  EXPECT_EQ(Names(qz), (std::vector<std::string>{"A", "b", "c"}));
  EXPECT_EQ(Get(qz, "a"), "4");
  EXPECT_EQ(Get(qz, "B"), "3");
}

enum class Fails { Open, Corrupt, Read };

TEST_F(QZStreamsTest, DamagedFilesLeaveTheCollectionAsItWas) {
  Bytes incomplete = CompressBytes(Cat({kSignature, I32(0)}));
  // Index 4 + 2 skips the 4-byte length before the stream and the 16-bit block count that the
  // stream starts with.
  incomplete[4 + 2] ^= 0x10;  // the code-length code's count: its lengths no longer add up
  struct Case {
    const char* name;
    std::optional<Bytes> file;  // none: no file at all
    Fails fails;
  };
  // Bad marks, bad signatures or bad compression are corrupt. A good signature followed by a
  // count, header, name or data size that runs past the bytes present is a read error, even a size
  // as large as 0x7FFFFFFF.
  const Case kCases[] = {
      {"no file", std::nullopt, Fails::Open},
      {"empty file", Bytes{}, Fails::Corrupt},
      {"only the marks", kPlain, Fails::Corrupt},
      {"plain body under 8 bytes", Cat({kPlain, {1, 2, 3}}), Fails::Corrupt},
      {"plain body, wrong signature", Cat({kPlain, {1, 2, 3, 4, 5, 6, 7, 9}, I32(0)}),
       Fails::Corrupt},
      {"compressed body, only the marks", kPacked, Fails::Corrupt},
      {"compressed body, damaged code table", Cat({kPacked, incomplete}), Fails::Corrupt},
      {"decompressed image, wrong signature", Cat({kPacked, CompressBytes(Bytes(12, 0))}),
       Fails::Corrupt},
      {"enciphered", Cat({{0x20, 0x2A}, kSignature, I32(0)}), Fails::Corrupt},
      {"count cut short", Cat({kPlain, kSignature, {0}}), Fails::Read},
      {"entry header cut short", Cat({kPlain, kSignature, I32(2), Entry("A", "1"), {3}}),
       Fails::Read},
      {"name beyond the image", Cat({kPlain, kSignature, I32(1), {0xFF, 0xFF}, ToBytes("AB")}),
       Fails::Read},
      {"data beyond the image", Cat({kPlain, kSignature, I32(1), {1, 0, 'A'}, I32(0x7FFFFFFF)}),
       Fails::Read},
      {"negative data size", Cat({kPlain, kSignature, I32(1), {1, 0, 'A'}, I32(-1)}), Fails::Read},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    fs::remove(path);
    if (c.file) WriteFile(*c.file);
    // Each case starts from a known state, with KEEP present and Compressed off. The checks after
    // the failed load then show whether any of it changed.
    TQZStreams qz;
    Add(qz, "KEEP", "me");
    qz.Compressed = false;
    int corruptCalls = 0;
    // The collection itself is passed as sender. This must fire once for a corrupt file and never
    // for open or read failures.
    qz.OnCorrupt = [&](TQZStreams& sender) {
      EXPECT_EQ(&sender, &qz);
      ++corruptCalls;
    };
    try {
      qz.LoadFromFile(path);
      ADD_FAILURE() << "loaded";
    } catch (const EFOpenError&) {
      EXPECT_EQ(c.fails, Fails::Open);
    } catch (const ECorruptFile& e) {
      EXPECT_EQ(c.fails, Fails::Corrupt);
      EXPECT_STREQ(e.what(), "File is corrupt.");
    } catch (const EReadError& e) {
      EXPECT_EQ(c.fails, Fails::Read);
      EXPECT_STREQ(e.what(), "Stream read error");
    }
    EXPECT_EQ(corruptCalls, c.fails == Fails::Corrupt ? 1 : 0);
    EXPECT_EQ(Names(qz), std::vector<std::string>{"KEEP"});
    EXPECT_EQ(Get(qz, "KEEP"), "me");
    EXPECT_FALSE(qz.Compressed);
  }
}

TEST_F(QZStreamsTest, FailedSaveReportsAndKeepsTheOldFile) {
  TQZStreams qz;
  Add(qz, "ORVA", "old");
  qz.SaveToFile(path);
  const Bytes before = FileBytes();

  // A folder where the new file should go: the rename over it fails.
  const std::string blocked = (folder / "blocked").string();
  fs::create_directories(fs::path(blocked) / "inside");
  EXPECT_THROW(qz.SaveToFile(blocked), EWriteError);
  EXPECT_THROW(qz.SaveToFile((folder / "no such folder" / "x.rsd").string()), EFCreateError);

  // Saving again after both failures must still replace the old bytes.
  Add(qz, "ORVA", "new");
  qz.SaveToFile(path);
  EXPECT_NE(FileBytes(), before);
  // Two entries means only the store and the "blocked" folder are left, with no temporary file
  // from the failed saves.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2)
      << "a temporary file was left behind";
}

}  // namespace
}  // namespace orv
