#include "lobby/registered_players.h"

#include "lobby/cp1251.h"
#include "lobby/password_entry.h"
#include "lobby/text_lines.h"
#include "match/game_record.h"

namespace orv {
namespace {

constexpr std::size_t kPlayersField = 76;  // 0-based offset of the record's seat 1 cell

// The entry for what the dialog returned: a password longer than the dialog allows is
// cut, whoever typed it, and the typed text is wiped once hashed.
std::string EntryOfAnswer(PasswordDialogAnswer answer) {
  std::string typed = Utf8Left(answer.Typed, kPasswordMaxChars);
  WipePassword(answer.Typed);
  std::string entry = MakePasswordEntry(typed);
  WipePassword(typed);
  return entry;
}

}  // namespace

bool IsAcceptableName(std::string_view text) {
  if (!FitsCp1251(text) || Utf8Length(text) > kNameMaxChars) return false;
  const std::string bytes = Utf8ToCp1251(text);
  for (unsigned char b : bytes) {
    if (b < 0x20 || b == 0x7F || b == 0x98) return false;
  }
  return true;
}

std::optional<std::size_t> RegisteredPlayers::Find(std::string_view name) const {
  for (std::size_t i = 0; i < players.size(); ++i) {
    if (players[i].Name == name) return i;
  }
  return std::nullopt;
}

PasswordCheck RegisteredPlayers::CheckPassword(std::string_view name, bool askFlag,
                                               const PasswordAsker& ask) {
  const auto player = Find(name);
  if (!player) {
    Register(name, EntryOfAnswer(ask(kRegisterDialog)));
    return PasswordCheck::Accepted;
  }
  const std::string& entry = players[*player].PasswordEntry;
  if (entry.empty() && askFlag) return PasswordCheck::Accepted;
  PasswordDialogAnswer answer = ask(kConfirmDialog);
  const bool matches = answer.Confirmed && PasswordMatches(entry, answer.Typed);
  WipePassword(answer.Typed);
  if (!answer.Confirmed) return PasswordCheck::Cancelled;
  if (matches) HashLegacyEntry(*player);
  return matches ? PasswordCheck::Accepted : PasswordCheck::WrongPassword;
}

// A password an older version kept in the clear is hashed when its player signs in, one
// entry at a time: hashing every such entry of a store at once would hold the screen for
// a quarter of a second each. Without the memory to hash, the entry stays as it was.
void RegisteredPlayers::HashLegacyEntry(std::size_t player) {
  std::string& entry = players[player].PasswordEntry;
  if (!IsLegacyPlainEntry(entry)) return;
  try {
    std::string hashed = EntryForStore(entry);
    WipePassword(entry);
    entry = std::move(hashed);
  } catch (const EPasswordHash&) {
  }
}

void RegisteredPlayers::Register(std::string_view name, std::string entry) {
  players.push_back({TrimRight(name), std::move(entry), kNoSavedGame});
}

void RegisteredPlayers::ChangePassword(std::size_t player, const PasswordAsker& ask) {
  std::string entry = EntryOfAnswer(ask(kNewPasswordDialog));
  players.at(player).PasswordEntry = std::move(entry);
}

void RegisteredPlayers::Remove(std::size_t player) {
  if (player >= Count()) return;
  players.erase(players.begin() + static_cast<std::ptrdiff_t>(player));
}

std::optional<SavedGameOffer> RegisteredPlayers::SavedGameOf(std::string_view name) const {
  const auto player = Find(name);
  if (!player) return std::nullopt;
  const std::string& record = players[*player].SavedGame;
  if (record == kNoSavedGame || record.size() < kPlayersField + 6) return std::nullopt;
  SavedGameOffer offer;
  offer.Player = *player;
  for (int seat = 1; seat <= 3; ++seat) {
    long long number = 0;
    const auto cell = TrimRight(std::string_view(record).substr(kPlayersField + 2 * (seat - 1), 2));
    if (!ParseDecimal(cell, number) || number < 1 || number > kRosterSize) return std::nullopt;
    offer.SeatPlayers[seat] = static_cast<std::uint8_t>(number);
  }
  return offer;
}

}  // namespace orv
