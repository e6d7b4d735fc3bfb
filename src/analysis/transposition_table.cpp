#include "analysis/transposition_table.h"

#include <algorithm>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace orv {
namespace {

constexpr int kGenerationShift = 3;
constexpr std::uint8_t kLastGeneration = 31;

bool SameKey(const TableEntry& e, const TableKey& key, std::uint8_t tag) {
  return e.cards == key.cards && e.plane1 == key.plane1 && e.plane2 == key.plane2 && e.tag == tag;
}

}  // namespace

// Aligned to a large page, so that where the system offers them (Linux) the table can sit
// in 2 MiB pages: a look-up then seldom misses the processor's page cache as well.
constexpr std::size_t kPageAlignment = std::size_t{2} << 20;

void TranspositionTable::Release::operator()(Bucket* memory) const {
  ::operator delete (static_cast<void*>(memory), std::align_val_t{kPageAlignment});
}

TranspositionTable::TranspositionTable(int bucketBits) : bucketBits(bucketBits) {
  void* memory = ::operator new (Bytes(), std::align_val_t{kPageAlignment});
#ifdef __linux__
  madvise(memory, Bytes(), MADV_HUGEPAGE);
#endif
  buckets.reset(static_cast<Bucket*>(memory));
  Wipe();
}

void TranspositionTable::Wipe() {
  std::memset(static_cast<void*>(buckets.get()), 0, Bytes());
}

void TranspositionTable::Clear() {
  used = 0;
  if (++generation <= kLastGeneration) return;
  // The generation number wrapped: old entries could pass for new ones, so wipe them.
  Wipe();
  generation = 1;
}

std::size_t TranspositionTable::BucketIndex(const TableKey& key) const {
  std::uint64_t h = (std::uint64_t{key.cards} << 32 | key.plane1) * 0x9E3779B97F4A7C15ull;
  h ^= (std::uint64_t{key.plane2} << 8 | key.tag) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  return std::size_t(h >> (64 - bucketBits));
}

const TableEntry* TranspositionTable::Find(const TableKey& key, std::size_t bucket) const {
  const std::uint8_t tag = std::uint8_t(key.tag | generation << kGenerationShift);
  for (const TableEntry& e : buckets[bucket].entries)
    if (SameKey(e, key, tag)) return &e;
  return nullptr;
}

void TranspositionTable::Store(const TableKey& key, std::size_t index, int lower, int upper,
                               Card bestLead) {
  const std::uint8_t tag = std::uint8_t(key.tag | generation << kGenerationShift);
  Bucket& bucket = buckets[index];
  for (TableEntry& e : bucket.entries) {
    if (SameKey(e, key, tag)) {
      e.lower = std::uint8_t(std::max<int>(e.lower, lower));
      e.upper = std::uint8_t(std::min<int>(e.upper, upper));
      if (bestLead != kNoCard) e.bestLead = bestLead;
      return;
    }
  }
  // A stale slot if there is one, else the position with the least play below it.
  TableEntry* slot = nullptr;
  int fewest = kDeckSize + 1;
  for (TableEntry& e : bucket.entries) {
    if (e.tag >> kGenerationShift != generation) {
      slot = &e;
      ++used;
      break;
    }
    const int cards = CountCards(e.cards);
    if (cards < fewest) fewest = cards, slot = &e;
  }
  *slot = TableEntry{key.cards,           key.plane1,          key.plane2, tag,
                     std::uint8_t(lower), std::uint8_t(upper), bestLead};
}

}  // namespace orv
