/*
 * Tests the settings line and the lobby's setting switches. Settings builds a GameSettings from
 * four values, and ExpectSettings compares those four fields, tagging each failure with the line
 * being tested. Lines must round-trip through SettingsLine and ApplySettingsLine. Odd lines are
 * read over the initial settings. Clicks toggle or cycle values, the delay text uses the separator
 * it is given, and the first language is derived from a locale name.
 */
#include "lobby/game_settings.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

GameSettings Settings(bool autoGame, bool pictureChange, bool russian, float moveDelay) {
  GameSettings s;
  s.AutoGame = autoGame;
  s.PictureChange = pictureChange;
  s.UiLanguage = russian ? Language::Russian : Language::English;
  s.MoveDelay = moveDelay;
  return s;
}

void ExpectSettings(const GameSettings& s, const GameSettings& expected, const std::string& line) {
  EXPECT_EQ(s.AutoGame, expected.AutoGame) << line;
  EXPECT_EQ(s.PictureChange, expected.PictureChange) << line;
  EXPECT_EQ(s.UiLanguage, expected.UiLanguage) << line;
  EXPECT_EQ(s.MoveDelay, expected.MoveDelay) << line;
}

TEST(GameSettings, SettingsLineRoundTrips) {
  struct Case {
    GameSettings settings;
    std::string line;
  };
  // The first three characters are the auto-game, picture-change and Russian flags as '1' or '0'.
  // The last three encode the delay: "100" is 1.0, "150" is 1.5, "500" is 0.5 and "110" is 0.11.
  const Case kCases[] = {
      {Settings(true, true, true, 1.0f), "111100"},
      {Settings(false, true, false, 1.5f), "010150"},
      {Settings(true, false, true, 0.5f), "101500"},
      {Settings(true, true, false, 0.11f), "110110"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SettingsLine(c.settings), c.line);
    GameSettings read;
    // The line is applied over the initial settings, so any field it leaves unset keeps its
    // initial value.
    SetInitialSettings(read);
    ApplySettingsLine(c.line, read);
    ExpectSettings(read, c.settings, c.line);
  }
}

TEST(GameSettings, OddSettingsLinesReadAsTheWindowsVersionReadsThem) {
  struct Case {
    std::string line;
    GameSettings expected;
  };
  // The initial settings are all flags on with a 1.0 delay, as the empty case shows. Any flag
  // character other than '1' reads as off. Once anything follows the three flags, a delay part
  // that is not a known code gives 0.5, as with "999", "ab", "5" or "00".
  const Case kCases[] = {
      {"111999", Settings(true, true, true, 0.5f)},  // an unknown code is 0.5
      {"x2 150", Settings(false, false, false, 1.5f)},
      {"111ab", Settings(true, true, true, 0.5f)},
      {"1115", Settings(true, true, true, 0.5f)},
      {"11100", Settings(true, true, true, 0.5f)},  // "00" is not one of the codes
      {"01", Settings(false, true, true, 1.0f)},    // a short line keeps the rest
      {"", Settings(true, true, true, 1.0f)},
  };
  for (const auto& c : kCases) {
    GameSettings s;
    SetInitialSettings(s);
    ApplySettingsLine(c.line, s);
    ExpectSettings(s, c.expected, c.line);
  }
}

TEST(GameSettings, ClicksSwitchEachSetting) {
  GameSettings s;
  SetInitialSettings(s);
  AutoGameLabelClick(s);
  ChangePicLabelClick(s);
  RusLabelClick(s);
  // Each click toggles its flag, so one round takes all-on to all-off and a second round brings it
  // back.
  ExpectSettings(s, Settings(false, false, false, 1.0f), "once");
  AutoGameLabelClick(s);
  ChangePicLabelClick(s);
  RusLabelClick(s);
  ExpectSettings(s, Settings(true, true, true, 1.0f), "twice");
}

TEST(GameSettings, SpeedClicksCycleThroughTheFourDelays) {
  GameSettings s;
  // Starting from 1.5, the clicks cycle through 1.0, 0.5, 0.11 and back to 1.5. The millisecond
  // values follow the delay, so 0.11 gives 110.
  s.MoveDelay = 1.5f;
  const float kSteps[] = {1.0f, 0.5f, 0.11f, 1.5f};
  const int kMilliseconds[] = {1000, 500, 110, 1500};
  for (int i = 0; i < 4; ++i) {
    SpeedLabelClick(s);
    EXPECT_EQ(s.MoveDelay, kSteps[i]);
    EXPECT_EQ(MoveDelayMilliseconds(s.MoveDelay), kMilliseconds[i]);
  }
}

TEST(GameSettings, ShowsTheDelayWithTheUsersSeparator) {
  // 1.0 keeps its single decimal, while 0.11 shows both digits.
  EXPECT_EQ(MoveDelayText(1.5f, '.'), "1.5");
  EXPECT_EQ(MoveDelayText(1.0f, ','), "1,0");
  EXPECT_EQ(MoveDelayText(0.5f, '.'), "0.5");
  EXPECT_EQ(MoveDelayText(0.11f, ','), "0,11");
}

TEST(GameSettings, FirstLanguageComesFromTheLocale) {
  struct Case {
    std::string locale;
    bool russian;
  };
  // Only the language part "ru", ending at '_', '-' or the end of the string, counts as Russian,
  // so "rue_UA" does not. "C" and the empty locale do not either. The profile word "russian"
  // counts, but "Rus" does not.
  const Case kCases[] = {
      {"ru_RU.UTF-8", true}, {"ru-RU", true}, {"ru", true}, {"en_US.UTF-8", false},
      {"rue_UA", false},     {"C", false},    {"", false}};
  for (const auto& c : kCases) {
    EXPECT_EQ(ProfileSaysRussian(ProfileLanguageOfLocale(c.locale)), c.russian) << c.locale;
  }
  EXPECT_TRUE(ProfileSaysRussian("russian"));
  EXPECT_FALSE(ProfileSaysRussian("Rus"));
}

}  // namespace
}  // namespace orv
