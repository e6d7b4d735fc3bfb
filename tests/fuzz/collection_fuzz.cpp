// Reading a results file: whatever its bytes, the collection either loads or reports
// ECorruptFile or a stream error, and a failed load leaves it as it was.
#include <cstddef>
#include <cstdint>

#include "fuzz_limits.h"
#include "storage/qz_streams.h"
#include "structure_mutators.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The body of a compressed file starts with the announced length at offset 2.
  orv::MemoryStream file(orv::fuzz::CapAnnouncedLength(data, size, 2));
  orv::TQZStreams qz;
  orv::MemoryStream keep(std::string_view("kept"));
  qz.AddStream("KEEP", keep);
  try {
    qz.ReadContainer(file);
    // What loaded must save and load again to the same entries.
    orv::MemoryStream saved;
    qz.WriteContainer(saved);
    saved.SetPosition(0);
    orv::TQZStreams again;
    again.ReadContainer(saved);
    if (again.Count() != qz.Count()) __builtin_trap();
  } catch (const orv::StorageError&) {
    if (qz.Count() != 1 || qz.Entries()[0].Name != "KEEP") __builtin_trap();
  }
  return 0;
}

// Mutates entries, names, counts and sizes, keeping the file readable most of the time.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  return orv::fuzz::MutateCollection(data, size, maxSize, seed);
}
