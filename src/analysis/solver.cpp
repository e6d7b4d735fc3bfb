#include "analysis/solver.h"

#include <algorithm>
#include <bit>
#include <cassert>

#include "rules/trick.h"

namespace orv {

// What the search asks of the rules, asked once and kept in tables.
struct Solver::RuleTables {
  // Groups a seat may play: [0 leading, 1 + led group][on the opening side][held groups].
  std::array<std::array<std::array<std::uint8_t, 16>, 2>, 5> allowedGroups{};
  std::array<CardSet, 16> groupsSet{};  // the cards of a set of groups
  // [led group][winning card][card]: the card takes the trick from the winning card.
  std::array<std::array<std::array<bool, 33>, 33>, 4> beats{};
  // [led group]: the cards that can take a trick led in that group. Of those in a trick
  // the lowest numbered takes it (checked when the tables are built).
  std::array<CardSet, 4> contenders{};
};

// compress[live][x]: the bits of x that lie in `live`, packed into the low bits in their
// order (seven-bit slices): how a table key gives each place its seat.
struct Solver::ShapeTables {
  std::array<std::array<std::uint8_t, 128>, 128> compress{};
};

namespace {

Solver::RuleTables BuildRuleTables() {
  Solver::RuleTables r;
  for (int groups = 0; groups < 16; ++groups)
    for (int g = 0; g < kGroups; ++g)
      if (groups & (1 << g)) r.groupsSet[groups] |= GroupSet(g);
  // Seat 1 holds the strongest card of each held group; whether it may play a group is
  // IsLegalCard's answer for that card.
  for (int situation = 0; situation <= kGroups; ++situation) {
    for (int openingSide = 0; openingSide < 2; ++openingSide) {
      for (int held = 0; held < 16; ++held) {
        TableState t;
        t.OpeningTeam13 = std::uint8_t(openingSide);
        t.LedGroup = std::uint8_t(situation == 0 ? 0 : situation - 1);
        for (int g = 0; g < kGroups; ++g)
          if (held & (1 << g)) t.Hands[1][++t.CardsLeft] = GroupFirstCard(g);
        const int position = situation == 0 ? 1 : 2;
        for (int g = 0; g < kGroups; ++g)
          if ((held & (1 << g)) && IsLegalCard(t, 1, position, GroupFirstCard(g)))
            r.allowedGroups[situation][openingSide][held] |= std::uint8_t(1 << g);
      }
    }
  }
  for (int led = 0; led < kGroups; ++led) {
    for (Card winning = 1; winning <= kDeckSize; ++winning) {
      for (Card card = 1; card <= kDeckSize; ++card) {
        const std::array<Card, 5> twoCards = {0, winning, card, 0, 0};
        r.beats[led][winning][card] = card != winning && TrickWinnerPosition(twoCards, led) == 2;
      }
    }
  }
  for (int led = 0; led < kGroups; ++led) {
    for (Card card = 1; card <= kDeckSize; ++card)
      if (CardGroup(card) == led || r.beats[led][GroupFirstCard(led)][card])
        r.contenders[led] |= CardBit(card);
    for (Card stronger = 1; stronger <= kDeckSize; ++stronger)
      for (Card weaker = Card(stronger + 1); weaker <= kDeckSize; ++weaker)
        assert(!(r.contenders[led] & CardBit(stronger)) || !(r.contenders[led] & CardBit(weaker)) ||
               r.beats[led][weaker][stronger]);
  }
  return r;
}

// Built on first use, so no other file's start-up code can find them empty.
const Solver::RuleTables& Rules() {
  static const Solver::RuleTables tables = BuildRuleTables();
  return tables;
}

// Runs: two or more cards of one group next to each other and equal in points (the
// queens, the jacks, and the nine, eight and seven of every group). Only inside a run can
// two cards stand for each other.
constexpr int CountRuns() {
  int count = 0;
  for (Card card = 1; card < kDeckSize; ++card)
    if (CardGroup(Card(card + 1)) == CardGroup(card) &&
        CardPoints(Card(card + 1)) == CardPoints(card) &&
        (card == 1 || CardGroup(Card(card - 1)) != CardGroup(card) ||
         CardPoints(Card(card - 1)) != CardPoints(card)))
      ++count;
  return count;
}
constexpr int kRunCount = CountRuns();

struct CardTables {
  std::array<int, 33> points{};
  std::array<std::array<std::uint8_t, 256>, 4> bytePoints{};  // points of a set, byte by byte
  std::array<int, kRunCount> runShift{};                      // bit of the run's strongest card
  std::array<CardSet, kRunCount> runMask{};  // the run's width in low bits (at most four)
  // repeats[inPlay][hand], for four-bit slices of a run: the cards of `hand` whose next
  // stronger card in play is also in `hand`.
  std::array<std::array<std::uint8_t, 16>, 16> repeats{};
};

constexpr CardTables BuildCardTables() {
  CardTables t;
  for (Card card = 0; card <= kDeckSize; ++card) t.points[card] = CardPoints(card);
  for (int byte = 0; byte < 4; ++byte)
    for (int bits = 0; bits < 256; ++bits)
      for (int b = 0; b < 8; ++b)
        if (bits & (1 << b))
          t.bytePoints[byte][bits] =
              std::uint8_t(t.bytePoints[byte][bits] + CardPoints(Card(8 * byte + b + 1)));
  int run = 0;
  for (Card card = 1; card <= kDeckSize;) {
    Card end = card;
    while (end < kDeckSize && CardGroup(Card(end + 1)) == CardGroup(card) &&
           CardPoints(Card(end + 1)) == CardPoints(card))
      ++end;
    if (end > card) {
      t.runShift[run] = card - 1;
      t.runMask[run] = (CardSet{1} << (end - card + 1)) - 1;
      ++run;
    }
    card = Card(end + 1);
  }
  for (int live = 0; live < 16; ++live) {
    for (int x = 0; x < 16; ++x) {
      int previousOwn = 0;
      for (int b = 0; b < 4; ++b) {
        if (!(live & (1 << b))) continue;
        if ((x & (1 << b)) && previousOwn) t.repeats[live][x] |= std::uint8_t(1 << b);
        previousOwn = x & (1 << b);
      }
    }
  }
  return t;
}

constexpr CardTables kCards = BuildCardTables();

// The cards of the runs other than their strongest.
constexpr CardSet RunTails() {
  CardSet tails = 0;
  for (int i = 0; i < kRunCount; ++i)
    tails |= (kCards.runMask[i] & ~CardSet{1}) << kCards.runShift[i];
  return tails;
}
constexpr CardSet kRunTails = RunTails();

// The run each card lies in (by bit), for the cards of runs.
constexpr std::array<std::uint8_t, kDeckSize> RunOf() {
  std::array<std::uint8_t, kDeckSize> run{};
  for (int i = 0; i < kRunCount; ++i)
    for (int b = 0; b < 4; ++b)
      if (kCards.runMask[i] & (CardSet{1} << b)) run[kCards.runShift[i] + b] = std::uint8_t(i);
  return run;
}
constexpr std::array<std::uint8_t, kDeckSize> kRunOf = RunOf();
static_assert(kRunCount == 6);
static_assert(kCards.runMask[0] == 0xF && kCards.runShift[0] == 0);  // the queens

constexpr std::uint64_t kCancelCheckInterval = 4096;

// From this many tricks left on, a card found better than the best so far is valued by
// null-window steps rather than one search with an open window.
constexpr int kStepTricks = 6;

Card LowestCard(CardSet cards) {
  return Card(std::countr_zero(cards) + 1);
}
CardSet LowestBit(CardSet cards) {
  return cards & (~cards + 1);
}

struct PrefixTables {
  std::array<CardSet, 33> prefix{};  // the cards of the card's group from its strongest down to it
  std::array<CardSet, 33> others{};  // the other cards of the card's group
  std::array<std::uint8_t, 33> group{};    // CardGroup
  std::array<std::uint64_t, 33> length{};  // one in the card's group's four bits of `lengths`
};
constexpr PrefixTables BuildPrefixTables() {
  PrefixTables t;
  for (Card card = 1; card <= kDeckSize; ++card) {
    const int g = CardGroup(card);
    t.prefix[card] = (CardBit(card) << 1) - CardBit(GroupFirstCard(g));
    t.others[card] = GroupSet(g) & ~CardBit(card);
    t.group[card] = std::uint8_t(g);
    t.length[card] = std::uint64_t{1} << (4 * g);
  }
  return t;
}
constexpr PrefixTables kPrefix = BuildPrefixTables();

// The cards of the group of `card` from its strongest down to `card`: how the search
// notes that the place of `card` in its group mattered (see transposition_table.h).
CardSet PrefixTo(Card card) {
  return kPrefix.prefix[card];
}

// The card `winning` took a trick of the cards `trick` by its place in its group (another
// card of the group lay in the trick): the cards of its group down to it are relevant.
CardSet Decisive(CardSet trick, Card winning) {
  return trick & kPrefix.others[winning] ? kPrefix.prefix[winning] : 0;
}

// select[x][i]: the bit of the (i+1)-th lowest set bit of the seven-bit slice x.
struct SelectTable {
  std::array<std::array<std::uint8_t, 7>, 128> bit{};
};
constexpr SelectTable BuildSelect() {
  SelectTable t;
  for (int x = 0; x < 128; ++x) {
    int i = 0;
    for (int b = 0; b < 7; ++b)
      if (x & (1 << b)) t.bit[x][i++] = std::uint8_t(b);
  }
  return t;
}
constexpr SelectTable kSelect = BuildSelect();

constexpr std::array<std::uint8_t, 128> SliceCounts() {
  std::array<std::uint8_t, 128> counts{};
  for (int x = 0; x < 128; ++x) counts[x] = std::uint8_t(CountCards(CardSet(x)));
  return counts;
}
constexpr std::array<std::uint8_t, 128> kSliceCount = SliceCounts();

// The cards of `cards` at the places `places` (the strongest of each group in play), as
// the relevant cards of their groups.
CardSet CardsOfPlaces(CardSet places, CardSet cards) {
  CardSet relevant = 0;
  // Trumps, fourteen bits, in two slices of seven.
  const int trumps = CountCards(places & GroupSet(kTrumpGroup));
  if (trumps > 0) {
    const int low = kSliceCount[cards & 0x7F];
    const int bit = trumps <= low ? kSelect.bit[cards & 0x7F][trumps - 1]
                                  : 7 + kSelect.bit[(cards >> 7) & 0x7F][trumps - low - 1];
    relevant |= (CardSet{2} << bit) - 1;
  }
  for (int g = 1; g < kGroups; ++g) {
    const int count = kSliceCount[(places >> GroupShift(g)) & 0x3F];
    if (count == 0) continue;
    const int bit = kSelect.bit[(cards >> GroupShift(g)) & 0x3F][count - 1];
    relevant |= ((CardSet{2} << bit) - 1) << GroupShift(g);
  }
  return relevant;
}

int HeldGroups(CardSet hand) {
  return (hand & GroupSet(0) ? 1 : 0) | (hand & GroupSet(1) ? 2 : 0) |
         (hand & GroupSet(2) ? 4 : 0) | (hand & GroupSet(3) ? 8 : 0);
}

int PointsOf(CardSet cards) {
  const auto& t = kCards.bytePoints;
  return t[0][cards & 0xFF] + t[1][(cards >> 8) & 0xFF] + t[2][(cards >> 16) & 0xFF] +
         t[3][cards >> 24];
}

// The cards worth 0, 2, 3, 4, 10 and 11 points: the cheapest first.
constexpr int kPointClasses = 6;
constexpr std::array<int, kPointClasses> kClassPoints = {0, 2, 3, 4, 10, 11};
constexpr std::array<CardSet, kPointClasses> PointClassSets() {
  std::array<CardSet, kPointClasses> sets{};
  for (Card card = 1; card <= kDeckSize; ++card)
    for (int i = 0; i < kPointClasses; ++i)
      if (CardPoints(card) == kClassPoints[i]) sets[i] |= CardBit(card);
  return sets;
}
constexpr std::array<CardSet, kPointClasses> kClassSets = PointClassSets();

// For each card, the cards worth as many points.
constexpr std::array<CardSet, 33> PointSets() {
  std::array<CardSet, 33> sets{};
  for (Card card = 1; card <= kDeckSize; ++card)
    for (int i = 0; i < kPointClasses; ++i)
      if (kClassSets[i] & CardBit(card)) sets[card] = kClassSets[i];
  return sets;
}
constexpr std::array<CardSet, 33> kPointSet = PointSets();

// The points of the `count` cheapest cards of a set.
int CheapestPoints(CardSet cards, int count) {
  if (count <= 0) return 0;
  if (count == 1) {  // the usual case, without counting
    for (int i = 0; i < kPointClasses; ++i)
      if (cards & kClassSets[i]) return kClassPoints[i];
  }
  int sum = 0;
  for (int i = 0; count > 0; ++i) {
    const int n = std::min(count, CountCards(cards & kClassSets[i]));
    sum += n * kClassPoints[i];
    count -= n;
  }
  return sum;
}

// The most points the side of seat indexes `side` and `side + 2` can take in the tricks
// left when the other side holds trumps above all of this side's. An opponent holding m
// such trumps wins m tricks at least, and those trumps whatever trick they fall into; in
// the other tricks each seat puts one card, at best one worth the most: each seat keeps
// its m cheapest cards (an opponent its own such trumps among them) out of the count.
int MostPoints(const std::array<CardSet, 4>& hands, int side, int pointsInPlay) {
  const CardSet trumps = GroupSet(kTrumpGroup);
  const CardSet ownTrumps = (hands[side] | hands[side + 2]) & trumps;
  const CardSet above = ownTrumps ? LowestBit(ownTrumps) - 1 : trumps;
  const CardSet masters1 = hands[side + 1] & above;
  const CardSet masters2 = hands[(side + 3) & 3] & above;
  const int count1 = (masters1 & (masters1 - 1)) == 0 ? masters1 != 0 : CountCards(masters1);
  const int count2 = (masters2 & (masters2 - 1)) == 0 ? masters2 != 0 : CountCards(masters2);
  const int lost = std::max(count1, count2);
  return pointsInPlay - PointsOf(masters1 | masters2) - CheapestPoints(hands[side], lost) -
         CheapestPoints(hands[side + 2], lost) -
         CheapestPoints(hands[side + 1] & ~masters1, lost - count1) -
         CheapestPoints(hands[(side + 3) & 3] & ~masters2, lost - count2);
}

// Bounds on the points seats 1 and 3 take from the start of a trick on. Only the side
// holding the strongest trump has trumps that no card of the other side can beat. The
// bounds depend on the places of the trumps down to the other side's strongest
// (`relevant`); when that side holds none, only on how many each hand holds.
std::pair<int, int> TrickStartBounds(const std::array<CardSet, 4>& hands, int pointsInPlay,
                                     CardSet& relevant) {
  const CardSet trumps13 = (hands[0] | hands[2]) & GroupSet(kTrumpGroup);
  const CardSet trumps24 = (hands[1] | hands[3]) & GroupSet(kTrumpGroup);
  relevant = 0;
  if ((trumps13 | trumps24) == 0) return {0, pointsInPlay};
  if (LowestBit(trumps13 | trumps24) & trumps13) {
    if (trumps24) relevant = PrefixTo(LowestCard(trumps24));
    return {pointsInPlay - MostPoints(hands, 1, pointsInPlay), pointsInPlay};
  }
  if (trumps13) relevant = PrefixTo(LowestCard(trumps13));
  return {0, MostPoints(hands, 0, pointsInPlay)};
}

Solver::ShapeTables BuildShapeTables() {
  Solver::ShapeTables t;
  for (int live = 0; live < 128; ++live) {
    for (int x = 0; x < 128; ++x) {
      int packed = 0, at = 0;
      for (int b = 0; b < 7; ++b) {
        if (!(live & (1 << b))) continue;
        if (x & (1 << b)) packed |= 1 << at;
        ++at;
      }
      t.compress[live][x] = std::uint8_t(packed);
    }
  }
  return t;
}

// Built on first use, like the rule tables.
const Solver::ShapeTables& Shapes() {
  static const Solver::ShapeTables tables = BuildShapeTables();
  return tables;
}

// The shape is packed in seven-bit slices: trumps in two, each plain group in one.
static_assert(GroupSet(0) == 0x3FFF && GroupSet(1) == CardSet{0x3F} << GroupShift(1) &&
              GroupSet(2) == CardSet{0x3F} << GroupShift(2) &&
              GroupSet(3) == CardSet{0x3F} << GroupShift(3));

// The key of the hands: their cards, and in every group the seats holding its cards in
// play, strongest first, packed to the group's first bits.
TableKey ShapeKey(const Solver::ShapeTables& shapes, const std::array<CardSet, 4>& hands,
                  std::uint64_t lengths, std::uint8_t tag) {
  const auto& compress = shapes.compress;
  const auto& count = kSliceCount;
  const CardSet cards = hands[0] | hands[1] | hands[2] | hands[3];
  const CardSet seats24 = hands[1] | hands[3];
  const CardSet seats34 = hands[2] | hands[3];
  TableKey key{cards, 0, 0, 0, lengths, tag};
  // Trumps, fourteen bits, in two slices of seven.
  const CardSet low = cards & 0x7F;
  const CardSet high = (cards >> 7) & 0x7F;
  const int lowCount = count[low];
  CardSet counts = (CardSet{1} << (lowCount + count[high])) - 1;
  for (int g = 1; g < kGroups; ++g)
    counts |= ((CardSet{1} << count[(cards >> GroupShift(g)) & 0x3F]) - 1) << GroupShift(g);
  key.hashed = HashedPlaces(counts);
  key.plane1 = compress[low][seats24 & 0x7F] | CardSet{compress[high][(seats24 >> 7) & 0x7F]}
                                                   << lowCount;
  key.plane2 = compress[low][seats34 & 0x7F] | CardSet{compress[high][(seats34 >> 7) & 0x7F]}
                                                   << lowCount;
  for (int g = 1; g < kGroups; ++g) {
    const int shift = GroupShift(g);
    const CardSet live = (cards >> shift) & 0x3F;
    key.plane1 |= CardSet{compress[live][(seats24 >> shift) & 0x3F]} << shift;
    key.plane2 |= CardSet{compress[live][(seats34 >> shift) & 0x3F]} << shift;
  }
  return key;
}

// The number of cards of each group in each hand, four bits each (see TableKey).
std::uint64_t Lengths(const std::array<CardSet, 4>& hands) {
  const auto& count = kSliceCount;
  std::uint64_t lengths = 0;
  for (int s = 0; s < kSeats; ++s) {
    const CardSet h = hands[s];
    lengths |= (std::uint64_t(count[h & 0x7F] + count[(h >> 7) & 0x7F]) |
                std::uint64_t(count[(h >> GroupShift(1)) & 0x3F]) << 4 |
                std::uint64_t(count[(h >> GroupShift(2)) & 0x3F]) << 8 |
                std::uint64_t(count[(h >> GroupShift(3)) & 0x3F]) << 12)
               << (16 * s);
  }
  return lengths;
}

// A lead as the table keeps it: its group and its rank among the leader's cards of the
// group (1 + group * 8 + rank), so that it names the same card in every position the
// entry stands for.
std::uint8_t LeadCode(CardSet hand, Card card) {
  const int g = CardGroup(card);
  return std::uint8_t(1 + g * 8 + CountCards(hand & GroupSet(g) & (CardBit(card) - 1)));
}

Card LeadCard(CardSet hand, std::uint8_t code) {
  if (code == 0) return kNoCard;
  CardSet cards = hand & GroupSet((code - 1) / 8);
  for (int rank = (code - 1) % 8; rank > 0 && cards; --rank) cards &= cards - 1;
  return cards ? LowestCard(cards) : kNoCard;
}

}  // namespace

Solver::Solver()
    : rules(&Rules()),
      shapes(&Shapes()),
      replies(std::make_unique<Replies>()),
      endings(std::make_unique<Endings>()) {
  replies->fill(Reply{});
  endings->fill(Ending{});
}

void Solver::Clear() {
  table.Clear();
  nearTable.Clear();
  replies->fill(Reply{});
  endings->fill(Ending{});
}

std::size_t Solver::MemoryBytes() const {
  return sizeof(Solver) + sizeof(Replies) + sizeof(Endings) + table.Bytes() + nearTable.Bytes();
}

bool Solver::Load(const SolverPosition& p) {
  aborted = false;
  if (!IsSolvable(p)) return false;
  nodes = 0;
  nextCancelCheck = 0;  // the flag is read at the first node, then every kCancelCheckInterval
  for (int s = 0; s < kSeats; ++s) hands[s] = p.hands[s + 1];
  trick = {};
  winner = {};
  leader = p.leader - 1;
  for (int position = 1; position <= p.trickCount; ++position) {
    hands[(leader + position - 1) & 3] |= CardBit(p.trick[position]);  // Place takes it out
    Place(position, p.trick[position]);
  }
  lengths = Lengths(hands);
  openingTeam = p.opening13 ? 0 : 1;
  cardsLeft = CountCards(p.hands[SeatToPlay(p)]);
  inPlay = hands[0] | hands[1] | hands[2] | hands[3];
  for (int position = 1; position <= p.trickCount; ++position) inPlay |= CardBit(trick[position]);
  pointsInPlay = PointsInPlay(p);
  taken13 = p.points13;
  taken24 = p.points24;
  return true;
}

bool Solver::CheckCancel() {
  if (++nodes < nextCancelCheck) return aborted;
  nextCancelCheck = nodes + kCancelCheckInterval;
  if (cancel && cancel->load(std::memory_order_relaxed)) aborted = true;
  if (deadline != std::chrono::steady_clock::time_point::max() &&
      std::chrono::steady_clock::now() >= deadline)
    aborted = true;
  return aborted;
}

CardSet Solver::LegalCards(int seatIndex, int position) const {
  return LegalOf(hands[seatIndex], seatIndex, position, ledGroup);
}

CardSet Solver::LegalOf(CardSet hand, int seatIndex, int position, int led) const {
  const int situation = position == 1 ? 0 : led + 1;
  const int openingSide = (seatIndex & 1) == openingTeam ? 1 : 0;
  return hand & rules->groupsSet[rules->allowedGroups[situation][openingSide][HeldGroups(hand)]];
}

// The legal cards less those equivalent to a stronger card of the same hand: cards
// equal in points are next to each other only inside a run, and there a card repeats its
// hand's stronger card when no other card in play lies between them.
CardSet Solver::Representatives(CardSet legal, CardSet hand) const {
  // Most hands hold no two cards of a run close enough; a quick look settles those.
  CardSet tails = legal & kRunTails & (hand << 1 | hand << 2 | hand << 3);
  if (tails == 0) return legal;
  // Only the runs those cards lie in.
  CardSet repeated = 0;
  while (tails) {
    const int i = kRunOf[std::countr_zero(tails)];
    const int shift = kCards.runShift[i];
    const CardSet mask = kCards.runMask[i];
    repeated |= CardSet{kCards.repeats[(inPlay >> shift) & mask][(hand >> shift) & mask]} << shift;
    tails &= ~(mask << shift);
  }
  return legal & ~repeated;
}

std::size_t Solver::ReplySlot(int seatIndex, int position) const {
  std::uint64_t h =
      (std::uint64_t{hands[seatIndex]} << 8 | std::uint64_t(seatIndex << 2 | (position - 1))) *
      0x9E3779B97F4A7C15ull;
  if (position > 1) {
    const int w = winner[position - 1];
    const bool partnerWinning = ((leader + w - 1) & 1) == (seatIndex & 1);
    h ^= (std::uint64_t{trick[w]} | std::uint64_t{partnerWinning} << 8 |
          std::uint64_t(ledGroup) << 16) *
         0xC2B2AE3D27D4EB4Full;
  }
  return std::size_t(h >> (64 - kReplyBits));
}

int Solver::OrderMoves(int seatIndex, int position, CardSet cards, Card first, Card second,
                       Card third, Moves& moves) const {
  const CardSet hand = hands[seatIndex];
  const CardSet partner = hands[(seatIndex + 2) & 3];
  const CardSet opponent1 = hands[(seatIndex + 1) & 3];
  const CardSet opponent2 = hands[(seatIndex + 3) & 3];
  int count = 0;
  if (position == 1) {
    // Leading: a card nothing outside the hand beats, then a lead to the partner's top
    // card of the group (either only when no opponent can trump it), then the cheapest.
    const CardSet trumps = GroupSet(kTrumpGroup);
    for (int g = 0; g < kGroups; ++g) {
      const CardSet group = GroupSet(g);
      if ((cards & group) == 0) continue;
      const bool ruffable =
          g != kTrumpGroup && (((opponent1 & group) == 0 && (opponent1 & trumps)) ||
                               ((opponent2 & group) == 0 && (opponent2 & trumps)));
      const CardSet top = LowestBit((partner | opponent1 | opponent2) & group);
      // Among the other leads: from a short plain group while holding trumps (to ruff it
      // later), and one the partner can ruff.
      int shortLead = 0;
      if (g != kTrumpGroup) {
        const int length = CountCards(hand & group);
        if (hand & trumps) shortLead = length == 1 ? 20 : length == 2 ? 10 : 0;
        if ((partner & group) == 0 && (partner & trumps)) shortLead += 10;
      }
      for (CardSet rest = cards & group; rest; rest &= rest - 1) {
        const CardSet bit = LowestBit(rest);
        const int points = kCards.points[LowestCard(bit)];
        int score = 100 - points + shortLead;
        if (!ruffable && (top & (bit - 1)) == 0)
          score = 350 + points;
        else if (!ruffable && (top & partner))
          score = 300 + points;
        moves[count++] = {LowestCard(bit), score};
      }
    }
  } else {
    // Following: points on a trick the partner holds, then a card that takes the trick
    // for good, then a card that takes it for now, then the cheapest card to lose.
    const Card winning = trick[winner[position - 1]];
    const bool partnerWinning = ((leader + winner[position - 1] - 1) & 1) == (seatIndex & 1);
    const auto& beats = rules->beats[ledGroup];
    Card threat = kNoCard;  // the strongest card an opponent still to play can put on
    if (position <= 3) {
      for (CardSet rest = LegalCards((seatIndex + 1) & 3, position + 1); rest; rest &= rest - 1)
        if (!threat || beats[threat][LowestCard(rest)]) threat = LowestCard(rest);
    }
    const bool partnerHolds = partnerWinning && (!threat || !beats[winning][threat]);
    for (CardSet rest = cards; rest; rest &= rest - 1) {
      const Card card = LowestCard(rest);
      const int points = kCards.points[card];
      int score = 100 - points;
      // The last card of a plain group, thrown while holding trumps, leaves a void to ruff.
      const int group = kPrefix.group[card];
      if (group != ledGroup && group != kTrumpGroup && (hand & GroupSet(kTrumpGroup)) &&
          (hand & kPrefix.others[card]) == 0)
        score += 5;
      if (partnerHolds)
        score = 400 + points;
      else if (beats[winning][card])
        score = !threat || !beats[card][threat] ? 350 + points : 200 - points;
      moves[count++] = {card, score};
    }
  }
  for (int i = 0; i < count; ++i) {
    if (moves[i].card == first)
      moves[i].score = 1002;
    else if (moves[i].card == second)
      moves[i].score = 1001;
    else if (moves[i].card == third)
      moves[i].score = 1000;
  }
  for (int i = 1; i < count; ++i) {
    const Move m = moves[i];
    int j = i;
    for (; j > 0 && moves[j - 1].score < m.score; --j) moves[j] = moves[j - 1];
    moves[j] = m;
  }
  return count;
}

inline void Solver::Place(int position, Card card) {
  const int seatIndex = (leader + position - 1) & 3;
  hands[seatIndex] ^= CardBit(card);
  lengths -= kPrefix.length[card] << (16 * seatIndex);
  trick[position] = card;
  if (position == 1) {
    ledGroup = kPrefix.group[card];
    winner[1] = 1;
  } else {
    const int before = winner[position - 1];
    winner[position] =
        rules->beats[ledGroup][trick[before]][card] ? std::uint8_t(position) : std::uint8_t(before);
  }
}

inline void Solver::Unplace(int position, Card card) {
  trick[position] = kNoCard;
  const int seatIndex = (leader + position - 1) & 3;
  hands[seatIndex] ^= CardBit(card);
  lengths += kPrefix.length[card] << (16 * seatIndex);
}

int Solver::LastTrick(CardSet gone, int leadSeat, CardSet& relevant) const {
  const CardSet cards = (hands[0] | hands[1] | hands[2] | hands[3]) & ~gone;
  const int led = CardGroup(LowestCard(hands[leadSeat] & ~gone));
  const CardSet top = LowestBit(cards & rules->contenders[led]);
#ifndef NDEBUG
  std::array<Card, 5> last{};
  for (int position = 1; position <= kSeats; ++position)
    last[position] = LowestCard(hands[(leadSeat + position - 1) & 3] & ~gone);
  assert(CardBit(last[TrickWinnerPosition(last, led)]) == top);
#endif
  relevant = Decisive(cards, LowestCard(top));
  return top & (hands[0] | hands[2]) ? PointsOf(cards) : 0;
}

// The last two tricks: the first in at most sixteen ways (each seat holds two cards),
// searched with the window open, the second then plays itself. The hands stay as they
// are. Values are the points of the leader's side, which the leader and its partner (the
// first and third turns) raise and the others lower; each turn stops when its value
// settles its window, and what its value depends on is then what the card that settled it
// depends on, else what all its cards depend on.
int Solver::LastTwoTricks(CardSet& relevant) {
  const auto& contenders = rules->contenders;
  const CardSet seats24 = hands[1] | hands[3], seats34 = hands[2] | hands[3];
  const CardSet cards = hands[0] | hands[1] | hands[2] | hands[3];
  const auto seatOf = [&](CardSet bit) {
    return ((bit & seats24) ? 1 : 0) | ((bit & seats34) ? 2 : 0);
  };
  const CardSet hand1 = hands[(leader + 1) & 3], hand2 = hands[(leader + 2) & 3],
                hand3 = hands[(leader + 3) & 3];
  ++nodes;
  int best0 = -1;
  CardSet all0 = 0, depends0 = 0;
  for (CardSet r0 = LegalOf(hands[leader], leader, 1, 0); r0; r0 &= r0 - 1) {
    ++nodes;
    // Along the first trick: the card winning it so far, the points.
    const CardSet b0 = LowestBit(r0);
    const int led = kPrefix.group[LowestCard(b0)];
    const CardSet contending = contenders[led];
    const CardSet group = kPrefix.others[LowestCard(b0)] | b0;
    const CardSet f1 = hand1 & group ? hand1 & group : hand1;
    const CardSet f2 = hand2 & group ? hand2 & group : hand2;
    const CardSet f3 = hand3 & group ? hand3 & group : hand3;
    const int points0 = kCards.points[LowestCard(b0)];
    const int alpha1 = best0, beta1 = pointsInPlay + 1;
    int best1 = kDeckPoints + 1;
    CardSet all1 = 0, depends1 = 0;
    for (CardSet r1 = f1; r1; r1 &= r1 - 1) {
      ++nodes;
      const CardSet b1 = LowestBit(r1);
      const CardSet win1 = LowestBit(b0 | (b1 & contending));
      const int points1 = points0 + kCards.points[LowestCard(b1)];
      const int alpha2 = alpha1, beta2 = std::min(beta1, best1);
      int best2 = -1;
      CardSet all2 = 0, depends2 = 0;
      for (CardSet r2 = f2; r2; r2 &= r2 - 1) {
        ++nodes;
        const CardSet b2 = LowestBit(r2);
        const CardSet win2 = LowestBit(win1 | (b2 & contending));
        const int points2 = points1 + kCards.points[LowestCard(b2)];
        const CardSet b012 = b0 | b1 | b2;
        const int alpha3 = std::max(alpha2, best2);
        int best3 = kDeckPoints + 1;
        CardSet all3 = 0, depends3 = 0;
        for (CardSet r3 = f3; r3; r3 &= r3 - 1) {
          const CardSet b3 = LowestBit(r3);
          const CardSet first = b012 | b3;
          const CardSet top1 = LowestBit(win2 | (b3 & contending));
          const int winner1 = seatOf(top1);
          const int points = points2 + kCards.points[LowestCard(b3)];
          const CardSet second = cards & ~first;
          const CardSet top2 =
              LowestBit(second & contenders[kPrefix.group[LowestCard(hands[winner1] & ~first)]]);
#ifndef NDEBUG
          std::array<Card, 5> last{0, LowestCard(b0), LowestCard(b1), LowestCard(b2),
                                   LowestCard(b3)};
          assert(CardBit(last[TrickWinnerPosition(last, led)]) == top1);
          assert(points == TrickPoints(last));
#endif
          const int value = (((winner1 ^ leader) & 1) == 0 ? points : 0) +
                            (((seatOf(top2) ^ leader) & 1) == 0 ? pointsInPlay - points : 0);
          const CardSet depends =
              Decisive(first, LowestCard(top1)) | Decisive(second, LowestCard(top2));
          all3 |= depends;
          best3 = std::min(best3, value);
          if (best3 <= alpha3) {
            depends3 = depends;
            break;
          }
          depends3 = all3;
        }
        all2 |= depends3;
        best2 = std::max(best2, best3);
        if (best2 >= beta2) {
          depends2 = depends3;
          break;
        }
        depends2 = all2;
      }
      all1 |= depends2;
      best1 = std::min(best1, best2);
      if (best1 <= alpha1) {
        depends1 = depends2;
        break;
      }
      depends1 = all1;
    }
    all0 |= depends1;
    best0 = std::max(best0, best1);
    depends0 = all0;
  }
  relevant = depends0;
  const int value13 = (leader & 1) == 0 ? best0 : pointsInPlay - best0;
  return value13;
}

int Solver::TwoTricksLeft(CardSet& relevant) {
  const Ending key{hands[0] | hands[1] | hands[2] | hands[3],
                   hands[1] | hands[3],
                   hands[2] | hands[3],
                   0,
                   Tag(),
                   0};
  const std::uint64_t h = HashHands(key.cards, key.seats24, key.seats34, key.tag);
  Ending& slot = (*endings)[std::size_t(h >> (64 - kEndingBits))];
  if (slot.cards == key.cards && slot.seats24 == key.seats24 && slot.seats34 == key.seats34 &&
      slot.tag == key.tag) {
    relevant = slot.relevant;
    return slot.value;
  }
  slot = key;
  slot.value = std::uint8_t(LastTwoTricks(relevant));
  slot.relevant = relevant;
  return slot.value;
}

int Solver::CompleteTrick(int alpha, int beta, CardSet& relevant) {
  assert(winner[4] == TrickWinnerPosition(trick, ledGroup));
  const int winnerSeat = (leader + winner[4] - 1) & 3;
  const CardSet played =
      CardBit(trick[1]) | CardBit(trick[2]) | CardBit(trick[3]) | CardBit(trick[4]);
  const int points = PointsOf(played);
  assert(points == TrickPoints(trick));
  const int gain = (winnerSeat & 1) == 0 ? points : 0;
  const CardSet decisive = Decisive(played, trick[winner[4]]);
  if (cardsLeft == 1) {
    relevant = decisive;
    return gain;
  }
  const std::array<Card, 5> saved = trick;
  const std::array<std::uint8_t, 5> savedWinner = winner;
  const int savedLeader = leader;
  const int savedLed = ledGroup;
  leader = winnerSeat;
  --cardsLeft;
  inPlay &= ~played;
  pointsInPlay -= points;
  trick = {};
  const int value = gain + SearchTrickStart(alpha - gain, beta - gain, relevant);
  relevant |= decisive;
  trick = saved;
  winner = savedWinner;
  leader = savedLeader;
  ledGroup = savedLed;
  ++cardsLeft;
  inPlay |= played;
  pointsInPlay += points;
  return value;
}

int Solver::SearchAfter(int position, int alpha, int beta, CardSet& relevant) {
  return position < 4 ? SearchNode(position + 1, alpha, beta, kNoCard, nullptr, relevant)
                      : CompleteTrick(alpha, beta, relevant);
}

std::uint8_t Solver::Tag() const {
  return std::uint8_t(leader | (openingTeam == 0 ? 4 : 0));
}

TableKey Solver::Key() const {
  assert(lengths == Lengths(hands));
  return ShapeKey(*shapes, hands, lengths, Tag());
}

int Solver::SearchTrickStart(int alpha, int beta, CardSet& relevant) {
  if (cardsLeft == 1) return LastTrick(0, leader, relevant);
  // Two tricks from the end the endings and a plain search cost less than the bounds and
  // the look-up.
  if (cardsLeft == 2) {
    // A window the points left cannot reach (the trick just taken settled it) holds for
    // any two cards a hand: nothing to look up. (Earlier the sure tricks answer it, with
    // a bound closer to the value.)
    if (beta <= 0 || alpha >= pointsInPlay) {
      relevant = 0;
      return beta <= 0 ? 0 : pointsInPlay;
    }
    return TwoTricksLeft(relevant);
  }
  const bool near = cardsLeft <= 3;
  TranspositionTable& memory = near ? nearTable : table;
  const TableKey key = Key();
  const std::size_t bucket = memory.BucketIndex(key);
  memory.Prefetch(bucket);
  CardSet sure;
  auto [lower, upper] = TrickStartBounds(hands, pointsInPlay, sure);
  if (lower >= beta || upper <= alpha) {
    relevant = sure;
    return lower >= beta ? lower : upper;
  }
  const TableBounds known = memory.Find(key, bucket, pointsInPlay, alpha, beta);
  // The cards each bound depends on, worked out when needed: the sure tricks' or, when
  // the table's bound is tighter, the relevant places of the entry it came from.
  const bool lowerKnown = known.lower > lower, upperKnown = known.upper < upper;
  if (lowerKnown) lower = known.lower;
  if (upperKnown) upper = known.upper;
  const auto lowerCards = [&] {
    return lowerKnown ? CardsOfPlaces(known.lowerPlaces, key.cards) : sure;
  };
  const auto upperCards = [&] {
    return upperKnown ? CardsOfPlaces(known.upperPlaces, key.cards) : sure;
  };
  // The bounds may decide the window already; otherwise they narrow it.
  if (lower >= beta) {
    relevant = lowerCards();
    return lower;
  }
  if (upper <= alpha) {
    relevant = upperCards();
    return upper;
  }
  if (lower == upper) {
    relevant = lowerCards() | upperCards();
    return lower;
  }
  const int a = std::max(alpha, lower);
  const int b = std::min(beta, upper);
  Card best = kNoCard;
  CardSet searched;
  const int value = SearchNode(1, a, b, LeadCard(hands[leader], known.bestLead), &best, searched);
  if (aborted) return 0;
  // The table keeps what the search proves alone; the caller also learns what the bounds
  // that narrowed the window depend on.
  relevant = searched | (a > alpha ? lowerCards() : 0) | (b < beta ? upperCards() : 0);
  // A lead is worth keeping when it did better than the window's bound for its side.
  const bool maximising = (leader & 1) == 0;
  if (maximising ? value <= a : value >= b) best = kNoCard;
  memory.Store(key, bucket, GroupCounts(searched & key.cards), value > a ? value : 0,
               value < b ? value : pointsInPlay, best ? LeadCode(hands[leader], best) : 0);
  return value;
}

int Solver::SearchNode(int position, int alpha, int beta, Card first, Card* bestCard,
                       CardSet& relevant) {
  relevant = 0;
  if (CheckCancel()) return 0;
  const int seatIndex = (leader + position - 1) & 3;
  const bool maximising = (seatIndex & 1) == 0;
  const CardSet legal = LegalCards(seatIndex, position);
  const CardSet cards = Representatives(legal, hands[seatIndex]);
  if ((cards & (cards - 1)) == 0) {  // a single card to try
    const Card card = LowestCard(cards);
    Place(position, card);
    const int value = SearchAfter(position, alpha, beta, relevant);
    Unplace(position, card);
    if (bestCard) *bestCard = card;
    if (legal != cards) relevant |= Standins(legal & ~cards, relevant);
    return aborted ? 0 : value;
  }
  const std::size_t slot = ReplySlot(seatIndex, position);
  int best = maximising ? -1 : kDeckPoints + 1;
  Card bestMove = kNoCard;
  CardSet all = 0;    // what the values of all the cards tried depend on
  CardSet twins = 0;  // cards known to be worth what a card tried was worth
  // The table's best lead, else the last refutation, is tried before the others are
  // even ordered: it usually settles the node alone.
  const Card reply = (*replies)[slot].last;
  const Card early = first != kNoCard && (cards & CardBit(first))   ? first
                     : reply != kNoCard && (cards & CardBit(reply)) ? reply
                                                                    : kNoCard;
  Moves moves;
  int count = -1;  // the others, ordered once the early card has not refuted the window
  for (int i = early != kNoCard ? -1 : 0;; ++i) {
    Card card;
    if (i < 0) {
      card = early;
    } else {
      if (count < 0) {
        const CardSet rest = (early != kNoCard ? cards & ~CardBit(early) : cards) & ~twins;
        count = OrderMoves(seatIndex, position, rest, first, reply, (*replies)[slot].before, moves);
      }
      if (i >= count) break;
      card = moves[i].card;
      if (twins & CardBit(card)) continue;
    }
    Place(position, card);
    int value;
    CardSet below, again = 0;
    // The first card gets the whole window; the others are tested against the best so
    // far with a null window and searched again only when they beat it.
    if (bestMove == kNoCard) {
      value = SearchAfter(position, alpha, beta, below);
    } else if (maximising) {
      value = SearchAfter(position, alpha, alpha + 1, below);
      if (value > alpha && value < beta && !aborted) value = Raise(position, value, beta, again);
    } else {
      value = SearchAfter(position, beta - 1, beta, below);
      if (value < beta && value > alpha && !aborted) value = Lower(position, alpha, value, again);
    }
    Unplace(position, card);
    if (aborted) return 0;
    below |= again;
    all |= below;
    // A card whose place did not matter: the hand's other cards of its group and points
    // whose places did not matter either would do just the same.
    if ((below & CardBit(card)) == 0)
      twins |= cards & kPrefix.others[card] & kPointSet[card] & ~below;
    if (maximising ? value > best : value < best) {
      best = value;
      bestMove = card;
    }
    if (maximising)
      alpha = std::max(alpha, best);
    else
      beta = std::min(beta, best);
    if (alpha >= beta) {
      Reply& r = (*replies)[slot];
      if (r.last != bestMove) r = {bestMove, r.last};
      relevant = below;  // this card alone proves the bound
      if (bestCard) *bestCard = bestMove;
      return best;
    }
  }
  // Every card was needed: the cards not tried stand for the ones tried with them.
  relevant = legal != cards ? all | Standins(legal & ~cards, all) : all;
  if (bestCard) *bestCard = bestMove;
  return best;
}

// A card not tried because a stronger card of the same hand, with nothing in play between
// them, stands for it: where the stronger card's place is relevant, the place of the card
// it stands for is too (in a position that differs below, the two may not be alike).
CardSet Solver::Standins(CardSet skipped, CardSet relevant) const {
  CardSet more = 0;
  for (; skipped; skipped &= skipped - 1) {
    const Card card = LowestCard(skipped);
    const CardSet stronger = inPlay & kPrefix.others[card] & (CardBit(card) - 1);
    if (relevant & (CardSet{1} << (31 - std::countl_zero(stronger)))) more |= PrefixTo(card);
  }
  return more;
}

int Solver::Raise(int position, int value, int beta, CardSet& relevant) {
  relevant = 0;
  if (cardsLeft < kStepTricks) return SearchAfter(position, value - 1, beta, relevant);
  while (value < beta && !aborted) {
    CardSet below;
    const int above = SearchAfter(position, value, value + 1, below);
    relevant |= below;
    if (above <= value) break;
    value = above;
  }
  return value;
}

int Solver::Lower(int position, int alpha, int value, CardSet& relevant) {
  relevant = 0;
  if (cardsLeft < kStepTricks) return SearchAfter(position, alpha, value + 1, relevant);
  while (value > alpha && !aborted) {
    CardSet above;
    const int below = SearchAfter(position, value - 1, value, above);
    relevant |= above;
    if (below >= value) break;
    value = below;
  }
  return value;
}

int Solver::Exact(int position, int guess, CardSet& relevant) {
  CardSet more = 0;
  if (guess < 0) return SearchAfter(position, -1, pointsInPlay + 1, relevant);
  // One null window at the guess says on which side the value lies.
  const int value = SearchAfter(position, guess - 1, guess, relevant);
  if (aborted) return 0;
  const int exact = value >= guess ? Raise(position, value, pointsInPlay + 1, more)
                                   : Lower(position, -1, value, more);
  relevant |= more;
  return exact;
}

int Solver::Convert(int value13, int seatIndex) const {
  return (seatIndex & 1) == 0 ? taken13 + value13 : taken24 + pointsInPlay - value13;
}

std::array<int, 33> Solver::SolveAllCards(const SolverPosition& p) {
  std::array<int, 33> result;
  result.fill(kNotPlayable);
  if (!Load(p)) return result;
  const int position = p.trickCount + 1;
  const int seatIndex = (leader + position - 1) & 3;
  const CardSet legal = LegalCards(seatIndex, position);
  const CardSet searched = Representatives(legal, hands[seatIndex]);
  Moves moves;
  const int count = OrderMoves(seatIndex, position, searched, kNoCard, kNoCard, kNoCard, moves);
  // Each card is valued exactly, the ones after the first in a window around the value
  // of the card before.
  int previous = -1;
  for (int i = 0; i < count && !aborted; ++i) {
    Place(position, moves[i].card);
    CardSet relevant;
    const int value = Exact(position, previous, relevant);
    previous = value;
    Unplace(position, moves[i].card);
    if (!aborted) result[moves[i].card] = Convert(value, seatIndex);
  }
  if (aborted) {
    result.fill(kNotPlayable);
    return result;
  }
  // An equivalent card is worth what the stronger card it stands with is worth.
  for (CardSet rest = legal & ~searched; rest; rest &= rest - 1) {
    const Card card = LowestCard(rest);
    const CardSet stronger = searched & GroupSet(CardGroup(card)) & (CardBit(card) - 1);
    result[card] = result[32 - std::countl_zero(stronger)];
  }
  return result;
}

int Solver::SolveBest(const SolverPosition& p) {
  if (!Load(p)) return kNotPlayable;
  const int position = p.trickCount + 1;
  const int seatIndex = (leader + position - 1) & 3;
  CardSet relevant;
  const int value = position == 1
                        ? SearchTrickStart(-1, pointsInPlay + 1, relevant)
                        : SearchNode(position, -1, pointsInPlay + 1, kNoCard, nullptr, relevant);
  return aborted ? kNotPlayable : Convert(value, seatIndex);
}

}  // namespace orv
