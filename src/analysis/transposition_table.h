// The solver's memory of positions at the start of a trick.
//
// A position between tricks is fully given by the four hands, the seat to lead and the
// side that opened the deal (for the rule on leading trumps); the points seats 1 and 3
// take from there on depend on nothing else, so an entry holds for any deal. Each entry
// keeps a lower and an upper bound on those points (equal once the value is exact) and
// the lead that did best, for move ordering.
//
// The hands are kept as three card sets (the solver builds them, with the cards of each
// run keyed by order): the cards still in play, and two planes that give each card's
// seat index 0..3 in two bits (seat 2 or 4 in the first, seat 3 or 4 in the second).
// With the bounds, the lead and a tag byte that makes 16 bytes an entry.
//
// The size is fixed when the table is made: 2^bucketBits buckets of four entries, one
// cache line each (2^15 buckets: 2 MiB), allocated once, on a 2 MiB boundary so that
// Linux can keep it in large pages (fewer misses of the processor's page cache on a
// look-up). A new position takes the slot
// of its own key, else a stale slot, else the slot whose position has the fewest cards
// left. Clear() only moves to a new generation (five bits of the tag), so reusing the
// table for the next deal costs nothing but one wipe of the memory every 31 clears.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "analysis/solver_position.h"

namespace orv {

struct TableKey {
  CardSet cards;     // every card still in a hand
  CardSet plane1;    // of those, the cards of seats 2 and 4
  CardSet plane2;    // the cards of seats 3 and 4
  std::uint8_t tag;  // leader index 0..3, plus 4 when seat 1 or 3 opened the deal
};

struct TableEntry {
  CardSet cards;
  CardSet plane1;
  CardSet plane2;
  std::uint8_t tag;    // the key's tag, plus the generation in the upper five bits
  std::uint8_t lower;  // seats 1 and 3 take at least this many of the points in play
  std::uint8_t upper;  // and at most this many
  Card bestLead;       // 0 when none is known
};

class TranspositionTable {
 public:
  static constexpr int kWays = 4;

  // A table of 2^bucketBits buckets.
  explicit TranspositionTable(int bucketBits);

  // Forgets every entry.
  void Clear();

  // The bucket a key lives in, found once for a look-up and the store that follows.
  std::size_t BucketIndex(const TableKey& key) const;

  // Starts loading a bucket into the cache, so that other work can run while it comes.
  void Prefetch(std::size_t bucket) const {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(&buckets[bucket]);
#endif
  }

  // The entry of the key, in its bucket, or null.
  const TableEntry* Find(const TableKey& key, std::size_t bucket) const;

  // Narrows the key's bounds to [lower, upper] (keeping what is already known) and
  // records the best lead when one is given.
  void Store(const TableKey& key, std::size_t bucket, int lower, int upper, Card bestLead);

  // Entries written since the last Clear() (for the benchmark's report).
  std::size_t Used() const {
    return used;
  }

  std::size_t Bytes() const {
    return (std::size_t{1} << bucketBits) * sizeof(Bucket);
  }

 private:
  struct alignas(64) Bucket {
    std::array<TableEntry, kWays> entries;
  };

  void Wipe();

  struct Release {
    void operator()(Bucket* memory) const;
  };

  int bucketBits;
  std::unique_ptr<Bucket[], Release> buckets;
  std::uint8_t generation = 1;  // 1..31
  std::size_t used = 0;
};

}  // namespace orv
