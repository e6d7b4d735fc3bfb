/*
 * Checks the pictures that DrawPortrait makes for a cast of 25 players with three variants each,
 * and the roster file that names those players. Each real picture must be 200 by 150, opaque,
 * unlike every other picture, and the same on every call. A player's three variants must match in
 * the left strip and differ in the middle strip. A player or variant outside the cast must give
 * one flat colour. The roster is read straight from the source tree, and each line must give a
 * numbered player two distinct, short names and a sketch.
 */
#include "portraits.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QStringList>
#include <vector>

namespace {

// Sets both the range of players drawn, 1 to kPlayers, and the number of lines the roster must
// hold.
constexpr int kPlayers = 25;

// Fonts and painting on images need the application object; one serves the whole suite.
class PortraitsTest : public ::testing::Test {
 protected:
  // QGuiApplication needs its argc and argv to stay valid while it lives, so they are statics,
  // like the application itself, which lasts until the program exits; the instance check stops a
  // second application being made if one already exists.
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "portraits_test";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
      static QGuiApplication app(argc, argv);
    }
  }
};

// Copies the raw bytes, including any padding at the end of each scanline, so that two images
// become equal keys only if their whole buffers match.
QByteArray Pixels(const QImage& image) {
  return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

// Compares the full-height column band from left to left+width of the two images.
bool SameStrip(const QImage& a, const QImage& b, int left, int width) {
  return a.copy(left, 0, width, a.height()) == b.copy(left, 0, width, b.height());
}

TEST_F(PortraitsTest, EveryPlayerHasThreeDistinctOpaqueLandscapePictures) {
  QSet<QByteArray> seen;
  for (int player = 1; player <= kPlayers; ++player) {
    for (int variant = 1; variant <= 3; ++variant) {
      const QImage image = DrawPortrait(player, variant);
      ASSERT_EQ(image.size(), QSize(200, 150)) << player << "/" << variant;
      EXPECT_FALSE(image.hasAlphaChannel()) << player << "/" << variant;
      seen.insert(Pixels(image));
    }
  }
  // 25 players times 3 variants gives 75; any two identical buffers fall into one set entry and
  // the count drops below 75.
  EXPECT_EQ(seen.size(), kPlayers * 3) << "two pictures came out the same";
}

TEST_F(PortraitsTest, AMoodChangesTheFaceButNotTheSetting) {
  for (int player = 1; player <= kPlayers; ++player) {
    const QImage content = DrawPortrait(player, 1);
    for (int variant : {2, 3}) {
      const QImage other = DrawPortrait(player, variant);
      // Columns 0 to 25 must match between variant 1 and each other variant, while columns 70 to
      // 129 must differ somewhere.
      EXPECT_TRUE(SameStrip(content, other, 0, 26))
          << "player " << player << " variant " << variant;
      EXPECT_FALSE(SameStrip(content, other, 70, 60))
          << "player " << player << " variant " << variant;
    }
  }
}

TEST_F(PortraitsTest, TheSameArgumentsGiveTheSamePixels) {
  for (int player : {1, 13, 25}) {
    for (int variant = 1; variant <= 3; ++variant) {
      // Each variant of the first, middle and last player is drawn twice and the two images are
      // compared.
      EXPECT_EQ(DrawPortrait(player, variant), DrawPortrait(player, variant))
          << player << "/" << variant;
    }
  }
}

TEST_F(PortraitsTest, ANumberOutsideTheCastGivesAPlainFrame) {
  struct Case {
    int player;
    int variant;
  };
  // Covers players below 1, above 25 and negative, and variants 0, 4 and 37 for a player who is in
  // the cast.
  static const Case kCases[] = {{0, 1}, {26, 1}, {-4, 2}, {1, 0}, {1, 4}, {12, 37}};
  for (const Case& c : kCases) {
    const QImage image = DrawPortrait(c.player, c.variant);
    ASSERT_EQ(image.size(), QSize(200, 150)) << c.player << "/" << c.variant;
    // The reference image is filled with the top-left pixel, so it equals the drawn image only if
    // every pixel has that one colour.
    QImage plain(image.size(), image.format());
    plain.fill(image.pixel(0, 0));
    EXPECT_EQ(image, plain) << c.player << "/" << c.variant;
  }
}

struct RosterEntry {
  int number = 0;
  QString russian;
  QString english;
  QString sketch;
};

// A roster that cannot be opened gives an empty list, so the roster test fails on the count
// instead of crashing. Blank lines and lines starting with '#' are skipped. Missing fields become
// empty strings, and a field that is not a number reads as 0. The sketch is kept only when a line
// has exactly four fields, so a line with a fifth field fails the sketch check.
std::vector<RosterEntry> ReadRoster() {
  QFile file(QStringLiteral(ORVANEL_SOURCE_DIR "/resources/roster.tsv"));
  std::vector<RosterEntry> entries;
  if (!file.open(QIODevice::ReadOnly)) return entries;
  for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
    if (line.isEmpty() || line.startsWith('#')) continue;
    const QStringList fields = line.split('\t');
    RosterEntry entry;
    entry.number = fields.value(0).toInt();
    entry.russian = fields.value(1);
    entry.english = fields.value(2);
    entry.sketch = fields.size() == 4 ? fields.value(3) : QString();
    entries.push_back(entry);
  }
  return entries;
}

// Tests each UTF-16 unit against the basic Cyrillic block, U+0400 to U+04FF.
bool HasCyrillic(const QString& text) {
  for (QChar c : text) {
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
  }
  return false;
}

// A computer player is chosen by the exact text of his name, so two players may never
// share a name in either language, and a name must fit the name boxes.
TEST(Roster, TwentyFiveNumberedPlayersWithDistinctShortNamesInBothLanguages) {
  const std::vector<RosterEntry> roster = ReadRoster();
  ASSERT_EQ(roster.size(), static_cast<size_t>(kPlayers));
  QSet<QString> russian;
  QSet<QString> english;
  for (size_t k = 0; k < roster.size(); ++k) {
    const RosterEntry& e = roster[k];
    // Entry k must carry number k+1, so the lines must run 1 to 25 in order with no gaps.
    EXPECT_EQ(e.number, static_cast<int>(k) + 1);
    EXPECT_FALSE(e.sketch.trimmed().isEmpty()) << e.number;
    EXPECT_TRUE(HasCyrillic(e.russian)) << e.number;
    EXPECT_FALSE(HasCyrillic(e.english)) << e.number;
    for (const QString& name : {e.russian, e.english}) {
      EXPECT_FALSE(name.trimmed().isEmpty()) << e.number;
      // A name equal to its trimmed form has no leading or trailing blanks.
      EXPECT_EQ(name, name.trimmed()) << e.number;
      // The limit of 20 counts UTF-16 units.
      EXPECT_LE(name.size(), 20) << name.toStdString();
      EXPECT_FALSE(name.contains('\\')) << name.toStdString();
    }
    russian.insert(e.russian);
    english.insert(e.english);
  }
  // Each set holds only distinct names, so a size of 25 means no name in that language repeats.
  EXPECT_EQ(russian.size(), kPlayers);
  EXPECT_EQ(english.size(), kPlayers);
}

}  // namespace
