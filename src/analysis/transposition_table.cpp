#include "analysis/transposition_table.h"

#include <algorithm>
#include <bit>
#include <cassert>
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

// The points of the cards of a group in play, place by place, as classes four bits each.
constexpr std::array<int, 6> kClassPoints = {0, 2, 3, 4, 10, 11};
constexpr int PointClass(Card card) {
  int c = 0;
  while (kClassPoints[c] != CardPoints(card)) ++c;
  return c;
}
struct PlaceTables {
  // [slice][bits]: the classes of the cards of a seven-bit slice, strongest first: the
  // trumps' first seven cards, their last seven, a plain group's six.
  std::array<std::array<std::uint32_t, 128>, 3> classes{};
  std::array<std::uint8_t, 128> count{};
};
constexpr PlaceTables BuildPlaceTables() {
  PlaceTables t;
  constexpr Card kFirst[3] = {1, 8, 15};
  for (int slice = 0; slice < 3; ++slice) {
    for (int bits = 0; bits < 128; ++bits) {
      int at = 0;
      for (int b = 0; b < 7; ++b) {
        if (!(bits & (1 << b))) continue;
        const Card card = Card(kFirst[slice] + b);
        if (slice == 2 && b >= 6) continue;
        t.classes[slice][bits] |= std::uint32_t(PointClass(card)) << (4 * at++);
      }
      if (slice == 0) t.count[bits] = std::uint8_t(at);
    }
  }
  return t;
}
constexpr PlaceTables kPlaces = BuildPlaceTables();
static_assert(GroupSet(0) == 0x3FFF);

std::uint64_t PlacePoints(CardSet cards, int group) {
  if (group == kTrumpGroup)
    return kPlaces.classes[0][cards & 0x7F] | std::uint64_t{kPlaces.classes[1][(cards >> 7) & 0x7F]}
                                                  << (4 * kPlaces.count[cards & 0x7F]);
  return kPlaces.classes[2][(cards >> GroupShift(group)) & 0x3F];
}

constexpr std::array<std::array<std::uint8_t, 256>, 4> BytePoints() {
  std::array<std::array<std::uint8_t, 256>, 4> t{};
  for (int byte = 0; byte < 4; ++byte)
    for (int bits = 0; bits < 256; ++bits)
      for (int b = 0; b < 8; ++b)
        if (bits & (1 << b))
          t[byte][bits] = std::uint8_t(t[byte][bits] + CardPoints(Card(8 * byte + b + 1)));
  return t;
}
constexpr std::array<std::array<std::uint8_t, 256>, 4> kBytePoints = BytePoints();

int PointsOf(CardSet cards) {
  return kBytePoints[0][cards & 0xFF] + kBytePoints[1][(cards >> 8) & 0xFF] +
         kBytePoints[2][(cards >> 16) & 0xFF] + kBytePoints[3][cards >> 24];
}

// The seat index 0..3 at a place (its bit) of two planes.
int SeatAt(CardSet plane1, CardSet plane2, int bit) {
  return int((plane1 >> bit) & 1) | int((plane2 >> bit) & 1) << 1;
}

// Two positions that match (the same lengths, the same seats at the entry's relevant
// places): the points the cards of the key's position have more than those of the entry's
// they are matched with (gain), and less (loss). Relevant places are matched place by
// place, the other cards of each hand and group in order of strength.
void PointShift(const TableEntry& e, const TableKey& key,
                const std::array<std::uint64_t, kGroups>& keyPlaces, int& gain, int& loss) {
  gain = loss = 0;
  const auto add = [&](int d) {
    if (d > 0)
      gain += d;
    else
      loss -= d;
  };
  // The places whose classes differ among `places` (four bits each) of the two groups.
  const auto addPlaces = [&](std::uint64_t stored, std::uint64_t current, std::uint64_t places) {
    for (std::uint64_t x = (stored ^ current) & places; x != 0;) {
      const int shift = std::countr_zero(x) & ~3;
      x &= ~(std::uint64_t{15} << shift);
      add(kClassPoints[(current >> shift) & 15] - kClassPoints[(stored >> shift) & 15]);
    }
  };
  const CardSet differ = (e.plane1 ^ key.plane1) | (e.plane2 ^ key.plane2);
  for (int g = 0; g < kGroups; ++g) {
    const CardSet group = kGroupSets[g];
    const CardSet a = e.cards & group;
    if (a == (key.cards & group) && (differ & group) == 0) continue;
    const std::uint64_t stored = PlacePoints(e.cards, g), current = keyPlaces[g];
    if ((differ & group) == 0) {
      // The same seat at every place: the cards match place by place.
      addPlaces(stored, current, ~std::uint64_t{0});
      continue;
    }
    // The seats differ only at places that did not matter (the weakest few): the others
    // match place by place, these seat by seat in order of strength.
    const int relevant = CountCards(e.relevant & group);
    const int count = CountCards(a);
    addPlaces(stored, current, (std::uint64_t{1} << (4 * relevant)) - 1);
    const int base = std::countr_zero(group);
    unsigned matched = 0;
    for (int i = relevant; i < count; ++i) {
      const int seat = SeatAt(e.plane1, e.plane2, base + i);
      int j = relevant;
      while (j < count &&
             ((matched & (1u << j)) || SeatAt(key.plane1, key.plane2, base + j) != seat))
        ++j;
      assert(j < count);  // the same lengths: each seat holds as many of these places
      matched |= 1u << j;
      add(kClassPoints[(current >> (4 * j)) & 15] - kClassPoints[(stored >> (4 * i)) & 15]);
    }
  }
}

// The entry stands for the key's position: the same leader, opening side and generation
// (`tag`), the same lengths and the same seats at the entry's relevant places.
bool Matches(const TableEntry& e, const TableKey& key, std::uint8_t tag) {
  return e.tag == tag && e.lengths == key.lengths &&
         (((e.plane1 ^ key.plane1) | (e.plane2 ^ key.plane2)) & e.relevant) == 0;
}

bool SamePosition(const TableEntry& e, const TableKey& key) {
  return e.cards == key.cards && e.plane1 == key.plane1 && e.plane2 == key.plane2;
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
  const CardSet forced = key.hashed;
  std::uint64_t h = key.lengths * 0x9E3779B97F4A7C15ull ^ std::uint64_t{key.tag} << 59;
  h ^= (std::uint64_t{key.plane1 & forced} << 32 | (key.plane2 & forced)) * 0xC2B2AE3D27D4EB4Full;
  h ^= h >> 29;
  h *= 0xBF58476D1CE4E5B9ull;
  return std::size_t(h >> (64 - bucketBits));
}

TableBounds TranspositionTable::Find(const TableKey& key, std::size_t bucket, int pointsInPlay,
                                     int alpha, int beta) const {
  const std::uint8_t tag = std::uint8_t(key.tag | generation << kGenerationShift);
  TableBounds found{0, pointsInPlay, 0, 0, 0};
  std::uint8_t otherLead = 0;
  // Entries of other positions whose bounds, widened, could settle the window.
  std::array<const TableEntry*, kWays> others;
  int otherCount = 0;
  for (const TableEntry& e : buckets[bucket].entries) {
    if (!Matches(e, key, tag)) continue;
    if (SamePosition(e, key)) {
      if (e.lower > found.lower) found.lower = e.lower, found.lowerPlaces = e.relevant;
      if (e.upper < found.upper) found.upper = e.upper, found.upperPlaces = e.relevant;
      if (e.bestLead != 0) found.bestLead = e.bestLead;
      continue;
    }
    if (e.bestLead != 0) otherLead = e.bestLead;
    // Widening only loosens the bounds: unless they settle the window already, skip it.
    // And only when the points in play allow: the cards gain at least what they hold more
    // in all, and lose at least what they hold less.
    if (e.lower >= beta || e.upper <= alpha) {
      const int more = pointsInPlay - PointsOf(e.cards);
      if (e.lower + std::min(more, 0) >= beta || e.upper + std::max(more, 0) <= alpha)
        others[otherCount++] = &e;
    }
  }
  if (found.bestLead == 0) found.bestLead = otherLead;
  if (otherCount == 0 || found.lower >= beta || found.upper <= alpha) return found;
  std::array<std::uint64_t, kGroups> keyPlaces;
  for (int g = 0; g < kGroups; ++g) keyPlaces[g] = PlacePoints(key.cards, g);
  for (int i = 0; i < otherCount && found.lower < beta && found.upper > alpha; ++i) {
    const TableEntry& e = *others[i];
    int gain, loss;
    PointShift(e, key, keyPlaces, gain, loss);
    if (e.lower - loss > found.lower) found.lower = e.lower - loss, found.lowerPlaces = e.relevant;
    if (e.upper + gain < found.upper) found.upper = e.upper + gain, found.upperPlaces = e.relevant;
  }
  return found;
}

void TranspositionTable::Store(const TableKey& key, std::size_t index, CardSet relevant, int lower,
                               int upper, std::uint8_t bestLead) {
  const std::uint8_t tag = std::uint8_t(key.tag | generation << kGenerationShift);
  relevant |= key.hashed;
  Bucket& bucket = buckets[index];
  for (TableEntry& e : bucket.entries) {
    if (e.relevant != relevant || !Matches(e, key, tag)) continue;
    if (!SamePosition(e, key)) continue;
    e.lower = std::uint8_t(std::max<int>(e.lower, lower));
    e.upper = std::uint8_t(std::min<int>(e.upper, upper));
    if (bestLead != 0) e.bestLead = bestLead;
    return;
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
  *slot = TableEntry{key.lengths, key.cards,           key.plane1,          key.plane2, relevant,
                     tag,         std::uint8_t(lower), std::uint8_t(upper), bestLead,   0};
}

}  // namespace orv
