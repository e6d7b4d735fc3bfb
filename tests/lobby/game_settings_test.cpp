#include "lobby/game_settings.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(GameSettings, SettingsLineRoundTrips) {
  struct Case {
    GameSettings settings;
    std::string line;
  };
  const Case kCases[] = {
      {{true, true, true, 1.0f}, "111100"},
      {{false, true, false, 1.5f}, "010150"},
      {{true, false, true, 0.5f}, "101500"},
      {{true, true, false, 0.11f}, "110110"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(SettingsLine(c.settings), c.line);
    GameSettings read;
    ApplySettingsLine(c.line, read);
    EXPECT_EQ(read.AutoGame, c.settings.AutoGame) << c.line;
    EXPECT_EQ(read.PictureChange, c.settings.PictureChange) << c.line;
    EXPECT_EQ(read.Russian, c.settings.Russian) << c.line;
    EXPECT_EQ(read.MoveDelay, c.settings.MoveDelay) << c.line;
  }
}

TEST(GameSettings, OddSettingsLinesReadAsTheWindowsVersionReadsThem) {
  struct Case {
    std::string line;
    bool autoGame, pictureChange, russian;
    float moveDelay;
  };
  const Case kCases[] = {
      {"111999", true, true, true, 0.5f},   // an unknown code is 0.5
      {"x2 150", false, false, false, 1.5f},
      {"111ab", true, true, true, 0.5f},
      {"1115", true, true, true, 0.5f},
      {"11100", true, true, true, 0.5f},   // "10" is not one of the codes
      {"01", false, true, true, 1.0f},     // a short line keeps the rest
      {"", true, true, true, 1.0f},
  };
  for (const auto& c : kCases) {
    GameSettings s;
    ApplySettingsLine(c.line, s);
    EXPECT_EQ(s.AutoGame, c.autoGame) << c.line;
    EXPECT_EQ(s.PictureChange, c.pictureChange) << c.line;
    EXPECT_EQ(s.Russian, c.russian) << c.line;
    EXPECT_EQ(s.MoveDelay, c.moveDelay) << c.line;
  }
}

TEST(GameSettings, SpeedClicksCycleThroughTheFourDelays) {
  GameSettings s;
  s.MoveDelay = 1.5f;
  const float kSteps[] = {1.0f, 0.5f, 0.11f, 1.5f};
  const int kMilliseconds[] = {1000, 500, 110, 1500};
  for (int i = 0; i < 4; ++i) {
    s.SpeedLabelClick();
    EXPECT_EQ(s.MoveDelay, kSteps[i]);
    EXPECT_EQ(s.MoveDelayMilliseconds(), kMilliseconds[i]);
  }
}

TEST(GameSettings, ShowsTheDelayWithTheUsersSeparator) {
  EXPECT_EQ(MoveDelayText(1.5f, '.'), "1.5");
  EXPECT_EQ(MoveDelayText(1.0f, ','), "1,0");
  EXPECT_EQ(MoveDelayText(0.5f, '.'), "0.5");
  EXPECT_EQ(MoveDelayText(0.11f, ','), "0,11");
}

TEST(GameSettings, LanguageSwitchesBackAndForth) {
  GameSettings s;
  EXPECT_EQ(s.LanguageOffset(), 0);
  s.RusLabelClick();
  EXPECT_EQ(s.LanguageOffset(), 1000);
  EXPECT_TRUE(s.EngLabelSelected());
  s.RusLabelClick();
  EXPECT_EQ(s.LanguageOffset(), 0);
}

TEST(GameSettings, FirstLanguageComesFromTheLocale) {
  struct Case {
    std::string locale;
    bool russian;
  };
  const Case kCases[] = {{"ru_RU.UTF-8", true}, {"ru-RU", true}, {"ru", true},
                         {"en_US.UTF-8", false}, {"rue_UA", false}, {"C", false}, {"", false}};
  for (const auto& c : kCases) {
    EXPECT_EQ(ProfileSaysRussian(ProfileLanguageOfLocale(c.locale)), c.russian) << c.locale;
  }
  EXPECT_TRUE(ProfileSaysRussian("russian"));
  EXPECT_FALSE(ProfileSaysRussian("Rus"));
}

}  // namespace
}  // namespace orv
