// The second tab's settings: auto game, picture change, the move delay, the language and
// the added settings (added_settings.h).
// They live in the lobby's GameSettings; these are the tab's clicks on them, the store's
// settings line and the way the delay and the first language are shown and
// chosen. An on/off setting is the state of its label (on = the gold scheme).
#pragma once

#include <string>
#include <string_view>

#include "lobby/lobby_state.h"
#include "rules/text_ids.h"

namespace orv {

// A new options screen: auto game and picture change on, Russian, one second, and each
// added setting at its default (the classic two-colour deck).
void SetInitialSettings(GameSettings& s);

inline void AutoGameLabelClick(GameSettings& s) {
  s.AutoGame = !s.AutoGame;
}
inline void ChangePicLabelClick(GameSettings& s) {
  s.PictureChange = !s.PictureChange;
}
// A click on the check box of the added setting of that row (added_settings.h).
void AddedSettingClick(GameSettings& s, std::size_t row);
// Steps the delay 1.5 -> 1.0 -> 0.5 -> 0.11 -> 1.5.
void SpeedLabelClick(GameSettings& s);
// A click on RusLabel, EngLabel or LangLabel: the other language. The caller then
// applies it (ApplyLanguage).
void RusLabelClick(GameSettings& s);
inline bool RusLabelSelected(const GameSettings& s) {
  return s.UiLanguage == Language::Russian;
}
// The move timer's interval, rounded to whole milliseconds.
int MoveDelayMilliseconds(float moveDelay);

// The store's settings line: three flags then the move-delay code ("150", "100",
// "500", "110"). The four-colour deck has no place there; it lives in the store's
// OPTIONS stream (store_options.h).
std::string SettingsLine(const GameSettings& s);

// Applies a stored settings line over `s`. A flag character other than "1" turns its
// setting off (the third selects English); the code 100 gives 1.0, 150 gives 1.5, 110
// gives 0.11, any other 0.5. Characters the line lacks (a short or damaged store)
// leave their setting as it was.
void ApplySettingsLine(std::string_view line, GameSettings& s);

// The delay as the speed label shows it: 0.11, or one decimal (1.5, 1.0, 0.5), with
// the user's decimal separator.
std::string MoveDelayText(float moveDelay, char decimalSeparator);

// True for a profile language value that selects Russian on a first run: its first
// three characters are exactly "rus".
bool ProfileSaysRussian(std::string_view profileLanguage);

// The profile value for a locale name such as "ru_RU.UTF-8" or "ru-RU": "rus" for
// Russian, "enu" otherwise.
std::string ProfileLanguageOfLocale(std::string_view localeName);

}  // namespace orv
