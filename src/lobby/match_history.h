// The results store's HISTORY stream: one line for every match played to its end, the
// newest last, Windows-1251 with CR LF like the other streams:
//   2026-12-17 14:05;Vera;24;13;6;S;C;3;7;9
// the date and time the match ended; the human's name; the roster numbers of the partner
// (seat 2) and of the opponents (seats 1 and 3); how the partner and the opponents
// played (C the rule lists, S strong); the penalty points of the human's side and of the
// opponents'; the deals played. The name is read as everything between the first ';'
// and the last eight fields, so it may hold a ';' itself.
//
// Only the newest kMaxHistoryLines lines are kept. A line this program cannot read (from
// a later program, or damaged) is kept as it stands and written back; an empty line, a
// line with a control character or one longer than kMaxHistoryLineBytes is dropped.
// Reading looks at the stream's end only, so a stream as large as the store allows
// costs no more than its kept lines.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

inline constexpr const char* kHistoryStreamName = "HISTORY";
inline constexpr std::size_t kMaxHistoryLines = 10'000;
inline constexpr std::size_t kMaxHistoryLineBytes = 255;

struct HistoryEntry {
  std::string Ended;                          // "YYYY-MM-DD HH:MM"
  std::string HumanName;                      // UTF-8, as typed
  std::array<std::uint8_t, 4> SeatPlayers{};  // [seat 1..3] roster number 1..25
  bool StrongPartner = false;
  bool StrongOpponents = false;
  int Penalty24 = 0;  // the human's side
  int Penalty13 = 0;  // the opponents'
  int Deals = 0;
  bool operator==(const HistoryEntry&) const = default;
  bool HumanSideWon() const { return Penalty24 < Penalty13; }
};

// The line for an entry: Windows-1251 bytes without the line end.
std::string HistoryLine(const HistoryEntry& entry);
// The entry a line holds; nothing for a line this program cannot read.
std::optional<HistoryEntry> ParseHistoryLine(std::string_view line);

// The lines kept from a stream: its newest kMaxHistoryLines lines that are kept, as read.
std::vector<std::string> HistoryLinesOf(std::string_view bytes);
// The stream for the kept lines (the newest kMaxHistoryLines of them).
std::string HistoryStreamText(const std::vector<std::string>& lines);
// Adds a finished match's line, dropping the oldest past kMaxHistoryLines.
void AddHistoryLine(std::vector<std::string>& lines, const HistoryEntry& entry);

// "YYYY-MM-DD HH:MM" of a time, in local time.
std::string HistoryTime(long long secondsSinceEpoch);

}  // namespace orv
