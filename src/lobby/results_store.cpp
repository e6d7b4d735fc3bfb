#include "lobby/results_store.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "lobby/cp1251.h"
#include "lobby/game_settings.h"
#include "lobby/match_history.h"
#include "lobby/password_entry.h"
#include "lobby/store_options.h"
#include "lobby/text_lines.h"
#include "match/game_record.h"
#include "storage/durable_file.h"
#include "storage/qz_streams.h"

namespace orv {
namespace {

constexpr std::size_t kFirstCellLine = 4;

// File names are UTF-8 throughout the program; a plain narrow name would be read in the
// ANSI code page on Windows.
std::filesystem::path PathOf(const std::string& fileName) {
  return std::filesystem::path(std::u8string(fileName.begin(), fileName.end()));
}

// How much of a stream is read. A line keeps at most the characters the program shows or
// writes there (one byte each in Windows-1251, so the cut falls between characters);
// the line counts are far beyond any store in earnest and stop a stream of nothing but
// line breaks from becoming millions of empty lines.
struct LineLimits {
  std::size_t Lines, Chars;
};
constexpr std::size_t kMaxPlayersRead = 65535;
constexpr std::size_t kMaxRecordRowsRead = 65535;
constexpr LineLimits kHumanLimits{kMaxPlayersRead, kNameMaxChars};
constexpr LineLimits kPasswordsLimits{kMaxPlayersRead, kPasswordEntryMaxChars};
constexpr LineLimits kSavedLimits{kMaxPlayersRead + 1, kGameRecordLength};
// The name line and the record cells hold a name or a number of at most 20 characters.
constexpr LineLimits kOrvaLimits{kFirstCellLine + kRecordsColumns * kMaxRecordRowsRead,
                                 kNameMaxChars};

// A store is read into copies of the state and taken over by moves, which cannot fail.
static_assert(std::is_nothrow_move_assignable_v<LobbyState>);
static_assert(std::is_nothrow_move_assignable_v<RecordsTable>);

std::string StreamText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += Utf8ToCp1251(line);
    text += "\r\n";
  }
  return text;
}

std::vector<std::string> StreamLines(const std::optional<std::string>& bytes, LineLimits limits) {
  std::vector<std::string> lines;
  if (!bytes) return lines;
  const std::vector<std::string_view> views = SplitLineViews(*bytes, limits.Lines);
  lines.reserve(views.size());
  for (const auto line : views) lines.push_back(Cp1251ToUtf8(line.substr(0, limits.Chars)));
  return lines;
}

std::string OrvaText(const LobbyState& state, const RecordsTable& records) {
  std::vector<std::string> lines = {
      std::to_string(state.GameCount), std::to_string(records.RowCount()),
      SettingsLine(state.Settings), state.LeavingAfterTable ? "" : state.HumanName};
  for (int column = 0; column < kRecordsColumns; ++column) {
    for (const auto& row : records.Rows()) lines.push_back(row[column]);
  }
  return StreamText(lines);
}

// The number of record rows the stream holds: its row count when that is a number,
// but never more rows than it has lines for; without a usable count, as many as the
// lines make.
std::size_t RecordRows(const std::vector<std::string>& lines) {
  const std::size_t cellLines = lines.size() > kFirstCellLine ? lines.size() - kFirstCellLine : 0;
  const std::size_t available = (cellLines + kRecordsColumns - 1) / kRecordsColumns;
  long long rowCount = 0;
  if (lines.size() < 2 || !ParseDecimal(lines[1], rowCount) || rowCount < 1) return available;
  return std::min(static_cast<std::size_t>(rowCount - 1), available);
}

void ApplyOrva(const std::vector<std::string>& lines, StoreContents c) {
  long long gameCount = 0;
  if (!lines.empty() && ParseDecimal(lines[0], gameCount)) {
    c.State.GameCount = static_cast<std::uint16_t>(std::clamp(gameCount, 0LL, 65535LL));
  }
  if (lines.size() > 2) ApplySettingsLine(lines[2], c.State.Settings);
  if (lines.size() > 3) c.State.HumanName = lines[3];
  if (lines.size() <= kFirstCellLine) return;
  const std::size_t n = RecordRows(lines);
  std::vector<RecordsRow> rows(n);
  for (std::size_t column = 0; column < kRecordsColumns; ++column) {
    for (std::size_t r = 0; r < n; ++r) {
      const std::size_t line = kFirstCellLine + column * n + r;
      if (line < lines.size()) rows[r][column] = lines[line];
    }
  }
  c.Records.SetRows(std::move(rows));
}

std::string DateTimeSuffix(std::time_t when) {
  char text[32] = "unknown-time";
  if (const std::tm* local = std::localtime(&when))
    std::strftime(text, sizeof text, "%Y-%m-%d %H-%M-%S", local);
  return text;
}

std::optional<std::string> TakeStream(const TQZStreams& qzs, const char* name) {
  for (const auto& entry : qzs.Entries()) {
    if (TQZStreams::CompareNames(entry.Name, name) == 0) return entry.Stream.ToString();
  }
  return std::nullopt;
}

// The three lists of the players: one name, one password entry and one saved game a
// line, the saved games after a first line that holds none.
struct PlayerLists {
  std::vector<std::string> Names, Entries, SavedGames;
};

PlayerLists ListsOfPlayers(const LobbyState& state) {
  PlayerLists lists;
  lists.SavedGames.push_back(state.SavedGamesHeader);
  for (const Player& player : state.Players) {
    lists.Names.push_back(player.Name);
    lists.Entries.push_back(player.PasswordEntry);
    lists.SavedGames.push_back(player.SavedGame);
  }
  return lists;
}

// Cuts every line to at most maxChars characters.
void CutLines(std::vector<std::string>& lines, std::size_t maxChars) {
  for (auto& line : lines) {
    if (line.size() > maxChars) line = Utf8Left(line, maxChars);
  }
}

}  // namespace

void SetPlayerLists(LobbyState& state, std::vector<std::string> names,
                    std::vector<std::string> entries, std::vector<std::string> savedGames) {
  CutLines(names, kNameMaxChars);
  CutLines(entries, kPasswordEntryMaxChars);
  CutLines(savedGames, kGameRecordLength);
  std::vector<Player> players(names.size());
  for (std::size_t i = 0; i < players.size(); ++i) {
    players[i].Name = std::move(names[i]);
    if (i < entries.size()) players[i].PasswordEntry = std::move(entries[i]);
    if (i + 1 < savedGames.size()) players[i].SavedGame = std::move(savedGames[i + 1]);
  }
  state.SavedGamesHeader = savedGames.empty() ? "Tavik" : std::move(savedGames[0]);
  state.Players = std::move(players);
}

StoreStreams TakeStoreStreams(const TQZStreams& qzs) {
  return {TakeStream(qzs, "ORVA"),
          TakeStream(qzs, "HUMAN"),
          TakeStream(qzs, "PASSWORDS"),
          TakeStream(qzs, "SAVED"),
          TakeStream(qzs, kOptionsStreamName),
          TakeStream(qzs, kHistoryStreamName)};
}

StoreStreams BuildStoreStreams(StoreContents c, const std::vector<std::string>& keptOptions) {
  const PlayerLists lists = ListsOfPlayers(c.State);
  StoreStreams s;
  s.Orva = OrvaText(c.State, c.Records);
  s.Human = StreamText(lists.Names);
  s.Passwords = StreamText(lists.Entries);
  s.Saved = StreamText(lists.SavedGames);
  s.Options = OptionsStreamText(c.State.Settings, keptOptions);
  if (c.History && !c.History->empty()) s.History = HistoryStreamText(*c.History);
  return s;
}

std::vector<std::string> ApplyStoreStreams(const StoreStreams& s, StoreContents c) {
  // Read into copies and taken over at the end, so a failure part-way changes nothing.
  LobbyState state = c.State;
  RecordsTable records = c.Records;
  // Without a SAVED stream the players keep the saved games they have by position.
  SetPlayerLists(state, StreamLines(s.Human, kHumanLimits),
                 StreamLines(s.Passwords, kPasswordsLimits),
                 s.Saved ? StreamLines(s.Saved, kSavedLimits) : ListsOfPlayers(state).SavedGames);
  ApplyOrva(StreamLines(s.Orva, kOrvaLimits), {state, records});
  std::vector<std::string> keptOptions = ApplyOptionsStream(
      s.Options ? std::string_view(*s.Options) : std::string_view(), state.Settings);
  std::vector<std::string> history;
  if (s.History) history = HistoryLinesOf(*s.History);
  if (c.History) *c.History = std::move(history);
  c.State = std::move(state);
  c.Records = std::move(records);
  return keptOptions;
}

ResultsStore::ResultsStore(std::string fileName, std::function<std::time_t()> now)
    : fileName(std::move(fileName)), now(std::move(now)) {}

LoadOutcome ResultsStore::LoadResults(StoreContents c, std::string_view profileLanguage) {
  RemoveStaleTemporaries(fileName);
  try {
    std::error_code error;
    if (!std::filesystem::exists(PathOf(fileName), error) && !error) {
      c.State.Settings.UiLanguage =
          ProfileSaysRussian(profileLanguage) ? Language::Russian : Language::English;
      c.State.Settings.MoveDelay = 1.0f;
      keptOptions.clear();
      return LoadOutcome::NoFile;
    }
    TQZStreams qzs;
    qzs.LoadFromFile(fileName);
    const StoreStreams s = TakeStoreStreams(qzs);
    qzs.ClearStreams();
    keptOptions = ApplyStoreStreams(s, c);
    compressed = qzs.Compressed;
    return LoadOutcome::Loaded;
  } catch (const std::exception&) {
    // Damaged, cut short, not ours, not readable, or more than the memory can take: keep
    // it for the user and start afresh. Nothing of it has reached the contents.
    unreadableOnDisk = true;
    keptOptions.clear();
    c.State.Settings.MoveDelay = 1.0f;
    return LoadOutcome::Unreadable;
  }
}

std::string ResultsStore::MoveAside() {
  const std::string base = fileName + "." + DateTimeSuffix(now());
  std::string target = base;
  for (int k = 2; std::filesystem::exists(PathOf(target)); ++k)
    target = base + " (" + std::to_string(k) + ")";
  std::filesystem::rename(PathOf(fileName), PathOf(target));
  return target;
}

SaveReport ResultsStore::SaveResults(StoreContents c) {
  SaveReport report;
  try {
    if (unreadableOnDisk) {
      std::error_code error;
      if (std::filesystem::exists(PathOf(fileName), error)) report.MovedAsideTo = MoveAside();
      unreadableOnDisk = false;
    }
    const StoreStreams s = BuildStoreStreams(c, keptOptions);
    TQZStreams qzs;
    qzs.Compressed = compressed;
    const std::pair<const char*, const std::optional<std::string>*> kStreams[] = {
        {"ORVA", &s.Orva},
        {"HUMAN", &s.Human},
        {"SAVED", &s.Saved},
        {"PASSWORDS", &s.Passwords},
        {kOptionsStreamName, &s.Options},
        {kHistoryStreamName, &s.History}};
    for (const auto& [name, bytes] : kStreams) {
      if (!*bytes) continue;  // OPTIONS when it has nothing to say
      MemoryStream stream(**bytes);
      qzs.AddStream(name, stream);
    }
    qzs.SaveToFile(fileName);
    report.Saved = true;
  } catch (const EStreamError& e) {
    report.FailureReason = e.what();
    report.Failure = e.Failure();
  } catch (const std::exception& e) {
    report.FailureReason = e.what();
  }
  return report;
}

}  // namespace orv
