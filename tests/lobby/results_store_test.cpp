/*
 * Drives the results store through whole save and load cycles in a temporary folder and checks the
 * store file stream by stream. Lobby fakes supply the state. SaveResults writes it as named
 * streams in a TQZStreams container, and LoadResults reads it back and reports Loaded, NoFile or
 * Unreadable. Helpers read raw bytes, list a file's streams or build a store by hand, so tests can
 * plant compressed, uncompressed, damaged or oversized files before loading. Several tests keep
 * one ResultsStore across a load and a later save, because what that save does depends on what the
 * load found.
 */
#include "lobby/results_store.h"

#include <gtest/gtest.h>

#if defined(__unix__)
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <fstream>
#include <iterator>
#include <random>

#include "lobby/cp1251.h"
#include "lobby/game_settings.h"
#include "lobby/password_entry.h"
#include "storage/qz_streams.h"
#include "support/hostile_stores.h"
#include "support/lobby_fakes.h"
#include "support/memory_bound.h"

namespace orv {
namespace {

using test::Lobby;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file with exactly these bytes, in binary mode so no line ends are translated.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The streams of a store file, by name, as stored.
std::vector<std::pair<std::string, std::string>> FileStreams(const std::string& path) {
  TQZStreams qzs;
  qzs.LoadFromFile(path);
  std::vector<std::pair<std::string, std::string>> streams;
  for (const auto& e : qzs.Entries()) streams.emplace_back(e.Name, e.Stream.ToString());
  return streams;
}

// Example state shared by several tests: three record rows (the last one blank), two human players
// (the second with an empty password entry), and three saved-game lines, one more than there are
// players. One saved-game line is 101 characters, a length the overlong test shows is kept whole.
void FillExample(Lobby& l) {
  l.shared.GameCount = 7;
  l.shared.AutoGame = false;
  l.shared.UiLanguage = Language::English;
  l.shared.MoveDelay = 0.11f;
  l.shared.HumanName = "Пётр";
  l.records.SetRows({{"1", "Пётр", "3", "99"}, {"2", "Ника", "2", "-14"}, {"3", "", "", ""}});
  l.players.SetLists({"Пётр", "Guest"}, {MakePasswordEntry("старый"), ""},
                     {"Tavik", std::string(101, '1'), "11"});
}

// Writes a store of the given streams (Windows-1251 bytes), compressed or not.
void WriteStore(const std::string& path, const StoreStreams& s, bool compressed = true) {
  TQZStreams qzs;
  qzs.Compressed = compressed;
  // Pairs each stream name with a pointer into the StoreStreams. A stream left as nullopt is
  // skipped, so a store can be built without OPTIONS or without any other stream.
  const std::pair<const char*, const std::optional<std::string>*> kStreams[] = {
      {"ORVA", &s.Orva},
      {"HUMAN", &s.Human},
      {"SAVED", &s.Saved},
      {"PASSWORDS", &s.Passwords},
      {"OPTIONS", &s.Options}};
  for (const auto& [name, bytes] : kStreams) {
    if (!*bytes) continue;
    MemoryStream stream(**bytes);
    qzs.AddStream(name, stream);
  }
  qzs.SaveToFile(path);
}

// Returns the bytes of the named stream, or an empty string when the file has no such stream, so
// an absent stream and an empty one read the same.
std::string StreamOf(const std::string& path, const std::string& name) {
  for (const auto& [streamName, bytes] : FileStreams(path)) {
    if (streamName == name) return bytes;
  }
  return {};
}

// Each test gets a fresh temporary folder, and path names the results file inside it, which does
// not exist until a test writes it.
class ResultsStoreTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  std::string path = folder.File(kResultsFileName);
};

TEST_F(ResultsStoreTest, EveryListAndSettingRoundTrips) {
  Lobby saved;
  FillExample(saved);
  ResultsStore store(path);
  ASSERT_TRUE(store.SaveResults(saved.Contents()).Saved);

  Lobby loaded;
  EXPECT_EQ(ResultsStore(path).LoadResults(loaded.Contents(), "rus"), LoadOutcome::Loaded);
  EXPECT_EQ(loaded.shared.GameCount, 7);
  // The settings line is compared whole; it is the same line that the ORVA stream carries in the
  // next test.
  EXPECT_EQ(SettingsLine(loaded.shared), "010110");
  EXPECT_EQ(loaded.shared.HumanName, "Пётр");
  EXPECT_EQ(loaded.records.Rows(), saved.records.Rows());
  EXPECT_EQ(loaded.shared.HumanPlayers, saved.shared.HumanPlayers);
  EXPECT_EQ(loaded.shared.SavedGames, saved.shared.SavedGames);
  // Comparing the entries themselves shows the saved hash was read back as it was, and the next
  // check shows it still matches the original password.
  EXPECT_EQ(loaded.players.Special(), saved.players.Special()) << "the hash was stored";
  EXPECT_TRUE(PasswordMatches(loaded.players.Special()[0], "старый"));
}

TEST_F(ResultsStoreTest, StreamsAreWindows1251WithCrLf) {
  Lobby l;
  FillExample(l);
  // With QuitAfterTable set, the name line of ORVA is written empty, as the expected bytes below
  // show.
  l.shared.QuitAfterTable = 1;
  ASSERT_TRUE(ResultsStore(path).SaveResults(l.Contents()).Saved);
  const auto streams = FileStreams(path);
  // There are four streams and no OPTIONS, because every option is at its default; they are
  // expected in the order HUMAN, ORVA, PASSWORDS, SAVED.
  ASSERT_EQ(streams.size(), 4u);
  EXPECT_EQ(streams[0].first, "HUMAN");
  EXPECT_EQ(streams[1].first, "ORVA");
  EXPECT_EQ(streams[2].first, "PASSWORDS");
  EXPECT_EQ(streams[3].first, "SAVED");
  // HUMAN holds one CRLF-ended line per human player, in Windows-1251.
  EXPECT_EQ(streams[0].second, "\xCF\xB8\xF2\xF0\r\nGuest\r\n");
  // ORVA holds the game count 7, the row count 4 (three rows plus one), the settings line and the
  // name line. The rows follow column by column: the three first cells, the three names, the three
  // counts and the three scores, with blank cells as empty lines.
  EXPECT_EQ(
      streams[1].second,
      "7\r\n4\r\n010110\r\n\r\n"  // the name line is empty when the program ends
      "1\r\n2\r\n3\r\n\xCF\xB8\xF2\xF0\r\n\xCD\xE8\xEA\xE0\r\n\r\n3\r\n2\r\n\r\n99\r\n-14\r\n\r\n");
  EXPECT_EQ(streams[2].second.find("\xF1\xF2\xE0\xF0"), std::string::npos)
      << "no password in the clear";
  // SAVED keeps one more line than there are players, each exactly as it was set.
  EXPECT_EQ(streams[3].second, "Tavik\r\n" + std::string(101, '1') + "\r\n11\r\n");
}

TEST_F(ResultsStoreTest, ManyRowsAndPlayersComeBackComplete) {
  Lobby saved;
  std::vector<RecordsRow> rows;
  // Builds 70 rows with scores -1 to -70. RowCount reports 71, one more than the rows, just as the
  // row-count line of ORVA does.
  for (int r = 1; r <= 70; ++r)
    rows.push_back({std::to_string(r), "P" + std::to_string(r), "1", std::to_string(-r)});
  saved.records.SetRows(rows);
  std::vector<std::string> names, entries, games = {"Tavik"};
  for (int i = 0; i < 300; ++i) {
    names.push_back("H" + std::to_string(i));
    entries.emplace_back();
    // The last player's saved-game line is 101 characters, the longest the overlong test shows
    // kept whole.
    games.push_back(i == 299 ? std::string(101, '2') : "11");
  }
  saved.players.SetLists(names, entries, games);
  ASSERT_TRUE(ResultsStore(path).SaveResults(saved.Contents()).Saved);

  Lobby loaded;
  // An empty profile name is passed; with a file present, the file decides.
  ASSERT_EQ(ResultsStore(path).LoadResults(loaded.Contents(), ""), LoadOutcome::Loaded);
  EXPECT_EQ(loaded.records.RowCount(), 71u);
  EXPECT_EQ(loaded.records.Rows(), rows);
  EXPECT_EQ(loaded.shared.HumanPlayers, names);
  EXPECT_EQ(loaded.shared.SavedGames, games);
  EXPECT_EQ(loaded.players.Special().size(), 300u);
}

TEST_F(ResultsStoreTest, WithoutAFileTheLanguageComesFromTheProfile) {
  struct Case {
    std::string profile;
    Language language;
  };
  // Only "rus" picks Russian; any other profile, the empty one included, gives English.
  const Case kCases[] = {
      {"rus", Language::Russian}, {"enu", Language::English}, {"", Language::English}};
  for (const auto& c : kCases) {
    Lobby l;
    // MoveDelay starts at 0 so the check below can see that a NoFile load resets it to its 1.0
    // default.
    l.shared.MoveDelay = 0.0f;
    EXPECT_EQ(ResultsStore(path).LoadResults(l.Contents(), c.profile), LoadOutcome::NoFile);
    EXPECT_EQ(l.shared.UiLanguage, c.language) << c.profile;
    EXPECT_EQ(l.shared.MoveDelay, 1.0f);
    // Five rows means four player rows plus one, the same default that applying empty streams
    // gives.
    EXPECT_EQ(l.records.RowCount(), 5u);
    EXPECT_EQ(l.shared.SavedGames, std::vector<std::string>{"Tavik"});
  }
}

TEST_F(ResultsStoreTest, DamagedStoreIsMovedAsideBeforeTheFirstSave) {
  // The bytes begin with the same byte a compressed store begins with, so the file looks like a
  // store at first but cannot be read.
  const std::string kDamaged = "&\x20not a store at all";
  WriteFile(path, kDamaged);
  // The second constructor argument is a clock that always returns the same time.
  ResultsStore store(path, [] { return std::time_t{1'800'000'000}; });
  Lobby l;
  l.shared.UiLanguage = Language::Russian;
  EXPECT_EQ(store.LoadResults(l.Contents(), "enu"), LoadOutcome::Unreadable);
  // Unreadable leaves the lobby as it was, so the Russian set before the load survives even though
  // the profile asks for English.
  EXPECT_EQ(l.shared.UiLanguage, Language::Russian) << "a damaged store leaves the initial state";
  EXPECT_EQ(ReadFile(path), kDamaged) << "loading touches nothing";

  const SaveReport report = store.SaveResults(l.Contents());
  EXPECT_TRUE(report.Saved);
  ASSERT_FALSE(report.MovedAsideTo.empty());
  // rfind from position 0 checks for a prefix only: the moved-aside copy is named after the store
  // path plus a dot and a suffix.
  EXPECT_EQ(report.MovedAsideTo.rfind(path + ".", 0), 0u) << report.MovedAsideTo;
  EXPECT_EQ(ReadFile(report.MovedAsideTo), kDamaged);
  EXPECT_EQ(FileStreams(path).size(), 4u);
  // The second save finds a store it wrote itself and moves nothing aside.
  EXPECT_TRUE(store.SaveResults(l.Contents()).MovedAsideTo.empty()) << "only once";
}

#if defined(__unix__)
TEST_F(ResultsStoreTest, FailedSaveLeavesTheOldStore) {
  Lobby l;
  FillExample(l);
  ASSERT_TRUE(ResultsStore(path).SaveResults(l.Contents()).Saved);
  const std::string before = ReadFile(path);
  // Owner and others keep read and execute but lose write, so no file can be created or replaced
  // in the folder.
  std::filesystem::permissions(
      folder.Path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                         std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  // Root may write into a read-only folder, so the save runs as nobody in a child.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // As root, the child first drops to the nobody group and user. Exit code 3 means dropping
    // failed, 1 means the save did not fail with a reason and NotPermitted, and 0 means it did.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    l.shared.GameCount = 8;
    const SaveReport report = ResultsStore(path).SaveResults(l.Contents());
    const bool told =
        !report.FailureReason.empty() && report.Failure == StreamFailure::NotPermitted;
    // _exit ends the child without running exit handlers or flushing the stdio buffers it copied
    // from the parent test process.
    _exit(!report.Saved && told ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The file must still be byte for byte what the first save wrote, although the child changed
  // GameCount to 8.
  EXPECT_EQ(ReadFile(path), before);
}
#endif

TEST_F(ResultsStoreTest, AStoreIsWrittenBackInTheFormItWasRead) {
  Lobby example;
  FillExample(example);
  ASSERT_TRUE(ResultsStore(path).SaveResults(example.Contents()).Saved);  // hashes the password
  // The streams come from a file the store itself wrote, so the password is already hashed and a
  // later save has no clear password to rewrite.
  const StoreStreams streams = TakeStoreStreams([&] {
    TQZStreams qzs;
    qzs.LoadFromFile(path);
    return qzs;
  }());
  for (const bool compressed : {false, true}) {
    SCOPED_TRACE(compressed ? "compressed" : "uncompressed");
    WriteStore(path, streams, compressed);
    const std::string before = ReadFile(path);
    // The first byte tells the two forms apart: & for compressed, a space for uncompressed.
    ASSERT_EQ(before[0], compressed ? '&' : ' ');
    ResultsStore store(path);
    Lobby l;
    ASSERT_EQ(store.LoadResults(l.Contents(), ""), LoadOutcome::Loaded);
    ASSERT_TRUE(store.SaveResults(l.Contents()).Saved);
    // Identical bytes mean the save kept the compression form and stream layout it loaded.
    EXPECT_EQ(ReadFile(path), before);
  }
}

TEST_F(ResultsStoreTest, OverlongNamesAndLinesAreCutOnLoad) {
  // A million Windows-1251 letters, one byte each on disk and two in memory.
  std::mt19937 random(1);
  std::string longName;
  // Seed 1 makes the name repeatable; each byte lies between 0xC0 and 0xFF.
  for (int i = 0; i < 1'000'000; ++i) longName += static_cast<char>(0xC0 + random() % 64);
  const std::string million(1'000'000, '9');
  // The streams are ORVA, HUMAN, PASSWORDS and SAVED, written uncompressed. ORVA's row count 2
  // gives one row whose cells are 1, the long name, 5 and a million nines; PASSWORDS holds a
  // million-byte entry and an empty one.
  WriteStore(
      path,
      {"3\r\n2\r\n111100\r\n" + longName + "\r\n1\r\n" + longName + "\r\n5\r\n" + million + "\r\n",
       longName + "\r\nShort\r\n", std::string(1'000'000, 'p') + "\r\n\r\n",
       "Tavik\r\n" + std::string(1'000'000, '1') + "\r\n11\r\n"},
      false);
  ResultsStore store(path);
  Lobby l;
  ASSERT_EQ(store.LoadResults(l.Contents(), ""), LoadOutcome::Loaded);
  // kNameMaxChars bytes of one-byte letters give exactly 20 characters once converted to UTF-8.
  const std::string name20 = Cp1251ToUtf8(longName.substr(0, kNameMaxChars));
  EXPECT_EQ(Utf8Length(name20), 20u);
  EXPECT_EQ(l.shared.HumanPlayers, (std::vector<std::string>{name20, "Short"}));
  EXPECT_EQ(l.shared.HumanName, name20);
  ASSERT_EQ(l.records.PlayerRows(), 1u);
  // The score cell is also cut to 20 characters.
  EXPECT_EQ(l.records.Row(1), (RecordsRow{"1", name20, "5", std::string(20, '9')}));
  EXPECT_EQ(l.players.Special()[0], std::string(kPasswordEntryMaxChars, 'p'));
  EXPECT_EQ(l.shared.SavedGames[1], std::string(101, '1'));

  // The save writes the cut values back at one byte per letter, not the original million-byte
  // lines.
  ASSERT_TRUE(store.SaveResults(l.Contents()).Saved);
  const std::string name20Bytes = longName.substr(0, kNameMaxChars);
  EXPECT_EQ(StreamOf(path, "HUMAN"), name20Bytes + "\r\nShort\r\n");
  EXPECT_EQ(StreamOf(path, "ORVA"), "3\r\n2\r\n111100\r\n" + name20Bytes + "\r\n1\r\n" +
                                        name20Bytes + "\r\n5\r\n" + std::string(20, '9') + "\r\n");
  EXPECT_EQ(StreamOf(path, "PASSWORDS"), std::string(kPasswordEntryMaxChars, 'p') + "\r\n\r\n");
  EXPECT_EQ(StreamOf(path, "SAVED"), "Tavik\r\n" + std::string(101, '1') + "\r\n11\r\n");
}

TEST_F(ResultsStoreTest, HostileStoresAreSetAsideWithinBoundedMemory) {
  for (const auto& c : test::HostileFiles()) {
    SCOPED_TRACE(c.name);
    const std::string bytes(c.bytes.begin(), c.bytes.end());
    WriteFile(path, bytes);
    // 64 << 20 is 67,108,864 bytes, or 64 MiB. The load runs under that bound and hands back its
    // outcome as an int.
    const test::BoundedRun run = test::RunWithinMemoryBound(std::size_t{64} << 20, [&] {
      Lobby l;
      return static_cast<int>(ResultsStore(path).LoadResults(l.Contents(), ""));
    });
    EXPECT_TRUE(run.WithinBound) << "took more than 64 MiB";
    // Each hostile file is expected either to load or to be reported Unreadable, and in both cases
    // to stay unchanged on disk.
    const LoadOutcome expected =
        c.expected == test::LoadResult::Loaded ? LoadOutcome::Loaded : LoadOutcome::Unreadable;
    EXPECT_EQ(run.Result, static_cast<int>(expected));
    EXPECT_EQ(ReadFile(path), bytes);
  }
}

TEST_F(ResultsStoreTest, LoadingRemovesTheTemporaryFilesOfAnInterruptedSave) {
  // The name follows the pattern of a save's temporary file next to the store. No store exists, so
  // the load reports NoFile yet still deletes this file.
  const std::string stale = path + ".saving-x1Y2z3";
  WriteFile(stale, "half a store");
  Lobby l;
  EXPECT_EQ(ResultsStore(path).LoadResults(l.Contents(), ""), LoadOutcome::NoFile);
  EXPECT_FALSE(std::filesystem::exists(stale));
}

std::vector<std::string> StreamNames(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : FileStreams(path)) names.push_back(name);
  return names;
}

TEST_F(ResultsStoreTest, TheFourColourDeckRoundTripsInItsOwnStream) {
  Lobby saved;
  FillExample(saved);
  // This is the only setting that differs from the defaults, so an OPTIONS stream is needed.
  saved.shared.FourColourDeck = true;
  ASSERT_TRUE(ResultsStore(path).SaveResults(saved.Contents()).Saved);
  EXPECT_EQ(StreamNames(path),
            (std::vector<std::string>{"HUMAN", "OPTIONS", "ORVA", "PASSWORDS", "SAVED"}));
  // Once the stream is written, CardMotion and QuickPace are written alongside FourColourDeck.
  EXPECT_EQ(StreamOf(path, "OPTIONS"), "FourColourDeck=1\r\nCardMotion=1\r\nQuickPace=0\r\n");
  Lobby loaded;
  ASSERT_EQ(ResultsStore(path).LoadResults(loaded.Contents(), ""), LoadOutcome::Loaded);
  EXPECT_TRUE(loaded.shared.FourColourDeck);
  EXPECT_EQ(loaded.shared.GameCount, 7);

  // Back at its default the setting needs no stream, and a store without one reads so.
  loaded.shared.FourColourDeck = false;
  // Saving with the default again drops the OPTIONS stream, and reading a store without it leaves
  // FourColourDeck off.
  ASSERT_TRUE(ResultsStore(path).SaveResults(loaded.Contents()).Saved);
  EXPECT_EQ(StreamNames(path), (std::vector<std::string>{"HUMAN", "ORVA", "PASSWORDS", "SAVED"}));
  Lobby again;
  ASSERT_EQ(ResultsStore(path).LoadResults(again.Contents(), ""), LoadOutcome::Loaded);
  EXPECT_FALSE(again.shared.FourColourDeck);
  EXPECT_EQ(again.shared.GameCount, 7);
}

// Programs that know only the four original streams find them exactly as before.
TEST_F(ResultsStoreTest, TheOriginalStreamsAreTheSameWithOrWithoutOptions) {
  Lobby l;
  FillExample(l);
  const std::string without = folder.File("without.rsd");
  // This first save hashes the password inside l, so the second save writes the same hash and the
  // PASSWORDS streams can be compared.
  ASSERT_TRUE(ResultsStore(without).SaveResults(l.Contents()).Saved);  // hashes the password
  l.shared.FourColourDeck = true;
  ASSERT_TRUE(ResultsStore(path).SaveResults(l.Contents()).Saved);
  auto withOptions = FileStreams(path);
  ASSERT_EQ(withOptions.size(), 5u);
  EXPECT_EQ(withOptions[1].first, "OPTIONS");
  // OPTIONS comes second, between HUMAN and ORVA; with it removed, the rest must equal the file
  // saved without it.
  withOptions.erase(withOptions.begin() + 1);
  EXPECT_EQ(withOptions, FileStreams(without));
}

TEST_F(ResultsStoreTest, ADamagedOptionsStreamLeavesTheRestAndKeepsUnknownKeys) {
  Lobby example;
  FillExample(example);
  // The four original streams come from the example; only Options changes from case to case.
  StoreStreams streams = BuildStoreStreams(example.Contents());
  struct Case {
    const char* what;
    std::string options;
    std::string written;  // the stream after a save; empty: none
  };
  // In the first case only the Zoom and CardBack lines are kept; the bad value, the control bytes,
  // the 300-byte line and the keyless line are passed over. The second case is 27 bytes: 16 for
  // the key and value, three NULs, and 8 for Zoom=2 with CRLF. Its NULs discard the whole stream,
  // so nothing is kept and no OPTIONS is written.
  const Case kCases[] = {
      {"bad lines",
       "Zoom=2\r\nFourColourDeck=maybe\r\n\x01\x02junk\r\n" + std::string(300, 'x') +
           "\r\nno key\r\nCardBack=\xCF\r\n",
       "FourColourDeck=0\r\nCardMotion=1\r\nQuickPace=0\r\nZoom=2\r\nCardBack=\xCF\r\n"},
      {"no text", std::string("FourColourDeck=1\0\0\0Zoom=2\r\n", 27), ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    streams.Options = c.options;
    WriteStore(path, streams);
    ResultsStore store(path);
    Lobby l;
    ASSERT_EQ(store.LoadResults(l.Contents(), ""), LoadOutcome::Loaded);
    // The damaged stream leaves FourColourDeck off while the other streams load as usual.
    EXPECT_FALSE(l.shared.FourColourDeck);
    EXPECT_EQ(l.shared.GameCount, 7);
    EXPECT_EQ(l.records.Rows(), example.records.Rows());
    EXPECT_EQ(l.shared.HumanPlayers, example.shared.HumanPlayers);
    ASSERT_TRUE(store.SaveResults(l.Contents()).Saved);
    EXPECT_EQ(StreamOf(path, "OPTIONS"), c.written);
    const std::pair<const char*, const std::optional<std::string>*> kOriginal[] = {
        {"ORVA", &streams.Orva},
        {"HUMAN", &streams.Human},
        {"PASSWORDS", &streams.Passwords},
        {"SAVED", &streams.Saved}};
    // The four original streams are written back unchanged, whatever OPTIONS held.
    for (const auto& [name, bytes] : kOriginal) EXPECT_EQ(StreamOf(path, name), **bytes) << name;
  }
}

TEST(StoreStreams, AStreamOfLineBreaksStopsAtTheLineLimit) {
  // Three million line breaks go into each of the four streams.
  const std::string breaks(3'000'000, '\n');
  const test::BoundedRun run = test::RunWithinMemoryBound(std::size_t{64} << 20, [&] {
    Lobby l;
    ApplyStoreStreams({breaks, breaks, breaks, breaks}, l.Contents());
    // The expected counts are 65535 players, 65535 player rows and 65536 saved-game lines (one
    // more than the players), all within the 64 MiB bound.
    return l.players.Count() == 65535 && l.shared.SavedGames.size() == 65536 &&
                   l.records.PlayerRows() == 65535
               ? 1
               : 0;
  });
  EXPECT_TRUE(run.WithinBound);
  EXPECT_EQ(run.Result, 1);
}

TEST(StoreStreams, MissingStreamsAndBadNumbersLeaveTheDefaults) {
  struct Case {
    const char* what;
    StoreStreams streams;
    unsigned gameCount;
    std::size_t rows;
    std::string settings;
    std::size_t players;
  };
  // Each case gives ORVA first, then HUMAN, PASSWORDS and SAVED. With nothing to read there are
  // four player rows and settings 111100. In the inferred case the row count "?" is not a number,
  // so the eight lines after the name line, split over four columns, make two rows. With 64 rows
  // claimed but only four lines, there is one row. A game count of -5 gives 0, and 99999 gives
  // 65535.
  const Case kCases[] = {
      {"nothing", {}, 0, 4, "111100", 0},
      {"bad counts", {"x\r\nabc\r\n010150\r\nMe\r\n", {}, {}, {}}, 0, 4, "010150", 0},
      {"row count inferred",
       {"3\r\n?\r\n111100\r\n\r\n1\r\n2\r\nA\r\nB\r\n1\r\n1\r\n5\r\n6\r\n"},
       3,
       2,
       "111100",
       0},
      {"row count beyond the lines",
       {"3\r\n64\r\n111500\r\n\r\n1\r\nA\r\n1\r\n5\r\n"},
       3,
       1,
       "111500",
       0},
      {"negative game count", {"-5\r\n5\r\n"}, 0, 4, "111100", 0},
      {"huge game count", {"99999\r\n"}, 65535, 4, "111100", 0},
      {"players without the rest", {{}, "A\r\nB\r\n", {}, {}}, 0, 4, "111100", 2},
  };
  for (const auto& c : kCases) {
    Lobby l;
    ApplyStoreStreams(c.streams, l.Contents());
    EXPECT_EQ(l.shared.GameCount, c.gameCount) << c.what;
    EXPECT_EQ(l.records.PlayerRows(), c.rows) << c.what;
    EXPECT_EQ(SettingsLine(l.shared), c.settings) << c.what;
    EXPECT_EQ(l.players.Count(), c.players) << c.what;
    EXPECT_EQ(l.players.Special().size(), c.players) << c.what;
    EXPECT_EQ(l.shared.SavedGames.size(), c.players + 1) << c.what;
  }
}

// A store of an older version may hold thousands of passwords in the clear: the save
// writes them back as they were rather than hash them all at once while the screen waits.
TEST(StoreStreams, LegacyPasswordsAreWrittenBackUntilTheirPlayersSignIn) {
  Lobby l;
  // The streams are ORVA (absent), HUMAN, PASSWORDS and SAVED. The password entry holds one
  // Windows-1251 byte, which is read into memory as UTF-8.
  ApplyStoreStreams({{}, "Old\r\n", "pa\xF1\r\n", "Tavik\r\n11\r\n"}, l.Contents());
  EXPECT_EQ(l.players.Special()[0], "pa\u0441");
  // Before the player signs in, the entry is written back as the same bytes.
  EXPECT_EQ(*BuildStoreStreams(l.Contents()).Passwords, "pa\xF1\r\n");
  const PasswordAsker typesTheOldPassword = [](const PasswordDialogTexts&) {
    return PasswordDialogAnswer{true, "pa\u0441"};
  };
  // Signing in with the old password, which the asker supplies, replaces the entry.
  ASSERT_EQ(l.players.CheckPassword("Old", true, typesTheOldPassword), PasswordCheck::Accepted);
  const StoreStreams s = BuildStoreStreams(l.Contents());
  // After sign-in the clear bytes are gone, and the stored entry, longer than 14 bytes, still
  // matches the password.
  EXPECT_EQ(s.Passwords->find("pa\xF1"), std::string::npos);
  EXPECT_TRUE(PasswordMatches(l.players.Special()[0], "pa\u0441"));
  EXPECT_GT(s.Passwords->size(), 14u);
}

}  // namespace
}  // namespace orv
