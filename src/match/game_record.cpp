#include "match/game_record.h"

#include <bitset>

namespace orv {
namespace {

// Left-aligned digits padded with spaces to `width`.
void PutNumber(std::string& out, int value, std::size_t width) {
  std::string digits = std::to_string(value < 0 ? 0 : value);
  digits.resize(width, ' ');
  out += digits;
}

// Reads fields left to right; the first malformed field spoils the whole reading.
class RecordReader {
 public:
  explicit RecordReader(std::string_view text) : text(text) {}

  bool ok() const { return good; }

  // One or more digits followed only by spaces, within [low, high].
  int Number(std::size_t width, int low, int high) {
    if (!good || pos + width > text.size()) return Fail();
    const std::string_view field = text.substr(pos, width);
    pos += width;
    std::size_t digits = 0;
    while (digits < width && field[digits] >= '0' && field[digits] <= '9') ++digits;
    if (digits == 0) return Fail();
    for (std::size_t i = digits; i < width; ++i)
      if (field[i] != ' ') return Fail();
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) value = value * 10 + (field[i] - '0');
    if (value < low || value > high) return Fail();
    return value;
  }

  char Char() {
    if (!good || pos >= text.size()) return char(Fail());
    return text[pos++];
  }

 private:
  int Fail() {
    good = false;
    return 0;
  }

  std::string_view text;
  std::size_t pos = 0;
  bool good = true;
};

// The trick position at which `seat` plays in a trick led by `leader`.
int PositionOf(Seat seat, Seat leader) {
  return (seat - leader + 4) % 4 + 1;
}

// The cards in play must be the cards of a deal in progress: every seat holds its live
// cards in its first slots (one fewer when it has played to the current trick), the
// computer seats' in ascending order; together with the trick they are distinct cards
// 1..32; the computer seats' group counts agree with their cards; and the cards already
// taken carry exactly the deal points recorded.
bool CardsAreConsistent(const GameRecord& r) {
  const int toPlay = PositionOf(r.CurrentSeat, r.Leader);  // 1..4
  for (int position = 1; position <= 3; ++position) {
    const bool played = position < toPlay;
    if (played != (r.Trick[position] != kNoCard)) return false;
  }
  std::bitset<kDeckSize + 1> seen;
  int pointsInPlay = 0;
  auto take = [&](Card card) {
    if (card < 1 || card > kDeckSize || seen[card]) return false;
    seen[card] = true;
    pointsInPlay += CardPoints(card);
    return true;
  };
  for (int position = 1; position < toPlay; ++position)
    if (!take(r.Trick[position])) return false;
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    const bool played = PositionOf(seat, r.Leader) < toPlay;
    const int live = r.CardsLeft - (played ? 1 : 0);
    if (seat == kHumanSeat && r.HumanCards != live) return false;
    std::array<int, kGroups> groups{};
    for (int slot = 1; slot <= live; ++slot) {
      const Card card = r.Hands[seat][slot];
      if (!take(card)) return false;
      if (seat != kHumanSeat && slot > 1 && card < r.Hands[seat][slot - 1]) return false;
      ++groups[CardGroup(card)];
    }
    if (seat == kHumanSeat) continue;
    for (int group = 0; group < kGroups; ++group)
      if (groups[group] != r.GroupCount[group][seat]) return false;
  }
  return r.DealPoints13 + r.DealPoints24 == kDeckPoints - pointsInPlay;
}

}  // namespace

std::string EncodeGameRecord(const GameRecord& r) {
  std::string out;
  out.reserve(kGameRecordLength);
  for (Seat seat = 1; seat <= kSeats; ++seat)
    for (int slot = 1; slot <= kHandSize; ++slot) PutNumber(out, r.Hands[seat][slot], 2);
  PutNumber(out, r.Penalty13, 1);
  PutNumber(out, r.Penalty24, 1);
  PutNumber(out, r.DealPoints13, 3);
  PutNumber(out, r.DealPoints24, 3);
  PutNumber(out, r.CardsLeft, 1);
  PutNumber(out, r.CurrentSeat, 1);
  PutNumber(out, r.Leader, 1);
  out += r.FirstLeader;
  for (Seat seat = 1; seat <= 3; ++seat) PutNumber(out, r.SeatPlayers[seat], 2);
  for (int position = 1; position <= 3; ++position) PutNumber(out, r.Trick[position], 2);
  for (int group = 0; group < kGroups; ++group)
    for (Seat seat = 1; seat <= 3; ++seat) PutNumber(out, r.GroupCount[group][seat], 1);
  PutNumber(out, r.HumanCards, 1);
  return out;
}

// Checks, in order: exactly 101 characters; every cell, field and digit is decimal digits
// followed only by spaces; hand slots 0..33, penalties 0..5, deal points 0..120,
// CardsLeft 1..8, CurrentSeat, Leader and FirstLeader 1..4, computer players 1..25,
// trick cards 0..32, group counts 0..8, the human's card count 0..8; then the cards in
// play as CardsAreConsistent says.
std::optional<GameRecord> DecodeGameRecord(std::string_view text) {
  if (text.size() != kGameRecordLength) return std::nullopt;
  RecordReader in(text);
  GameRecord r;
  for (Seat seat = 1; seat <= kSeats; ++seat)
    for (int slot = 1; slot <= kHandSize; ++slot) r.Hands[seat][slot] = Card(in.Number(2, 0, 33));
  r.Penalty13 = in.Number(1, 0, 5);
  r.Penalty24 = in.Number(1, 0, 5);
  r.DealPoints13 = in.Number(3, 0, kDeckPoints);
  r.DealPoints24 = in.Number(3, 0, kDeckPoints);
  r.CardsLeft = in.Number(1, 1, kHandSize);
  r.CurrentSeat = Seat(in.Number(1, 1, kSeats));
  r.Leader = Seat(in.Number(1, 1, kSeats));
  r.FirstLeader = in.Char();
  for (Seat seat = 1; seat <= 3; ++seat) r.SeatPlayers[seat] = in.Number(2, 1, 25);
  for (int position = 1; position <= 3; ++position)
    r.Trick[position] = Card(in.Number(2, 0, kDeckSize));
  for (int group = 0; group < kGroups; ++group)
    for (Seat seat = 1; seat <= 3; ++seat) r.GroupCount[group][seat] = in.Number(1, 0, kHandSize);
  r.HumanCards = in.Number(1, 0, kHandSize);
  if (!in.ok() || r.FirstLeader < '1' || r.FirstLeader > '4') return std::nullopt;
  if (!CardsAreConsistent(r)) return std::nullopt;
  return r;
}

}  // namespace orv
