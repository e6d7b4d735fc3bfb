// The solver's memory of positions at the start of a trick.
//
// A position between tricks is fully given by the four hands, the seat to lead and the
// side that opened the deal (for the rule on leading trumps); the points seats 1 and 3
// take from there on depend on nothing else, so an entry holds for any deal. Each entry
// keeps a lower and an upper bound on those points (equal once the value is exact) and
// the lead that did best, for move ordering.
//
// Positions are filed by their shape: in every group, which seat holds the strongest card
// still in play, which the next one, and so on. Two positions of one shape play alike,
// trick by trick the same places win, and only the points of the cards at each place may
// differ. So an entry also answers for the other positions of its shape: there seats 1 and
// 3 take no more than in the stored position plus the points the cards gain, place by
// place, and no less than it minus the points they lose. (Cards next to each other in a
// group and equal in points, such as the queens, count as the same: such positions share
// an entry exactly.) Those widened bounds are only worked out when they could settle the
// search's window.
//
// An entry holds the stored position's own cards (for the points at each place), its shape
// as two planes that give each place's seat index 0..3 in two bits (seat 2 or 4 in the
// first, seat 3 or 4 in the second), the bounds, the best lead by its place and a tag byte:
// 16 bytes. A key adds the count of cards of each group, so a look-up compares planes and
// counts.
//
// The size is fixed when the table is made: 2^bucketBits buckets of four entries, one
// cache line each (2^15 buckets: 2 MiB), allocated once, on a 2 MiB boundary so that
// Linux can keep it in large pages (fewer misses of the processor's page cache on a
// look-up). The positions of one shape share a bucket. A position already there (the
// same shape, the same points at every place) narrows its entry; a new one takes a stale
// slot, else the slot whose position has the fewest cards left. Clear() only moves to a
// new generation (five bits of the tag), so reusing the table for the next deal costs
// nothing but one wipe of the memory every 31 clears.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "analysis/solver_position.h"

namespace orv {

struct TableKey {
  CardSet counts;    // in each group's bits, as many low bits set as it has cards in play
  CardSet cards;     // every card still in a hand
  CardSet plane1;    // by place (the strongest card of a group in its lowest bit, and so
                     // on): the places held by seats 2 and 4
  CardSet plane2;    // the places held by seats 3 and 4
  std::uint8_t tag;  // leader index 0..3, plus 4 when seat 1 or 3 opened the deal
};

struct TableEntry {
  CardSet cards;
  CardSet plane1;
  CardSet plane2;
  std::uint8_t tag;    // the key's tag, plus the generation in the upper five bits
  std::uint8_t lower;  // seats 1 and 3 take at least this many of the points in play
  std::uint8_t upper;  // and at most this many
  Card bestLead;       // by place (the card number of its place); 0 when none is known
};

// What the table knows of a position.
struct TableBounds {
  int lower;
  int upper;
  Card bestLead;  // by place; 0 when none is known
};

// As many low bits of each group's bits as the set has cards in the group.
CardSet GroupCounts(CardSet cards);

// A well-mixed hash of a position's three card sets and its tag.
std::uint64_t HashHands(CardSet a, CardSet b, CardSet c, std::uint8_t tag);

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

  // Bounds on what seats 1 and 3 take in the key's position (0 and pointsInPlay when
  // nothing is known): from its own entry, and from the other positions of its shape
  // where their widened bounds could settle the window (alpha, beta).
  TableBounds Find(const TableKey& key, std::size_t bucket, int pointsInPlay, int alpha,
                   int beta) const;

  // Narrows the key's bounds to [lower, upper] (keeping what is already known) and
  // records the best lead (by place) when one is given.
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
