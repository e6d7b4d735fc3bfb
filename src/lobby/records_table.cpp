#include "lobby/records_table.h"

#include <algorithm>

#include "lobby/text_lines.h"

namespace orv {
namespace {

std::optional<long long> CellNumber(const std::string& cell) {
  long long value = 0;
  if (!ParseDecimal(cell, value)) return std::nullopt;
  return value;
}

// An empty or damaged number cell counts as 0 when a match is added to it.
long long CellOrZero(const std::string& cell) {
  return CellNumber(cell).value_or(0);
}

// True when a row keyed x must stand before a row keyed y; a missing key (no number)
// stands before nothing and nothing stands before it.
bool Before(const std::optional<long long>& x, const std::optional<long long>& y, bool descending) {
  if (!x || !y) return false;
  return descending ? *x > *y : *x < *y;
}

}  // namespace

int MatchShare(Seat seat, bool humanTeamWon, int winnerPenalty) {
  const int base = 6 - std::clamp(winnerPenalty, 0, 5);
  const bool seatWon = IsTeam13(seat) != humanTeamWon;
  return seatWon ? 11 * base : -7 * base;
}

void SortRecordRows(std::vector<RecordsRow>& rows, int column, bool descending) {
  // Each cell is read once, and the sort shifts small (key, row number) pairs rather
  // than rows of text; the rows move into their places at the end.
  struct Entry {
    std::optional<long long> key;
    std::size_t row;
  };
  std::vector<Entry> order;
  order.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) order.push_back({CellNumber(rows[i][column]), i});
  for (std::size_t i = 1; i < order.size(); ++i) {
    const Entry moving = order[i];
    std::size_t j = i;
    for (; j > 0 && Before(moving.key, order[j - 1].key, descending); --j) order[j] = order[j - 1];
    order[j] = moving;
  }
  std::vector<RecordsRow> sorted;
  sorted.reserve(rows.size());
  for (const auto& e : order) sorted.push_back(std::move(rows[e.row]));
  rows = std::move(sorted);
}

RecordsTable::RecordsTable() : rows(4) {}

void RecordsTable::SetRows(std::vector<RecordsRow> newRows) {
  rows = std::move(newRows);
  sortedColumn.reset();
}

std::optional<std::size_t> RecordsTable::FindRow(std::string_view name) const {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i][kNameColumn] == name) return i + 1;
  }
  return std::nullopt;
}

void RecordsTable::AddResultToRow(std::size_t row, Seat seat, bool humanTeamWon,
                                  int winnerPenalty) {
  auto& cells = rows.at(row - 1);
  const auto& matches = cells[kMatchesColumn];
  cells[kMatchesColumn] = matches.empty() ? "1" : std::to_string(CellOrZero(matches) + 1);
  cells[kPointsColumn] = std::to_string(CellOrZero(cells[kPointsColumn]) +
                                        MatchShare(seat, humanTeamWon, winnerPenalty));
}

void RecordsTable::RecordResult(std::string_view name, Seat seat, bool humanTeamWon,
                                int winnerPenalty, unsigned gameCount) {
  std::size_t row = 0;
  if (const auto found = FindRow(name)) {
    row = *found;
  } else if (gameCount == 1 && seat <= rows.size() && rows[seat - 1][kNameColumn].empty() &&
             rows[seat - 1][kMatchesColumn].empty()) {
    // The first match fills the new table's empty rows in seat order. A row that
    // already belongs to somebody is never taken over: the player gets a new row.
    row = seat;
  } else {
    rows.emplace_back();
    row = rows.size();
  }
  AddResultToRow(row, seat, humanTeamWon, winnerPenalty);
  rows[row - 1][kNameColumn] = std::string(name);
}

std::optional<std::size_t> RecordsTable::UpdateRecords(const std::array<std::string, 5>& names,
                                                       bool humanTeamWon, int winnerPenalty,
                                                       unsigned gameCount) {
  for (Seat seat = 1; seat <= 4; ++seat) {
    RecordResult(names[seat], seat, humanTeamWon, winnerPenalty, gameCount);
  }
  Sort(kPointsColumn, true);
  return FindRow(names[4]);
}

void RecordsTable::Sort(int column, bool descending) {
  if (column < 0 || column >= kRecordsColumns || rows.size() < 2) return;
  SortRecordRows(rows, column, descending);
  sortedColumn = column;
  sortedAscending = !descending;
  Renumber();
}

void RecordsTable::TitleClick(int column, bool rightButton) {
  const bool alreadyAscending = sortedColumn == column && sortedAscending;
  Sort(column, rightButton || alreadyAscending);
}

bool RecordsTable::DeleteRow(std::string_view name) {
  const auto row = FindRow(name);
  if (!row) return false;
  rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(*row - 1));
  Renumber();
  return true;
}

void RecordsTable::Renumber() {
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i][kPlaceColumn] = std::to_string(i + 1);
}

}  // namespace orv
