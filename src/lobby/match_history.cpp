/*
 * Turns HistoryEntry values into the semicolon-separated lines of the HISTORY stream and back, and
 * splits, trims and rejoins the stream's text. Whether a line is kept or dropped depends on Kept
 * alone, so a line that ParseHistoryLine refuses still passes unchanged from HistoryLinesOf
 * through AddHistoryLine to HistoryStreamText. Reading walks the bytes from their end and stops at
 * kMaxHistoryLines kept lines. AddHistoryLine and HistoryStreamText each cut the list back to that
 * many from the front, so the oldest lines go first.
 */
#include "lobby/match_history.h"

#include <algorithm>
#include <ctime>

#include "lobby/cp1251.h"
#include "lobby/text_lines.h"

namespace orv {
namespace {

constexpr char kSeparator = ';';
constexpr int kFieldsAfterName = 8;
constexpr int kMaxPenalty = 99;
constexpr int kMaxDeals = 9999;

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// "YYYY-MM-DD HH:MM".
bool IsTime(std::string_view t) {
  if (t.size() != 16) return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Positions 4 and 7 must hold '-', position 10 a space and position 13 ':'; '0' only marks a
    // position that must hold a digit.
    const char expected = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 ? ':' : '0';
    if (expected == '0' ? !IsDigit(t[i]) : t[i] != expected) return false;
  }
  return true;
}

// A number of 1 to 4 digits, no sign, within [low, high].
std::optional<int> Number(std::string_view text, int low, int high) {
  // The digit test refuses any sign or space before ParseDecimal sees the text, and four digits
  // cap the value at 9999 before the range check; "26", for instance, fails the roster range
  // 1..25.
  if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), IsDigit))
    return std::nullopt;
  long long value = 0;
  if (!ParseDecimal(text, value) || value < low || value > high) return std::nullopt;
  return int(value);
}

std::optional<bool> Kind(std::string_view text) {
  if (text == "C") return false;
  if (text == "S") return true;
  return std::nullopt;
}

bool Kept(std::string_view line) {
  // CR and LF count as control characters, so a kept line never holds a line break.
  return !line.empty() && line.size() <= kMaxHistoryLineBytes &&
         std::none_of(line.begin(), line.end(), IsControl);
}

}  // namespace

std::string HistoryLine(const HistoryEntry& e) {
  // The time is written as it stands and the name is converted to Windows-1251. A separator goes
  // before each of the nine later fields, starting with the partner in seat 2, then seats 1 and 3.
  std::string line = e.Ended;
  for (const std::string& field :
       {Utf8ToCp1251(e.HumanName), std::to_string(e.SeatPlayers[2]),
        std::to_string(e.SeatPlayers[1]), std::to_string(e.SeatPlayers[3]),
        std::string(e.StrongPartner ? "S" : "C"), std::string(e.StrongOpponents ? "S" : "C"),
        std::to_string(e.Penalty24), std::to_string(e.Penalty13), std::to_string(e.Deals)}) {
    line += kSeparator;
    line += field;
  }
  return line;
}

std::optional<HistoryEntry> ParseHistoryLine(std::string_view line) {
  if (!Kept(line)) return std::nullopt;
  const std::size_t first = line.find(kSeparator);
  if (first == std::string_view::npos) return std::nullopt;
  // The last eight fields, from the end.
  std::array<std::string_view, kFieldsAfterName> tail;
  std::size_t end = line.size();
  // The eight separators are found from the right, and each must lie strictly after the first one.
  // Whatever lies between the first separator and the eighth from the end is the name, so in
  // "T;a;b;1;2;3;S;C;3;7;9" the name is "a;b".
  for (int k = kFieldsAfterName - 1; k >= 0; --k) {
    if (end == 0) return std::nullopt;
    const std::size_t at = line.rfind(kSeparator, end - 1);
    if (at == std::string_view::npos || at <= first) return std::nullopt;
    tail[std::size_t(k)] = line.substr(at + 1, end - at - 1);
    end = at;
  }
  HistoryEntry e;
  e.Ended = std::string(line.substr(0, first));
  if (!IsTime(e.Ended)) return std::nullopt;
  const std::string_view name = line.substr(first + 1, end - first - 1);
  if (name.empty()) return std::nullopt;
  e.HumanName = Cp1251ToUtf8(name);
  const auto partner = Number(tail[0], 1, 25), left = Number(tail[1], 1, 25),
             right = Number(tail[2], 1, 25);
  const auto strongPartner = Kind(tail[3]), strongOpponents = Kind(tail[4]);
  const auto penalty24 = Number(tail[5], 0, kMaxPenalty),
             penalty13 = Number(tail[6], 0, kMaxPenalty);
  const auto deals = Number(tail[7], 1, kMaxDeals);
  // Any field out of range yields nothing, and so does a line whose two sides' penalties are
  // equal, so every parsed entry has one side ahead.
  if (!partner || !left || !right || !strongPartner || !strongOpponents || !penalty24 ||
      !penalty13 || !deals || *penalty24 == *penalty13)
    return std::nullopt;
  // The fields come as partner, left and right, and they go to seats 2, 1 and 3; slot 0 stays 0.
  e.SeatPlayers = {0, std::uint8_t(*left), std::uint8_t(*partner), std::uint8_t(*right)};
  e.StrongPartner = *strongPartner;
  e.StrongOpponents = *strongOpponents;
  e.Penalty24 = *penalty24;
  e.Penalty13 = *penalty13;
  e.Deals = *deals;
  return e;
}

std::vector<std::string> HistoryLinesOf(std::string_view bytes) {
  // From the end backwards: a line ends at CR, LF or the pair.
  std::vector<std::string> newestFirst;
  std::size_t end = bytes.size();
  while (end > 0 && newestFirst.size() < kMaxHistoryLines) {
    std::size_t start = end;
    while (start > 0 && bytes[start - 1] != '\r' && bytes[start - 1] != '\n') --start;
    const std::string_view line = bytes.substr(start, end - start);
    if (Kept(line)) newestFirst.emplace_back(line);
    if (start == 0) break;
    // Past this line's break: a CR LF pair is one break.
    end = start - 1;
    // For "a\r\nb", after "b" is read, end lands on the LF at 2 and steps back over the CR at 1,
    // so the pair counts as one break.
    if (bytes[end] == '\n' && end > 0 && bytes[end - 1] == '\r') --end;
  }
  // The lines were gathered newest first; the reversed copy is oldest first, as the stream holds
  // them.
  return {newestFirst.rbegin(), newestFirst.rend()};
}

std::string HistoryStreamText(const std::vector<std::string>& lines) {
  const std::size_t from = lines.size() > kMaxHistoryLines ? lines.size() - kMaxHistoryLines : 0;
  std::string text;
  for (std::size_t i = from; i < lines.size(); ++i) {
    text += lines[i];
    text += "\r\n";
  }
  return text;
}

void AddHistoryLine(std::vector<std::string>& lines, const HistoryEntry& entry) {
  lines.push_back(HistoryLine(entry));
  if (lines.size() > kMaxHistoryLines)
    lines.erase(lines.begin(), lines.end() - std::ptrdiff_t(kMaxHistoryLines));
}

std::string HistoryTime(long long secondsSinceEpoch) {
  const std::time_t when = std::time_t(secondsSinceEpoch);
  char text[32] = "1970-01-01 00:00";
  if (const std::tm* local = std::localtime(&when))
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", local);
  return text;
}

}  // namespace orv
