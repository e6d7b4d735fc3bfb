// The solver's memory of positions at the start of a trick.
//
// A position between tricks is fully given by the four hands, the seat to lead and the
// side that opened the deal (for the rule on leading trumps); the points seats 1 and 3
// take from there on depend on nothing else, so an entry holds for any deal. Each entry
// keeps a lower and an upper bound on those points (equal once the value is exact) and
// the lead that did best, for move ordering.
//
// Partition search. Who may play what depends only on how many cards of each group each
// hand holds; which card takes a trick on the order of the cards within a group. The
// search backs up, with each bound, the cards whose place in that order decided a trick
// on the way (in each group, the strongest cards in play down to the weakest that did:
// the entry's "relevant places"). Any position with the same number of cards of each
// group in each hand, and the same seat holding each relevant place, plays alike: the
// same cards of each hand at the relevant places, the others matched hand by hand and
// group by group in order of strength, every trick on the way goes to the same seat. Only
// the points of the matched cards may differ, so an entry also bounds such a position,
// widened by those points: there seats 1 and 3 take no more than in the stored position
// plus what the matched cards gain, and no less than it minus what they lose. The widened
// bounds are only worked out when they could settle the search's window. (The groups'
// weak cards, the nines, eights and sevens, are worth nothing, so positions that differ
// in where those lie share an entry exactly once their places did not matter.)
//
// An entry holds the stored position's cards in play (for the points at each place), the
// seat of every place as two planes that give each place's seat index 0..3 in two bits
// (seat 2 or 4 in the first, seat 3 or 4 in the second), the relevant places, the number
// of cards of each group in each hand (four bits each), the bounds, the best lead (by its
// group and its rank in the leader's hand) and a tag byte: 32 bytes.
//
// The size is fixed when the table is made: 2^bucketBits buckets of eight entries, four
// cache lines each, allocated once, on a 2 MiB boundary so that Linux can keep it in large
// pages (fewer misses of the processor's page cache on a look-up). A bucket is chosen by
// the leader, the opening side, the hands' group lengths and the seats of every place but
// the weakest kFreePlaces of each group (HashedPlaces: those places are relevant in every
// entry, so that the positions an entry stands for share its bucket, and positions spread
// over the buckets). Sharing the weakest places saves about a sixth of the nodes over 1,000
// deals, most of it three tricks from the end. A position stored again
// with the same relevant places narrows its entry; a new one takes a stale slot, else the
// slot whose position has the fewest cards left. Clear() only moves to a new generation
// (five bits of the tag), so reusing the table for the next deal costs nothing but one
// wipe of the memory every 31 clears.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "analysis/solver_position.h"

namespace orv {

// Places are numbered as cards: in each group's bits, the strongest card in play in the
// lowest, the next in the next, and so on.
struct TableKey {
  CardSet cards;          // every card still in a hand
  CardSet hashed;         // the places that choose the bucket (HashedPlaces)
  CardSet plane1;         // by place: the places held by seats 2 and 4
  CardSet plane2;         // the places held by seats 3 and 4
  std::uint64_t lengths;  // four bits for each hand and group: (hand * 4 + group) * 4
  std::uint8_t tag;       // leader index 0..3, plus 4 when seat 1 or 3 opened the deal
};

struct TableEntry {
  std::uint64_t lengths;
  CardSet cards;
  CardSet plane1;
  CardSet plane2;
  CardSet relevant;       // by place: the places whose seats the bounds depend on
  std::uint8_t tag;       // the key's tag, plus the generation in the upper five bits
  std::uint8_t lower;     // seats 1 and 3 take at least this many of the points in play
  std::uint8_t upper;     // and at most this many
  std::uint8_t bestLead;  // LeadCode: 0 when none is known
  std::uint32_t unused;
};

// What the table knows of a position: bounds, and for each the relevant places (as places
// of the key) of the entries it came from.
struct TableBounds {
  int lower;
  int upper;
  CardSet lowerPlaces;
  CardSet upperPlaces;
  std::uint8_t bestLead;  // 0 when none is known
};

// As many low bits of each group's bits as the set has cards in the group.
CardSet GroupCounts(CardSet cards);

// The places that choose an entry's bucket, and so are relevant in every entry: all but
// the weakest kFreePlaces of each group, from GroupCounts of the cards in play.
constexpr int kFreePlaces = 3;
constexpr CardSet HashedPlaces(CardSet counts) {
  // Shifting each group's run of places down by kFreePlaces, the runs of the groups above
  // spill into the top of each group's bits, where no place it keeps lies.
  constexpr CardSet kFree = (CardSet{1} << kFreePlaces) - 1;
  constexpr CardSet kTops = kFree << (GroupShift(1) - kFreePlaces) |
                            kFree << (GroupShift(2) - kFreePlaces) |
                            kFree << (GroupShift(3) - kFreePlaces) | kFree << (32 - kFreePlaces);
  return (counts >> kFreePlaces) & counts & ~kTops;
}

// A well-mixed hash of a position's three card sets and its tag.
std::uint64_t HashHands(CardSet a, CardSet b, CardSet c, std::uint8_t tag);

class TranspositionTable {
 public:
  static constexpr int kWays = 8;

  // A table of 2^bucketBits buckets.
  explicit TranspositionTable(int bucketBits);

  // Forgets every entry.
  void Clear();

  // The bucket a key lives in, found once for a look-up and the store that follows.
  std::size_t BucketIndex(const TableKey& key) const;

  // Starts loading a bucket into the cache, so that other work can run while it comes.
  void Prefetch(std::size_t bucket) const {
#if defined(__GNUC__) || defined(__clang__)
    for (std::size_t line = 0; line < sizeof(Bucket); line += 64)
      __builtin_prefetch(reinterpret_cast<const char*>(&buckets[bucket]) + line);
#endif
  }

  // Bounds on what seats 1 and 3 take in the key's position (0 and pointsInPlay when
  // nothing is known): from the entries that match it, their widened bounds only where
  // they could settle the window (alpha, beta).
  TableBounds Find(const TableKey& key, std::size_t bucket, int pointsInPlay, int alpha,
                   int beta) const;

  // Narrows the key's bounds to [lower, upper], which depend on the seats of the places
  // `relevant` only, and records the best lead when one is given (LeadCode, 0: none).
  void Store(const TableKey& key, std::size_t bucket, CardSet relevant, int lower, int upper,
             std::uint8_t bestLead);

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
