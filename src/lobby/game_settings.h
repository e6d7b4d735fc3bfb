// The second tab's settings: auto game, picture change, the move delay and the language.
// Each on/off setting is the state of its label (on = the gold scheme), so the form
// paints these flags and the store writes them as the settings line.
#pragma once

#include <string>
#include <string_view>

namespace orv {

constexpr int kRussianOffset = 0;
constexpr int kEnglishOffset = 1000;

struct GameSettings {
  bool AutoGame = true;       // AutoGameLabel on
  bool PictureChange = true;  // ChangePicLabel on
  bool Russian = true;        // RusLabel on, EngLabel off
  float MoveDelay = 1.0f;     // seconds: 1.5, 1.0, 0.5 or 0.11

  void AutoGameLabelClick() { AutoGame = !AutoGame; }
  void ChangePicLabelClick() { PictureChange = !PictureChange; }
  // Steps the delay 1.5 -> 1.0 -> 0.5 -> 0.11 -> 1.5.
  void SpeedLabelClick();
  // Switches the language; the caller then applies it (ApplyLanguage).
  void RusLabelClick() { Russian = !Russian; }
  int LanguageOffset() const { return Russian ? kRussianOffset : kEnglishOffset; }
  bool EngLabelSelected() const { return !Russian; }
  // The move timer's interval, rounded to whole milliseconds.
  int MoveDelayMilliseconds() const;
};

// The store's settings line: three flags then the move-delay code ("150", "100",
// "500", "110").
std::string SettingsLine(const GameSettings& s);

// Applies a stored settings line over `s`. A flag character other than "1" turns its
// setting off; the code 100 gives 1.0, 150 gives 1.5, 110 gives 0.11, any other 0.5.
// Characters the line lacks (a short or damaged store) leave their setting as it was.
void ApplySettingsLine(std::string_view line, GameSettings& s);

// The delay as the speed label shows it: 0.11, or one decimal (1.5, 1.0, 0.5), with
// the user's decimal separator.
std::string MoveDelayText(float moveDelay, char decimalSeparator);

// True for a language code that selects Russian on a first run: the profile value's
// first three characters are exactly "rus".
bool ProfileSaysRussian(std::string_view profileLanguage);

// The profile value for a locale name such as "ru_RU.UTF-8" or "ru-RU": "rus" for
// Russian, "enu" otherwise.
std::string ProfileLanguageOfLocale(std::string_view localeName);

}  // namespace orv
