// The settings the program adds around the original's screens: on/off choices that the
// four original streams have no place for. Each is one row here, from which the defaults,
// the store's OPTIONS stream (`Key=1` / `Key=0`, store_options.h) and the settings tab's
// check boxes (one a row, in the strip below the original labels) are made. A new setting
// is its row, its field in TableSettings (match_contract.h), its caption text, and what it
// changes where it is drawn.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "match/match_contract.h"
#include "rules/text_ids.h"

namespace orv {

struct AddedSetting {
  const char* Key;             // its OPTIONS key, and its check box's object name
  bool TableSettings::*Field;  // where the screens read it
  bool Default;
  int CaptionId;  // its check box's caption
};

inline constexpr std::array<AddedSetting, 6> kAddedSettings{{
    {"FourColourDeck", &TableSettings::FourColourDeck, false, kTextFourColourDeck},
    {"CardMotion", &TableSettings::CardMotion, true, kTextCardMotion},
    {"QuickPace", &TableSettings::QuickPace, false, kTextQuickPace},
    {"Sound", &TableSettings::Sound, true, kTextSound},
    {"StrongPartner", &TableSettings::StrongPartner, false, kTextStrongPartner},
    {"StrongOpponents", &TableSettings::StrongOpponents, false, kTextStrongOpponents},
}};

// The row of the setting with that OPTIONS key.
inline std::optional<std::size_t> AddedSettingRow(std::string_view key) {
  for (std::size_t row = 0; row < kAddedSettings.size(); ++row)
    if (key == kAddedSettings[row].Key) return row;
  return std::nullopt;
}

}  // namespace orv
