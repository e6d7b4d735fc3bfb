// The records grid of the third tab as data: one row per player who has finished a
// match, with his place, name, matches and points. Every cell is text, as the grid
// holds it and as the store writes it; the form shows these rows as they are.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/cards.h"

namespace orv {

enum RecordsColumn : int {
  kPlaceColumn = 0,
  kNameColumn = 1,
  kMatchesColumn = 2,
  kPointsColumn = 3
};
constexpr int kRecordsColumns = 4;

using RecordsRow = std::array<std::string, kRecordsColumns>;

// The points one seat takes from a finished match: the winners gain 11 x (6 - P), the
// losers lose 7 x (6 - P), P being the winning team's penalty points.
int MatchShare(Seat seat, bool humanTeamWon, int winnerPenalty);

// Orders rows by one column, cells compared as decimal numbers. A cell that is not a
// number compares equal to every other cell, so the relation is no strict weak ordering
// and the library sorts are out: this insertion sort only moves a row past rows it
// compares strictly before, and equal rows keep their order.
void SortRecordRows(std::vector<RecordsRow>& rows, int column, bool descending);

class RecordsTable {
 public:
  // A new table: the title row and four empty player rows.
  RecordsTable();

  // Player rows are numbered from 1, as in the grid; row 0 is the title row.
  std::size_t RowCount() const { return rows.size() + 1; }
  std::size_t PlayerRows() const { return rows.size(); }
  const RecordsRow& Row(std::size_t row) const { return rows.at(row - 1); }
  const std::vector<RecordsRow>& Rows() const { return rows; }
  // Replaces every player row (as the store reads them); the sort order is forgotten.
  void SetRows(std::vector<RecordsRow> newRows);

  // The first row whose name equals `name` exactly, or nullopt.
  std::optional<std::size_t> FindRow(std::string_view name) const;

  void AddResultToRow(std::size_t row, Seat seat, bool humanTeamWon, int winnerPenalty);
  void RecordResult(std::string_view name, Seat seat, bool humanTeamWon, int winnerPenalty,
                    unsigned gameCount);
  // Enters a finished match for seats 1..4 (names[seat]) and sorts by points,
  // descending; returns the row to select: the first row of the human's name.
  std::optional<std::size_t> UpdateRecords(const std::array<std::string, 5>& names,
                                           bool humanTeamWon, int winnerPenalty,
                                           unsigned gameCount);

  void Sort(int column, bool descending);
  // A click on a column title: left sorts ascending, or descending when the table is
  // already sorted ascending by that column; right sorts descending.
  void TitleClick(int column, bool rightButton);
  // Removes the first row of that name and renumbers; false when there is none.
  bool DeleteRow(std::string_view name);
  // Writes each row's number into the place column (SortGrid1EndSort).
  void Renumber();

  std::optional<int> SortedColumn() const { return sortedColumn; }
  bool SortedAscending() const { return sortedAscending; }

 private:
  std::vector<RecordsRow> rows;
  std::optional<int> sortedColumn;
  bool sortedAscending = false;
};

}  // namespace orv
