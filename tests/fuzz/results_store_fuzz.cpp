// The results store loader on arbitrary file contents: the collection reader, then the
// four streams taken over a fresh lobby state. Whatever the bytes, loading either
// reports the file unusable or leaves the player lists in step and the records whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_limits.h"
#include "lobby/game_settings.h"
#include "lobby/lobby_state.h"
#include "lobby/records_table.h"
#include "lobby/registered_players.h"
#include "lobby/results_store.h"
#include "storage/qz_streams.h"
#include "structure_mutators.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orv::TQZStreams qzs;
  orv::MemoryStream file(orv::fuzz::CapAnnouncedLength(data, size, 2));
  try {
    qzs.ReadContainer(file);
  } catch (const orv::StorageError&) {
    return 0;
  }
  orv::LobbyState state;
  orv::SetInitialSettings(state.Settings);
  orv::RecordsTable records;
  orv::ApplyStoreStreams(orv::TakeStoreStreams(qzs), {state, records});
  // Whatever was read can be written again.
  orv::BuildStoreStreams({state, records});
  if (records.RowCount() != records.Rows().size() + 1) std::abort();
  records.Sort(orv::kPointsColumn, true);
  return 0;
}

// Mutates the store's streams and their lines, keeping the file readable most of the time.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  return orv::fuzz::MutateCollection(data, size, maxSize, seed);
}
