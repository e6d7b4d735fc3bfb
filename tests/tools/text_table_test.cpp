/*
 * Checks ReadTextTable, which merges a texts file and a roster file into one map from id to text
 * with a list of warnings, and FormatTextTable, which writes that map back out. In the shown
 * cases, a text's Russian form lands at its id and its English form at the id plus 1000, and
 * roster player n lands at 100 + n. Comments and blank lines are skipped without a warning, and
 * each rejected line adds one warning. A missing source gives one warning and adds no texts.
 */
#include "text_table.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class TextTableTest : public ::testing::Test {
 protected:
  // Uses EXPECT rather than ASSERT because ASSERT can only return from a void function. The QFile
  // closes when it goes out of scope, so the bytes are on disk before the path is returned.
  QString Write(const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  // Each test gets its own fresh directory, which is removed along with the fixture.
  QTemporaryDir dir;
};

TEST_F(TextTableTest, GathersBothSourcesAtTheirIds) {
  const QString texts = Write("texts.tsv",
                              "# a comment\n"
                              "1\tОрванель\tOrvanel\r\n"
                              "\n"
                              "127\tСохранить не удалось\tSaving failed\n"
                              "101\tЧужой\tIntruder\n"  // the roster's ids are the roster's
                              "999\tЛишний\tSpare\n"    // beyond the table
                              "1\tДважды\tTwice\n"      // given twice
                              "7\tТолько по-русски\n"   // one language missing
                              "x\tне число\tnot a number\n");
  const QString roster = Write("roster.tsv",
                               "1\tКапитан\tCaptain\ta sea captain\n"
                               "25\tПоследний\tLast\tthe last one\n"
                               "26\tЛишний\tSpare\tnobody\n");
  const TextTable table = ReadTextTable(texts, roster);
  struct Case {
    int id;
    const char* text;
  };
  const Case kCases[] = {{1, "Орванель"},         {1001, "Orvanel"}, {127, "Сохранить не удалось"},
                         {1127, "Saving failed"}, {101, "Капитан"},  {1101, "Captain"},
                         {125, "Последний"},      {1125, "Last"}};
  for (const Case& c : kCases) {
    ASSERT_TRUE(table.Texts.count(c.id)) << c.id;
    EXPECT_EQ(table.Texts.at(c.id), c.text) << c.id;
  }
  // Exactly these eight ids means that no rejected line added a text.
  EXPECT_EQ(table.Texts.size(), std::size(kCases));
  EXPECT_EQ(table.Warnings.size(), 6u);
}

TEST_F(TextTableTest, MissingSourcesGiveAnEmptyTable) {
  const TextTable table = ReadTextTable(dir.filePath("none.tsv"), dir.filePath("nobody.tsv"));
  EXPECT_TRUE(table.Texts.empty());
  // Each of the two missing files adds one warning.
  EXPECT_EQ(table.Warnings.size(), 2u);
  EXPECT_EQ(FormatTextTable(table), "");
}

TEST_F(TextTableTest, FormatsOneTextALineInIdOrder) {
  TextTable table;
  table.Texts = {{1001, "Players"}, {2, "Игроки"}, {3, ""}};
  // Id 3, whose text is empty, is left out, and 2 comes before 1001 because ids are ordered as
  // numbers.
  EXPECT_EQ(FormatTextTable(table), "2\tИгроки\n1001\tPlayers\n");
}

}  // namespace
