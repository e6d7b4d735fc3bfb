// Files built to make the reader take memory in proportion to what they announce: each is
// refused (or read) as it must be, and the memory taken stays bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "storage/lh5_framing.h"
#include "storage/qz_streams.h"
#include "storage/storage_errors.h"
#include "support/hostile_stores.h"
#include "support/memory_bound.h"

namespace orv {
namespace {

using test::Bytes;
using test::LoadResult;
namespace fs = std::filesystem;

// Every hostile file is refused with next to nothing; 64 MiB leaves room for the
// sanitizers and the test runner without letting a bomb through.
constexpr std::size_t kMemoryBound = std::size_t{64} << 20;

class HostileFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder =
        fs::temp_directory_path() / ("orvanel-hostile-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Write(const Bytes& bytes) {
    const std::string path = (folder / "OV11 Results.rsd").string();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  fs::path folder;
};

int LoadOutcome(const std::string& path) {
  TQZStreams qz;
  try {
    qz.LoadFromFile(path);
    return static_cast<int>(LoadResult::Loaded);
  } catch (const ECorruptFile&) {
    return static_cast<int>(LoadResult::Corrupt);
  } catch (const EReadError&) {
    return static_cast<int>(LoadResult::ReadError);
  }
}

TEST_F(HostileFilesTest, AreRefusedWithinBoundedMemory) {
  for (const auto& c : test::HostileFiles()) {
    SCOPED_TRACE(c.name);
    const std::string path = Write(c.bytes);
    const test::BoundedRun run =
        test::RunWithinMemoryBound(kMemoryBound, [&] { return LoadOutcome(path); });
    EXPECT_TRUE(run.WithinBound) << "took more than 64 MiB";
    EXPECT_EQ(run.Result, static_cast<int>(c.expected));
    RecordProperty(c.name, std::to_string(run.PeakBytes));
  }
}

TEST_F(HostileFilesTest, AFileFarLargerThanAnyStoreIsRefusedUnread) {
  const std::string path = Write(test::Joined({test::kPlainMarks, test::kImageSignature}));
  fs::resize_file(path, kMaxFileBytes + 1);  // sparse: costs no disk
  const test::BoundedRun run =
      test::RunWithinMemoryBound(kMemoryBound, [&] { return LoadOutcome(path); });
  EXPECT_TRUE(run.WithinBound);
  EXPECT_EQ(run.Result, static_cast<int>(LoadResult::Corrupt));
}

TEST(HostileStreams, AFalseLengthReservesOnlyWhatTheInputAccountsFor) {
  // Announces 2 GiB, then the zero bits after one literal read as a block of no symbols.
  const Bytes lying = test::MatchBomb(test::kAnnounces2GiB, 0).bytes;
  const test::BoundedRun run = test::RunWithinMemoryBound(std::size_t{1} << 20, [&] {
    try {
      DecompressBytes(lying);  // no limit given: only the reservation is bounded
    } catch (const ECorruptFile&) {
      return 1;
    }
    return 0;
  });
  EXPECT_TRUE(run.WithinBound) << "reserved ahead of the data";
  EXPECT_EQ(run.Result, 1);
}

TEST(HostileStreams, ALengthAboveTheLimitIsRefusedBeforeAnythingIsExpanded) {
  struct Case {
    std::int32_t announced;
    std::size_t limit;
    bool refused;
  };
  const Case kCases[] = {
      {1000, 1000, false}, {1001, 1000, true}, {test::kAnnounces2GiB, 1000, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.announced);
    test::StreamBuilder s(c.announced);
    s.SingleSymbolBlock(c.announced, 'z', 0);
    MemoryStream source(Bytes(s.bytes)), target(std::string_view("pre"));
    target.SetPosition(3);
    if (c.refused) {
      EXPECT_THROW(DecompressStream(source, target, c.limit), ECorruptFile);
      EXPECT_EQ(target.ToString(), "pre") << "expanded before the length was checked";
    } else {
      DecompressStream(source, target, c.limit);
      EXPECT_EQ(target.ToString(), "pre" + std::string(1000, 'z'));
      EXPECT_EQ(target.Position(), target.Size());
    }
  }
}

TEST(HostileStreams, TheImageMayExpandAThousandTimesUpTo64MiB) {
  struct Case {
    std::size_t body, image;
  };
  const Case kCases[] = {{0, 0},
                         {1, 1000},
                         {67108, 67108000},
                         {67109, kMaxImageBytes},
                         {std::size_t{1} << 40, kMaxImageBytes}};
  for (const auto& c : kCases) EXPECT_EQ(MaxImageSize(c.body), c.image) << c.body;
}

TEST_F(HostileFilesTest, ACompressedBodyExpandsAtMostAThousandTimes) {
  // A valid image of mostly zeros packs far tighter than 1000 to 1; zero bytes behind the
  // stream make the body exactly as long as the case needs.
  const std::size_t imageSize = 2'000'000;
  const Bytes image = test::OneEntryImage("ZEROS", std::string(imageSize - 23, '\0'));
  ASSERT_EQ(image.size(), imageSize);
  const Bytes packed = CompressBytes(image);
  ASSERT_LE(packed.size(), imageSize / kMaxExpansion);
  struct Case {
    std::size_t body;
    LoadResult expected;
  };
  const Case kCases[] = {{imageSize / kMaxExpansion, LoadResult::Loaded},
                         {imageSize / kMaxExpansion - 1, LoadResult::Corrupt}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.body);
    Bytes body = packed;
    body.resize(c.body, 0);
    EXPECT_EQ(LoadOutcome(Write(test::Joined({test::kCompressedMarks, body}))),
              static_cast<int>(c.expected));
  }
}

// A store of many names loads in time in proportion to its size, in either order: filed
// one by one, 100,000 names in descending order took half a minute.
TEST_F(HostileFilesTest, ManyNamesLoadInEitherOrderWithoutAFreeze) {
  constexpr int kNames = 100'000;
  for (const bool descending : {false, true}) {
    SCOPED_TRACE(descending ? "descending" : "ascending");
    const std::string path = Write(test::Joined(
        {test::kCompressedMarks, CompressBytes(test::ManyNamesImage(kNames, descending))}));
    const auto started = std::chrono::steady_clock::now();
    const test::BoundedRun run = test::RunWithinMemoryBound(kMemoryBound, [&] {
      TQZStreams qz;
      qz.LoadFromFile(path);
      const auto& e = qz.Entries();
      return qz.Count() == kNames && e.front().Name == "P000001" && e.back().Name == "P100000" &&
                     std::is_sorted(e.begin(), e.end(),
                                    [](const auto& a, const auto& b) {
                                      return TQZStreams::CompareNames(a.Name, b.Name) < 0;
                                    })
                 ? 1
                 : 0;
    });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_TRUE(run.WithinBound);
    EXPECT_EQ(run.Result, 1);
    // Far above what a linear load takes even in the sanitized build: only a freeze fails.
    EXPECT_LT(seconds, 10.0);
  }
}

}  // namespace
}  // namespace orv
