#include "analysis/transposition_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace orv {
namespace {

constexpr int kGenerationShift = 3;
constexpr std::uint8_t kLastGeneration = 31;

constexpr std::array<CardSet, kGroups> kGroupSets = {GroupSet(0), GroupSet(1), GroupSet(2),
                                                     GroupSet(3)};

constexpr std::array<std::uint8_t, 128> SevenBitCounts() {
  std::array<std::uint8_t, 128> counts{};
  for (int x = 0; x < 128; ++x) counts[x] = std::uint8_t(CountCards(CardSet(x)));
  return counts;
}
constexpr std::array<std::uint8_t, 128> kSevenBitCounts = SevenBitCounts();

bool SameShape(const TableEntry& e, const TableKey& key, std::uint8_t tag) {
  return e.plane1 == key.plane1 && e.plane2 == key.plane2 && e.tag == tag &&
         GroupCounts(e.cards) == key.counts;
}

constexpr std::array<int, kDeckSize> BitPoints() {
  std::array<int, kDeckSize> points{};
  for (Card card = 1; card <= kDeckSize; ++card) points[card - 1] = CardPoints(card);
  return points;
}
constexpr std::array<int, kDeckSize> kBitPoints = BitPoints();

// Two sets of one shape, place by place: the points the cards of `current` have more
// than those of `stored` (gain) and less (loss). False when some place differs.
bool SamePoints(CardSet stored, CardSet current, int& gain, int& loss) {
  gain = loss = 0;
  for (const CardSet group : kGroupSets) {
    CardSet a = stored & group;
    CardSet b = current & group;
    if (a == b) continue;
    for (; a; a &= a - 1, b &= b - 1) {
      const int d = kBitPoints[std::countr_zero(b)] - kBitPoints[std::countr_zero(a)];
      if (d > 0)
        gain += d;
      else
        loss -= d;
    }
  }
  return gain == 0 && loss == 0;
}

}  // namespace

CardSet GroupCounts(CardSet cards) {
  // Trumps in two slices of seven bits, each plain group in one.
  static_assert(GroupSet(0) == 0x3FFF && GroupSet(1) == CardSet{0x3F} << GroupShift(1) &&
                GroupSet(2) == CardSet{0x3F} << GroupShift(2) &&
                GroupSet(3) == CardSet{0x3F} << GroupShift(3));
  const auto& n = kSevenBitCounts;
  CardSet counts = (CardSet{1} << (n[cards & 0x7F] + n[(cards >> 7) & 0x7F])) - 1;
  for (int g = 1; g < kGroups; ++g)
    counts |= ((CardSet{1} << n[(cards >> GroupShift(g)) & 0x3F]) - 1) << GroupShift(g);
  return counts;
}

std::uint64_t HashHands(CardSet a, CardSet b, CardSet c, std::uint8_t tag) {
  std::uint64_t h = (std::uint64_t{a} << 32 | b) * 0x9E3779B97F4A7C15ull;
  h ^= (std::uint64_t{c} << 8 | tag) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  return h * 0xBF58476D1CE4E5B9ull;
}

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
  return std::size_t(HashHands(key.counts, key.plane1, key.plane2, key.tag) >> (64 - bucketBits));
}

TableBounds TranspositionTable::Find(const TableKey& key, std::size_t bucket, int pointsInPlay,
                                     int alpha, int beta) const {
  const std::uint8_t tag = std::uint8_t(key.tag | generation << kGenerationShift);
  TableBounds found{0, pointsInPlay, kNoCard};
  Card otherLead = kNoCard;
  for (const TableEntry& e : buckets[bucket].entries) {
    if (!SameShape(e, key, tag)) continue;
    if (e.cards == key.cards) {
      found.lower = std::max<int>(found.lower, e.lower);
      found.upper = std::min<int>(found.upper, e.upper);
      if (e.bestLead != kNoCard) found.bestLead = e.bestLead;
      continue;
    }
    if (e.bestLead != kNoCard) otherLead = e.bestLead;
    // Widening only loosens the bounds: unless they settle the window already, skip it.
    if (e.lower < beta && e.upper > alpha) continue;
    int gain, loss;
    SamePoints(e.cards, key.cards, gain, loss);
    found.lower = std::max(found.lower, e.lower - loss);
    found.upper = std::min(found.upper, e.upper + gain);
  }
  if (found.bestLead == kNoCard) found.bestLead = otherLead;
  return found;
}

void TranspositionTable::Store(const TableKey& key, std::size_t index, int lower, int upper,
                               Card bestLead) {
  const std::uint8_t tag = std::uint8_t(key.tag | generation << kGenerationShift);
  Bucket& bucket = buckets[index];
  int gain, loss;
  for (TableEntry& e : bucket.entries) {
    if (SameShape(e, key, tag) && SamePoints(e.cards, key.cards, gain, loss)) {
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
