/*
 * Implements the settings tab's toggles and delay cycle, the six-character settings line and its
 * parse, and the text and locale helpers; each function works on what it is given and keeps no
 * state.
 */
#include "lobby/game_settings.h"

#include <cmath>
#include <cstdio>

#include "lobby/added_settings.h"
#include "lobby/text_lines.h"

namespace orv {

void SetInitialSettings(GameSettings& s) {
  s.AutoGame = true;
  s.PictureChange = true;
  s.UiLanguage = Language::Russian;
  s.MoveDelay = 1.0f;
  // Each added setting names a GameSettings member through a member pointer, with its default;
  // AddedSettingClick flips the same member.
  for (const AddedSetting& a : kAddedSettings) s.*a.Field = a.Default;
}

void SpeedLabelClick(GameSettings& s) {
  if (s.MoveDelay > 0.5f) {
    s.MoveDelay -= 0.5f;
  } else if (s.MoveDelay == 0.5f) {
    s.MoveDelay = 0.11f;
  } else {
    s.MoveDelay = 1.5f;
  }
}

void AddedSettingClick(GameSettings& s, std::size_t row) {
  if (row >= kAddedSettings.size()) return;
  s.*kAddedSettings[row].Field = !(s.*kAddedSettings[row].Field);
}

void RusLabelClick(GameSettings& s) {
  s.UiLanguage = RusLabelSelected(s) ? Language::English : Language::Russian;
}

int MoveDelayMilliseconds(float moveDelay) {
  return static_cast<int>(std::lround(moveDelay * 1000.0));
}

std::string SettingsLine(const GameSettings& s) {
  std::string line;
  line += s.AutoGame ? '1' : '0';
  line += s.PictureChange ? '1' : '0';
  line += RusLabelSelected(s) ? '1' : '0';
  // 1.5 gives "150" and 1.0 gives "100"; the initial settings give "111100".
  line += std::to_string(std::lround(s.MoveDelay * 100.0));
  // 0.5 and 0.11 give two digits; the code is always three.
  if (line.size() == 5) line += '0';
  return line;
}

void ApplySettingsLine(std::string_view line, GameSettings& s) {
  if (line.size() >= 1) s.AutoGame = line[0] == '1';
  if (line.size() >= 2) s.PictureChange = line[1] == '1';
  if (line.size() >= 3) s.UiLanguage = line[2] == '1' ? Language::Russian : Language::English;
  if (line.size() < 4) return;
  long long code = 0;
  // An unparsable code becomes 0 and falls to the default 0.5, as the stored "500" does.
  if (!ParseDecimal(line.substr(3, 3), code)) code = 0;
  switch (code) {
    case 100:
      s.MoveDelay = 1.0f;
      break;
    case 150:
      s.MoveDelay = 1.5f;
      break;
    case 110:
      s.MoveDelay = 0.11f;
      break;
    default:
      s.MoveDelay = 0.5f;
      break;
  }
}

std::string MoveDelayText(float moveDelay, char decimalSeparator) {
  char text[48];
  // One decimal would show 0.11 as 0.1, hence the fixed text; otherwise 1.5 gives 15 tenths,
  // printed as 1, the separator, 5.
  if (moveDelay <= 0.11f) {
    std::snprintf(text, sizeof text, "0%c11", decimalSeparator);
  } else {
    const long tenths = std::lround(moveDelay * 10.0);
    std::snprintf(text, sizeof text, "%ld%c%ld", tenths / 10, decimalSeparator, tenths % 10);
  }
  return text;
}

bool ProfileSaysRussian(std::string_view profileLanguage) {
  return profileLanguage.substr(0, 3) == "rus";
}

std::string ProfileLanguageOfLocale(std::string_view localeName) {
  // "ru" alone or followed by '_', '-' or '.': "ru_RU.UTF-8" gives rus, "russian" or "C" gives
  // enu.
  const bool russian = localeName.size() >= 2 && localeName.substr(0, 2) == "ru" &&
                       (localeName.size() == 2 || localeName[2] == '_' || localeName[2] == '-' ||
                        localeName[2] == '.');
  return russian ? "rus" : "enu";
}

}  // namespace orv
