/*
 * Turns one line of name=value fields into a Position for the computer players. SplitFields
 * collects the words, and ReadFields reads them into a RawPosition of plain card lists. A fixed
 * chain of checks then runs on that: each card once, hand sizes, no eight-trump hand, legal trick
 * cards, best and points. Only after all of them pass does BuildTable write the TableState. One
 * Checker is shared by every step; each step returns false as soon as it fails, so the chain stops
 * at the first reason. ParseGiveHand reuses the same pieces for a single eight-card hand of seat
 * 1.
 */
#include "players/position_line.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

#include "rules/trick.h"

namespace orv {
namespace {

using CardList = std::vector<Card>;

// Every check on the line ends here: the first failure wins and is kept as the reason.
class Checker {
 public:
  explicit Checker(std::string& error) : error(error) {}
  // Only the first failure writes `error`, so a later failure in the same chain cannot replace the
  // reason. It always returns false, so a caller can write `return check.Fail(...)`.
  bool Fail(std::string reason) {
    if (ok) error = std::move(reason);
    ok = false;
    return false;
  }
  bool ok = true;

 private:
  std::string& error;
};

// Only a run of decimal digits passes; a sign, a space or empty text does not. The 19-digit cap
// keeps value*10+digit below 2^64 (nineteen nines is about 1e19), so the value cannot wrap before
// the max test. A seed therefore takes at most 19 digits.
std::optional<unsigned long long> ParseNumber(std::string_view text, unsigned long long max) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  unsigned long long value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + unsigned(ch - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

// A piece of the line as a reason quotes it: in single quotes, at most kQuotedBytes of
// it, every byte outside printable ASCII written as \xNN, so that what comes back to a
// terminal can neither be long nor hold a control sequence.
constexpr std::size_t kQuotedBytes = 24;

// The backslash is escaped as well, so a literal backslash in the input cannot pass for an escape.
// For example, "a<tab>b" comes back as 'a\x09b', and text longer than 24 bytes ends in '...
std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "'";
  for (const char ch : text.substr(0, kQuotedBytes)) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      out += ch;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  out += text.size() > kQuotedBytes ? "'..." : "'";
  return out;
}

// Always yields at least one part. Empty text gives one empty part, "1,,2" gives "1", "" and "2",
// and a trailing separator gives a trailing empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (;;) {
    const auto at = text.find(separator);
    parts.push_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

bool ParseCards(std::string_view text, std::string_view field, CardList& cards, Checker& check) {
  // Without this early return, Split would hand back one empty item, which ParseNumber refuses.
  // This is how an empty trick or a seat with no cards is written.
  if (text.empty()) return true;
  for (auto item : Split(text, ',')) {
    const auto card = ParseNumber(item, 32);
    // ParseNumber admits 0..32, so card 0 is refused here.
    if (!card || *card == 0)
      return check.Fail(std::string(field) + ": " + Quoted(item) + " is not a card 1..32");
    cards.push_back(Card(*card));
  }
  return true;
}

// name=value fields, each at most once, only the known names.
bool SplitFields(std::string_view line, const std::vector<std::string_view>& known,
                 std::map<std::string, std::string, std::less<>>& fields, Checker& check) {
  // Words are split on space, tab or CR. Each word is cut at its first '=', so a value may itself
  // hold '=' or be empty.
  std::size_t at = 0;
  while (at < line.size()) {
    if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
      ++at;
      continue;
    }
    auto end = line.find_first_of(" \t\r", at);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view word = line.substr(at, end - at);
    at = end;
    const auto eq = word.find('=');
    const std::string name(word.substr(0, eq));
    if (eq == std::string_view::npos)
      return check.Fail(Quoted(name) + " is not a name=value field");
    if (std::find(known.begin(), known.end(), name) == known.end())
      return check.Fail("unknown field " + Quoted(name));
    if (!fields.emplace(name, std::string(word.substr(eq + 1))).second)
      return check.Fail("field " + Quoted(name) + " given twice");
  }
  return true;
}

// The fields as read, before any check. `hands` index 0 is unused, and `best` stays empty when the
// line does not give it.
struct RawPosition {
  Seat leader = 0;
  int opening13 = 0;
  CardList trick;
  std::array<CardList, 5> hands;  // seats 1..4
  std::optional<Card> best;
  int points13 = 0;
  int points24 = 0;
};

// An absent optional field leaves `value` empty and succeeds. A present one must lie in min..max;
// for example, leader=5 fails with "leader must be a number 1..4".
bool ReadNumberField(const std::map<std::string, std::string, std::less<>>& fields,
                     const std::string& name, unsigned long long min, unsigned long long max,
                     bool required, std::optional<unsigned long long>& value, Checker& check) {
  const auto it = fields.find(name);
  if (it == fields.end()) {
    if (required) return check.Fail("missing field '" + name + "'");
    return true;
  }
  value = ParseNumber(it->second, max);
  if (!value || *value < min)
    return check.Fail(name + " must be a number " + std::to_string(min) + ".." +
                      std::to_string(max));
  return true;
}

bool ReadHands(std::string_view text, std::array<CardList, 5>& hands, Checker& check) {
  const auto parts = Split(text, '/');
  // A part may be empty, leaving that seat without cards; CheckHandSizes judges that later.
  if (parts.size() != 4) return check.Fail("hands: four hands separated by '/' expected");
  for (int seat = 1; seat <= kSeats; ++seat)
    if (!ParseCards(parts[seat - 1], "hands", hands[seat], check)) return false;
  return true;
}

bool ReadFields(std::string_view line, RawPosition& raw, Position& out, Checker& check) {
  std::map<std::string, std::string, std::less<>> fields;
  if (!SplitFields(
          line, {"leader", "trick", "hands", "opening13", "best", "points13", "points24", "seed"},
          fields, check))
    return false;
  std::optional<unsigned long long> leader, opening, best, p13, p24, seed;
  // Every numeric field is read before hands and trick, so a bad number is the reason given even
  // when the cards are also wrong. Leader and opening13 are required, so this test has passed only
  // when both hold values for the dereferences below.
  if (!ReadNumberField(fields, "leader", 1, 4, true, leader, check) ||
      !ReadNumberField(fields, "opening13", 0, 1, true, opening, check) ||
      !ReadNumberField(fields, "best", 1, 32, false, best, check) ||
      !ReadNumberField(fields, "points13", 0, kDeckPoints, false, p13, check) ||
      !ReadNumberField(fields, "points24", 0, kDeckPoints, false, p24, check) ||
      !ReadNumberField(fields, "seed", 0, ~0ull, false, seed, check))
    return false;
  if (!fields.count("hands")) return check.Fail("missing field 'hands'");
  if (!ReadHands(fields["hands"], raw.hands, check)) return false;
  if (fields.count("trick") && !ParseCards(fields["trick"], "trick", raw.trick, check))
    return false;
  raw.leader = Seat(*leader);
  raw.opening13 = int(*opening);
  if (best) raw.best = Card(*best);
  raw.points13 = int(p13.value_or(0));
  raw.points24 = int(p24.value_or(0));
  out.Seeded = seed.has_value();
  out.Seed = seed.value_or(0);
  return true;
}

// ParseCards has already kept every card within 1..32, so `seen` is indexed in range. Trick cards
// are marked first, so a card found in both the trick and a hand is reported on the hand.
bool CheckEachCardOnce(const RawPosition& raw, Checker& check) {
  std::array<bool, 33> seen{};
  auto mark = [&](Card c) {
    if (seen[c]) return check.Fail("card " + std::to_string(c) + " appears twice");
    seen[c] = true;
    return true;
  };
  for (Card c : raw.trick)
    if (!mark(c)) return false;
  for (int seat = 1; seat <= kSeats; ++seat)
    for (Card c : raw.hands[seat])
      if (!mark(c)) return false;
  return true;
}

bool CheckHandSizes(const RawPosition& raw, Checker& check) {
  const int played = int(raw.trick.size());
  // This must come before SeatAtPosition below, which is given at most position 4.
  if (played > 3) return check.Fail("trick: at most three cards before the seat to play");
  const Seat toPlay = SeatAtPosition(raw.leader, played + 1);
  const int size = int(raw.hands[toPlay].size());
  if (size < 1 || size > kHandSize)
    return check.Fail("seat " + std::to_string(toPlay) + ", to play, must hold 1..8 cards");
  for (int position = 1; position <= kSeats; ++position) {
    const Seat seat = SeatAtPosition(raw.leader, position);
    // The first `played` positions have played, so they hold one card fewer. With two trick cards
    // and 5 cards for the seat to play, positions 1 and 2 must hold 4 and positions 3 and 4 must
    // hold 5.
    const int expected = position <= played ? size - 1 : size;
    if (int(raw.hands[seat].size()) != expected)
      return check.Fail("seat " + std::to_string(seat) + " holds " +
                        std::to_string(raw.hands[seat].size()) + " cards, " +
                        std::to_string(expected) + " expected");
  }
  return true;
}

// The choosers may count on no hand of eight trumps: the deal throws such a hand in.
bool CheckNoEightTrumps(const RawPosition& raw, Checker& check) {
  // Only a full eight-card hand is tested; a shorter all-trump hand passes.
  for (int seat = 1; seat <= kSeats; ++seat)
    if (raw.hands[seat].size() == kHandSize &&
        std::all_of(raw.hands[seat].begin(), raw.hands[seat].end(), IsTrump))
      return check.Fail("seat " + std::to_string(seat) +
                        " holds eight trumps, a hand the deal throws in");
  return true;
}

// Each trick card must have been legal from the hand its seat held before playing it.
bool CheckTrickCards(const RawPosition& raw, Checker& check) {
  // Rebuilds each trick seat's hand as it was before its card: the cards it still holds, then the
  // played card in the next slot, with CardsLeft one more. It then asks IsLegalCard against the
  // group of the first trick card.
  for (int position = 1; position <= int(raw.trick.size()); ++position) {
    const Seat seat = SeatAtPosition(raw.leader, position);
    const Card card = raw.trick[position - 1];
    TableState before;
    before.OpeningTeam13 = std::uint8_t(raw.opening13);
    before.LedGroup = std::uint8_t(CardGroup(raw.trick[0]));
    before.CardsLeft = std::uint8_t(raw.hands[seat].size() + 1);
    int slot = 1;
    for (Card c : raw.hands[seat]) before.Hands[seat][slot++] = c;
    before.Hands[seat][slot] = card;
    if (!IsLegalCard(before, seat, position, card))
      return check.Fail("seat " + std::to_string(seat) + " may not have played " +
                        std::to_string(card));
  }
  return true;
}

bool CheckBestAndPoints(const RawPosition& raw, Card smallest, int pointsInPlay, Checker& check) {
  // `smallest` is the lowest card number among the trick and all hands.
  if (raw.best && *raw.best != smallest)
    return check.Fail("best must be the strongest card in play, " + std::to_string(smallest));
  // The points taken can be at most 120 less the points still in the trick and hands. If those
  // cards carry 100, points13 plus points24 may be at most 20.
  if (raw.points13 + raw.points24 > kDeckPoints - pointsInPlay)
    return check.Fail("points13 and points24 add up to more than the " +
                      std::to_string(kDeckPoints - pointsInPlay) + " points already taken");
  return true;
}

void FillHand(TableState& t, Seat seat, CardList cards, std::optional<Card> played) {
  // Ascending sort, so slot 1 holds the lowest card number.
  std::sort(cards.begin(), cards.end());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    t.Hands[seat][i + 1] = cards[i];
    ++t.GroupCount[CardGroup(cards[i])][seat];
  }
  // A seat that has played keeps a stale last slot, as the game leaves it: the played
  // card when it was the weakest, the sorted-out marker otherwise.
  if (played)
    t.Hands[seat][t.CardsLeft] = cards.empty() || *played > cards.back() ? *played : kSortedOut;
}

TableState BuildTable(const RawPosition& raw, Card best) {
  TableState t;
  const int played = int(raw.trick.size());
  t.Leader = raw.leader;
  t.CurrentSeat = SeatAtPosition(raw.leader, played + 1);
  // CardsLeft is set before the FillHand calls below, which place the stale slot by it.
  t.CardsLeft = std::uint8_t(raw.hands[t.CurrentSeat].size());
  t.OpeningTeam13 = std::uint8_t(raw.opening13);
  t.BestOutstanding = best;
  t.DealPoints13 = std::uint8_t(raw.points13);
  t.DealPoints24 = std::uint8_t(raw.points24);
  if (played > 0) t.LedGroup = std::uint8_t(CardGroup(raw.trick[0]));
  for (int position = 1; position <= played; ++position)
    t.TrickCards[position] = raw.trick[position - 1];
  for (int position = 1; position <= kSeats; ++position) {
    const Seat seat = SeatAtPosition(raw.leader, position);
    std::optional<Card> card;
    if (position <= played) card = raw.trick[position - 1];
    FillHand(t, seat, raw.hands[seat], card);
  }
  // Loads WorkHand for CurrentSeat, which the choosers expect.
  LoadWorkHand(t, t.CurrentSeat);
  return t;
}

}  // namespace

bool ParsePosition(std::string_view line, Position& out, std::string& error) {
  Checker check(error);
  RawPosition raw;
  // `out` is reset first, so fields from an earlier call do not carry over.
  out = Position{};
  // CheckHandSizes runs before CheckTrickCards, so the trick holds at most three cards when hands
  // are rebuilt there.
  if (!ReadFields(line, raw, out, check) || !CheckEachCardOnce(raw, check) ||
      !CheckHandSizes(raw, check) || !CheckNoEightTrumps(raw, check) ||
      !CheckTrickCards(raw, check))
    return false;
  // This starts at 33, above every card. Since the seat to play holds at least one card, it always
  // ends as a real card.
  Card smallest = kSortedOut;
  int points = 0;
  for (Card c : raw.trick) smallest = std::min(smallest, c), points += CardPoints(c);
  for (int seat = 1; seat <= kSeats; ++seat)
    for (Card c : raw.hands[seat]) smallest = std::min(smallest, c), points += CardPoints(c);
  if (!CheckBestAndPoints(raw, smallest, points, check)) return false;
  out.Table = BuildTable(raw, smallest);
  return true;
}

bool ParseGiveHand(std::string_view line, Position& out, std::string& error) {
  Checker check(error);
  out = Position{};
  std::map<std::string, std::string, std::less<>> fields;
  if (!SplitFields(line, {"hand", "seed"}, fields, check)) return false;
  std::optional<unsigned long long> seed;
  if (!ReadNumberField(fields, "seed", 0, ~0ull, false, seed, check)) return false;
  if (!fields.count("hand")) return check.Fail("missing field 'hand'");
  RawPosition raw;
  // With no trick, the checks below see only seat 1's hand.
  raw.leader = 1;
  if (!ParseCards(fields["hand"], "hand", raw.hands[1], check)) return false;
  if (raw.hands[1].size() != kHandSize) return check.Fail("hand: eight cards expected");
  if (!CheckEachCardOnce(raw, check) || !CheckNoEightTrumps(raw, check)) return false;
  TableState& t = out.Table;
  // CardsLeft is set before FillHand; with no played card, no stale slot is written.
  t.CardsLeft = kHandSize;
  FillHand(t, 1, raw.hands[1], std::nullopt);
  LoadWorkHand(t, 1);
  out.Seeded = seed.has_value();
  out.Seed = seed.value_or(0);
  return true;
}

}  // namespace orv
