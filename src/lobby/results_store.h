// The results store "OV11 Results.rsd": the settings, the game counter, the records,
// the registered players, their password entries and saved games, as four text streams
// (Windows-1251, CR LF) in one stream collection file, and a fifth for the settings
// the four have no place for:
//   ORVA       line 0 GameCount, line 1 the records' row count (title row included),
//              line 2 the settings line, line 3 the name box's text, then the record
//              cells column by column (place, name, matches, points of rows 1..n)
//   HUMAN      one registered name a line
//   PASSWORDS  one password entry a line, same order (empty: no password)
//   SAVED      line 0 a placeholder, then each player's saved game or "11"
//   OPTIONS    `key=value` lines (store_options.h); written only when a setting in it
//              differs from its default or it holds keys of a later program
//   HISTORY    one line for every match played to its end, the newest 10,000
//              (match_history.h); written once there is one
// The Windows version reads at most 63 record rows and 255 players back; this one
// writes and reads every row and player.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lobby/records_table.h"
#include "lobby/registered_players.h"
#include "storage/storage_errors.h"

namespace orv {

inline constexpr const char* kResultsFileName = "OV11 Results.rsd";

// The streams' bytes; a stream the store lacks is nullopt.
struct StoreStreams {
  std::optional<std::string> Orva{}, Human{}, Passwords{}, Saved{}, Options{}, History{};
};

// What the lobby keeps in the store, all of it owned elsewhere. The players become the
// HUMAN, PASSWORDS and SAVED lists here, kept in step by index, and back.
struct StoreContents {
  LobbyState& State;
  RecordsTable& Records;
  std::vector<std::string>* History = nullptr;  // the HISTORY lines, as kept (none: not read)
};

// Takes the players' three lists as a store holds them into `state`: a name a line, the
// password entries in the same order (a missing one empty), the saved games after a
// first line that holds none (a missing one kNoSavedGame; without any line the first is
// "Tavik"); lines beyond the names are dropped. A line longer than the program ever
// writes there is cut to that length in characters: a name to kNameMaxChars, a password
// entry to kPasswordEntryMaxChars, a saved game to its record length.
void SetPlayerLists(LobbyState& state, std::vector<std::string> names,
                    std::vector<std::string> entries, std::vector<std::string> savedGames);

class TQZStreams;

// The streams of a loaded collection (names compared regardless of case).
StoreStreams TakeStoreStreams(const TQZStreams& qzs);

// The streams for the current state. The name line is empty when the program ends
// after this game. Password entries go out as they are (a plain entry of an older store
// is hashed when its player signs in).
// `keptOptions` are the OPTIONS lines of unknown keys the store was read with.
StoreStreams BuildStoreStreams(StoreContents contents,
                               const std::vector<std::string>& keptOptions = {});

// Takes what the streams hold over the current state: a missing stream, or a line that
// is not a number where one is expected, leaves the current value (the defaults). A line
// longer than the program shows or writes there is cut to that many characters. All or
// nothing: when it throws (memory), the contents are as they were. Returns the OPTIONS
// lines of keys this program does not know, to be written back.
std::vector<std::string> ApplyStoreStreams(const StoreStreams& streams, StoreContents contents);

enum class LoadOutcome { Loaded, NoFile, Unreadable };

struct SaveReport {
  bool Saved = false;
  std::string MovedAsideTo;   // a damaged store was put aside under this file name
  std::string FailureReason;  // why the save failed (empty when it was saved)
  StreamFailure Failure = StreamFailure::Other;  // the kind, for telling the user
};

class ResultsStore {
 public:
  explicit ResultsStore(
      std::string fileName = kResultsFileName,
      std::function<std::time_t()> now = [] { return std::time(nullptr); });

  // Reads the store into the contents, which must hold the screen's initial state.
  // First removes the temporary files an interrupted save left beside the store.
  // Without a file the language comes from the profile value ("rus" selects Russian).
  // A file that can't be used (damaged, or more than the memory can take) leaves the
  // initial state (one second's delay) and is put aside before the first save, never
  // overwritten. Never throws.
  LoadOutcome LoadResults(StoreContents contents, std::string_view profileLanguage);
  // Writes the whole store through a temporary file, so a failed save leaves the
  // previous store whole; a store read uncompressed is written uncompressed again.
  // Never throws.
  SaveReport SaveResults(StoreContents contents);

  const std::string& FileName() const { return fileName; }
  // The time of day, from the clock the store names its put-aside files by.
  std::time_t Now() const { return now(); }

 private:
  std::string MoveAside();

  std::string fileName;
  std::function<std::time_t()> now;
  bool unreadableOnDisk = false;
  bool compressed = true;                // the form of the store read, kept for writing it back
  std::vector<std::string> keptOptions;  // the OPTIONS lines of unknown keys read
};

}  // namespace orv
