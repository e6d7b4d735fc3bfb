/*
 * Checks the records table: the points MatchShare awards for a match, the stable sort behind title
 * clicks, and how RecordsTable fills, extends, renumbers and deletes rows. A row has four text
 * cells: place, name, matches and points. Counts are read from that text whenever they are needed,
 * so damaged counts add up as zero and a cell that is no number stays in place during a sort.
 */
#include "lobby/records_table.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The place cell is empty, as in rows appended after a table's first match.
RecordsRow Row(std::string name, std::string matches, std::string points) {
  return {"", std::move(name), std::move(matches), std::move(points)};
}

std::vector<std::string> Names(const RecordsTable& t) {
  std::vector<std::string> names;
  for (const auto& row : t.Rows()) names.push_back(row[kNameColumn]);
  return names;
}

// Index 0 is unused, so seats 1 to 4 index their names directly.
const std::array<std::string, 5> kSeats = {"", "Left", "Partner", "Right", "Human"};

TEST(MatchShare, WinnersAndLosersByPenalty) {
  struct Case {
    int penalty, won, lost;
  };
  // The bool picks the winning pair: true for seats 2 and 4, false for 1 and 3. Each penalty point
  // takes 11 from a winner's 66 and 7 from a loser's −42, so penalty 3 gives 33 and −21.
  const Case kCases[] = {{0, 66, -42}, {1, 55, -35}, {2, 44, -28},
                         {3, 33, -21}, {4, 22, -14}, {5, 11, -7}};
  for (const auto& c : kCases) {
    EXPECT_EQ(MatchShare(4, true, c.penalty), c.won);
    EXPECT_EQ(MatchShare(2, true, c.penalty), c.won);
    EXPECT_EQ(MatchShare(1, true, c.penalty), c.lost);
    EXPECT_EQ(MatchShare(3, false, c.penalty), c.won);
    EXPECT_EQ(MatchShare(4, false, c.penalty), c.lost);
  }
}

TEST(SortRecordRows, EqualRowsKeepTheirOrderAndNamesCompareEqual) {
  struct Case {
    int column;
    bool descending;
    std::vector<std::string> expected;
  };
  // Descending by points gives d (66) first, then b and e (both 44) in input order; names all
  // compare equal, so sorting by name in either direction keeps the input order.
  const Case kCases[] = {
      {kPointsColumn, true, {"d", "b", "e", "a", "c", "f"}},
      {kPointsColumn, false, {"f", "a", "c", "b", "e", "d"}},
      {kNameColumn, false, {"a", "b", "c", "d", "e", "f"}},
      {kNameColumn, true, {"a", "b", "c", "d", "e", "f"}},
  };
  for (const auto& c : kCases) {
    std::vector<RecordsRow> rows = {Row("a", "1", "0"),  Row("b", "2", "44"), Row("c", "1", "0"),
                                    Row("d", "3", "66"), Row("e", "2", "44"), Row("f", "1", "-7")};
    SortRecordRows(rows, c.column, c.descending);
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row[kNameColumn]);
    EXPECT_EQ(names, c.expected) << c.column << c.descending;
  }
}

TEST(SortRecordRows, ACellThatIsNoNumberStaysWhereItIs) {
  // "x" compares equal to both of its neighbours, so 10 can't pass it; an ordering that
  // assumed transitivity would move 10 before 5.
  std::vector<RecordsRow> rows = {Row("a", "", "5"), Row("b", "", "x"), Row("c", "", "10")};
  SortRecordRows(rows, kPointsColumn, true);
  EXPECT_EQ(rows[0][kNameColumn], "a");
  EXPECT_EQ(rows[1][kNameColumn], "b");
  EXPECT_EQ(rows[2][kNameColumn], "c");
}

TEST(RecordsTable, FirstMatchOfANewTableFillsTheRowsInSeatOrder) {
  RecordsTable t;
  // Partner and Human win 44 each at penalty 2 and come first, and Left and Right follow at −28.
  // Each pair keeps seat order, and Human's row is the returned 2.
  const auto selected = t.UpdateRecords(kSeats, true, 2, 1);
  ASSERT_EQ(t.PlayerRows(), 4u);
  const RecordsRow kExpected[] = {{"1", "Partner", "1", "44"},
                                  {"2", "Human", "1", "44"},
                                  {"3", "Left", "1", "-28"},
                                  {"4", "Right", "1", "-28"}};
  for (std::size_t r = 1; r <= 4; ++r) EXPECT_EQ(t.Row(r), kExpected[r - 1]);
  EXPECT_EQ(selected, 2u);
}

TEST(RecordsTable, LaterMatchesAddToRowsOrAppendNewOnes) {
  RecordsTable t;
  t.UpdateRecords(kSeats, true, 2, 1);
  const std::array<std::string, 5> next = {"", "Left", "Newcomer", "Right", "Human"};
  // Newcomer loses in seat 2 and is appended at −42 with no place. Right then adds 66 to −28,
  // reaching 38, and stays in row 4, so adding a result does not re-sort the table.
  t.RecordResult(next[2], 2, false, 0, 2);
  EXPECT_EQ(t.PlayerRows(), 5u);
  EXPECT_EQ(t.Row(5), (RecordsRow{"", "Newcomer", "1", "-42"}));
  t.RecordResult(next[3], 3, false, 0, 2);
  EXPECT_EQ(t.Row(4), (RecordsRow{"4", "Right", "2", "38"}));
}

TEST(RecordsTable, FirstMatchNeverTakesOverSomebodysRow) {
  RecordsTable t;
  t.SetRows({Row("Old", "3", "100")});
  t.RecordResult("Left", 1, true, 0, 1);
  ASSERT_EQ(t.PlayerRows(), 2u);
  EXPECT_EQ(t.Row(1), Row("Old", "3", "100"));
  EXPECT_EQ(t.Row(2), Row("Left", "1", "-42"));
}

TEST(RecordsTable, DamagedCountsAreReadAsZero) {
  RecordsTable t;
  t.SetRows({Row("Left", "many", "lots")});
  // The damaged cells count as 0, so one match and the winner's 11 at penalty 5 replace them.
  t.AddResultToRow(1, 1, false, 5);
  EXPECT_EQ(t.Row(1), Row("Left", "1", "11"));
}

TEST(RecordsTable, TitleClicksSortAscendingThenDescending) {
  RecordsTable t;
  t.SetRows({Row("a", "1", "10"), Row("b", "1", "-5"), Row("c", "1", "30")});
  struct Step {
    int column;
    bool right;
    std::vector<std::string> names;
  };
  // A left click on points sorts ascending and the next one reverses the order. A right click
  // always sorts descending. Clicking the name column changes nothing, and places are renumbered
  // after every click.
  const Step kSteps[] = {
      {kPointsColumn, false, {"b", "a", "c"}}, {kPointsColumn, false, {"c", "a", "b"}},
      {kPointsColumn, false, {"b", "a", "c"}}, {kPointsColumn, true, {"c", "a", "b"}},
      {kPointsColumn, true, {"c", "a", "b"}},  {kNameColumn, false, {"c", "a", "b"}},
  };
  for (const auto& s : kSteps) {
    t.TitleClick(s.column, s.right);
    EXPECT_EQ(Names(t), s.names);
    EXPECT_EQ(t.Row(1)[kPlaceColumn], "1");
    EXPECT_EQ(t.Row(3)[kPlaceColumn], "3");
  }
}

TEST(RecordsTable, DeletingARowRenumbersThePlaces) {
  RecordsTable t;
  // With false, Left and Right win 66 and come before Partner and Human at −42.
  t.UpdateRecords(kSeats, false, 0, 1);
  EXPECT_TRUE(t.DeleteRow("Left"));
  EXPECT_FALSE(t.DeleteRow("Nobody"));
  EXPECT_EQ(Names(t), (std::vector<std::string>{"Right", "Partner", "Human"}));
  for (std::size_t r = 1; r <= 3; ++r) EXPECT_EQ(t.Row(r)[kPlaceColumn], std::to_string(r));
}

}  // namespace
}  // namespace orv
