/*
 * Checks the options stream on its own. ApplyOptionsStream reads key=value lines into GameSettings
 * and returns the lines it does not know, in order. OptionsStreamText writes the known keys
 * followed by those kept lines, or returns nullopt when every setting is at its default and
 * nothing is kept.
 */
#include "lobby/store_options.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

TEST(StoreOptions, ReadsWhatItCanAndKeepsUnknownKeys) {
  struct Case {
    const char* what;
    std::string bytes;
    bool before, after;
    Lines kept;
  };
  // The key and equals sign take 5 bytes, plus 250 makes 255. One more x, as in the case below,
  // makes the line too long to read.
  const std::string note250 = "Note=" + std::string(250, 'x');  // 255 bytes: still read
  const Case kCases[] = {
      {"empty", "", true, true, {}},
      {"on", "FourColourDeck=1\r\n", false, true, {}},
      {"off", "FourColourDeck=0", true, false, {}},
      {"bad value keeps the current", "FourColourDeck=yes\r\nFourColourDeck=\r\n", true, true, {}},
      {"unknown keys in order, any line end",
       "CardBack=3\rFourColourDeck=1\nZoom=1.5\r\nName=\xCF\xB8\xF2\xF0\r\n",
       false,
       true,
       {"CardBack=3", "Zoom=1.5", "Name=\xCF\xB8\xF2\xF0"}},
      {"keys are spelled exactly", "fourcolourdeck=1\r\n", false, false, {"fourcolourdeck=1"}},
      {"bad lines are passed over",
       "no equals sign\r\n=1\r\nFour ColourDeck=1\r\n\r\nA=\x01\r\nB=\t2\r\nFourColourDeck=1\r\n",
       false,
       true,
       {}},
      {"overlong lines are passed over",
       "Note=" + std::string(251, 'x') + "\r\n" + note250 + "\r\n",
       false,
       false,
       {note250}},
      {"no text", "FourColourDeck=1\r\nA=1\r\n\0\0\x7F"s, false, false, {}},
  };
  for (const Case& c : kCases) {
    GameSettings s;
    s.FourColourDeck = c.before;
    EXPECT_EQ(ApplyOptionsStream(c.bytes, s), c.kept) << c.what;
    EXPECT_EQ(s.FourColourDeck, c.after) << c.what;
  }
}

TEST(StoreOptions, LinesPastTheLimitAreNotRead) {
  std::string text;
  // kMaxOptionLines unknown lines fill the limit, so the FourColourDeck line after them is not
  // read.
  for (std::size_t i = 0; i < kMaxOptionLines; ++i) text += "K" + std::to_string(i) + "=1\r\n";
  GameSettings s;
  EXPECT_EQ(ApplyOptionsStream(text + "FourColourDeck=1\r\n", s).size(), kMaxOptionLines);
  EXPECT_FALSE(s.FourColourDeck);
}

TEST(StoreOptions, WritesItsKeysThenTheKeptLinesOrNothingAtAll) {
  GameSettings s;
  // With every setting at its default and nothing kept, no stream is written; kept lines force a
  // stream, led by FourColourDeck=0.
  EXPECT_EQ(OptionsStreamText(s, {}), std::nullopt) << "defaults only: no stream";
  EXPECT_EQ(OptionsStreamText(s, {"A=1", "B=\xCF"}), "FourColourDeck=0\r\nA=1\r\nB=\xCF\r\n");
  s.FourColourDeck = true;
  EXPECT_EQ(OptionsStreamText(s, {}), "FourColourDeck=1\r\n");
}

// Motion is on, quick pace off and the table window at its original size unless the
// stream says otherwise; a key after FourColourDeck is written only when it differs from
// its default, and a value its key does not take leaves the default.
TEST(StoreOptions, TheTablesMotionPaceAndSizeRoundTrip) {
  const struct {
    const char* bytes;
    bool motion, quickPace;
    TableWindow window;
    const char* written;
  } kCases[] = {
      {"", true, false, {}, nullptr},
      {"CardMotion=0\r\n", false, false, {}, "FourColourDeck=0\r\nCardMotion=0\r\n"},
      {"QuickPace=1\r\n", true, true, {}, "FourColourDeck=0\r\nQuickPace=1\r\n"},
      {"CardMotion=1\r\nQuickPace=0\r\n", true, false, {}, nullptr},
      {"TableWidth=1113\r\nTableHeight=789\r\nTableMaximised=1\r\n",
       true,
       false,
       {1113, 789, true},
       "FourColourDeck=0\r\nTableWidth=1113\r\nTableHeight=789\r\nTableMaximised=1\r\n"},
      {"TableWidth=70000\r\nTableHeight=-5\r\nTableMaximised=yes\r\n", true, false, {}, nullptr},
  };
  for (const auto& c : kCases) {
    GameSettings s;
    EXPECT_TRUE(ApplyOptionsStream(c.bytes, s).empty()) << c.bytes;
    EXPECT_EQ(s.CardMotion, c.motion) << c.bytes;
    EXPECT_EQ(s.QuickPace, c.quickPace) << c.bytes;
    EXPECT_EQ(s.Window, c.window) << c.bytes;
    const auto written = OptionsStreamText(s, {});
    if (c.written)
      EXPECT_EQ(written, std::string(c.written)) << c.bytes;
    else
      EXPECT_EQ(written, std::nullopt) << c.bytes;
  }
}

}  // namespace
}  // namespace orv
