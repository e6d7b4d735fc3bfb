/*
 * Reads and writes the OPTIONS stream of `key=value` lines. Reading applies each on/off added
 * setting and the table window's size to the settings, and returns the lines of well-formed
 * unknown keys so they can be written back. Writing gives nothing when every setting is at its
 * default and no lines were kept. Otherwise it writes the changed settings, then the kept lines.
 */
#include "lobby/store_options.h"

#include <algorithm>

#include "lobby/added_settings.h"
#include "lobby/text_lines.h"

namespace orv {
namespace {

bool IsKeyCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-';
}

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// "0" or "1"; nothing for any other value.
std::optional<bool> OnOffValue(std::string_view value) {
  if (value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

// The keys of the table window's size.
constexpr std::string_view kWidthKey = "TableWidth", kHeightKey = "TableHeight",
                           kMaximisedKey = "TableMaximised";

// A size in pixels, 0..65535; nothing for any other value.
std::optional<std::uint16_t> SizeValue(std::string_view value) {
  // At most five digits, so "99999" still parses and the range check rejects anything above 65535.
  long long number = 0;
  if (value.empty() || value.size() > 5 || !ParseDecimal(value, number) || number < 0 ||
      number > 0xFFFF)
    return std::nullopt;
  return static_cast<std::uint16_t>(number);
}

// Takes a line of the window's keys; false for another key.
bool ApplyWindowLine(std::string_view key, std::string_view value, TableWindow& window) {
  // A known key with an unusable value still returns true, so its line is dropped rather than
  // kept.
  if (key == kWidthKey || key == kHeightKey) {
    if (const auto size = SizeValue(value))
      (key == kWidthKey ? window.Width : window.Height) = *size;
    return true;
  }
  if (key == kMaximisedKey) {
    if (const auto on = OnOffValue(value)) window.Maximised = *on;
    return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> ApplyOptionsStream(std::string_view bytes, GameSettings& s) {
  std::vector<std::string> kept;
  // A stream holding a NUL byte is ignored whole: no setting changes and nothing is kept.
  if (bytes.find('\0') != std::string_view::npos) return kept;
  for (const std::string_view line : SplitLineViews(bytes, kMaxOptionLines)) {
    // Overlong lines and lines with control bytes are neither applied nor kept.
    if (line.size() > kMaxOptionLineBytes || std::any_of(line.begin(), line.end(), IsControl))
      continue;
    const std::size_t equals = line.find('=');
    // Lines without '=' or with an empty key, such as "=1", are skipped.
    if (equals == std::string_view::npos || equals == 0) continue;
    const std::string_view key = line.substr(0, equals), value = line.substr(equals + 1);
    if (!std::all_of(key.begin(), key.end(), IsKeyCharacter)) continue;
    if (const auto row = AddedSettingRow(key)) {
      // A value other than "0" or "1" leaves the setting as it was and drops the line.
      if (const auto on = OnOffValue(value)) s.*kAddedSettings[*row].Field = *on;
    } else if (!ApplyWindowLine(key, value, s.Window)) {
      kept.emplace_back(line);
    }
  }
  return kept;
}

std::optional<std::string> OptionsStreamText(const GameSettings& s,
                                             const std::vector<std::string>& keptLines) {
  const bool allDefault =
      std::all_of(kAddedSettings.begin(), kAddedSettings.end(),
                  [&s](const AddedSetting& a) { return s.*a.Field == a.Default; }) &&
      s.Window == TableWindow();
  // Nullopt leaves the stream out of the store.
  if (allDefault && keptLines.empty()) return std::nullopt;
  std::vector<std::string> lines;
  for (const AddedSetting& a : kAddedSettings) {
    // The first added setting is always written, even at its default; the rest only when they
    // differ.
    if (&a != &kAddedSettings.front() && s.*a.Field == a.Default) continue;
    lines.push_back(std::string(a.Key) + (s.*a.Field ? "=1" : "=0"));
  }
  // A width or height of 0 is not written.
  if (s.Window.Width != 0)
    lines.push_back(std::string(kWidthKey) + "=" + std::to_string(s.Window.Width));
  if (s.Window.Height != 0)
    lines.push_back(std::string(kHeightKey) + "=" + std::to_string(s.Window.Height));
  if (s.Window.Maximised) lines.push_back(std::string(kMaximisedKey) + "=1");
  // Kept lines follow the known keys, in the order they were read.
  lines.insert(lines.end(), keptLines.begin(), keptLines.end());
  return JoinLines(lines);
}

}  // namespace orv
