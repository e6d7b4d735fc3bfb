// A saved-game line from the results file, continued at the table: whatever the line
// holds, the table either refuses it and deals a new game or plays on from it, and
// nothing reads out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "harness/headless_match.h"
#include "match/game_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  (void)orv::DecodeGameRecord(line);
  auto random = orv::MakeSeededRandom(size);
  orv::MatchSetup setup = orv::DefaultMatchSetup();
  setup.SavedRecord = line;
  setup.Settings.AutoGame = size % 2 == 1;
  orv::HeadlessMatch match(*random, setup);
  match.Ui().KeepLog = false;
  match.Table().FormActivate();
  for (int step = 0; step < 200 && match.Step(); ++step) {
  }
  return 0;
}
