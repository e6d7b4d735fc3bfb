// The registered human players (lobby_state.h): finding one by name, signing in,
// registering, changing a password, removing one, and the saved game a name offers.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lobby/lobby_state.h"
#include "rules/text_ids.h"

namespace orv {

constexpr std::size_t kNameMaxChars = 20;  // the name box's limit

// The password dialog's title, prompt, refusing and accepting captions, as text ids
// (the caller reads them in the interface's language).
struct PasswordDialogTexts {
  int Title, Prompt, No, Yes;
};
inline constexpr PasswordDialogTexts kRegisterDialog{kTextPasswordTitle, kTextPasswordPrompt,
                                                     kTextPasswordClose, kTextPasswordDone};
inline constexpr PasswordDialogTexts kConfirmDialog{kTextPasswordTitle, kTextConfirmPrompt,
                                                    kTextConfirmCancel, kTextConfirmDone};
inline constexpr PasswordDialogTexts kNewPasswordDialog{kTextNewPasswordTitle, kTextPasswordPrompt,
                                                        kTextPasswordClose, kTextPasswordDone};

struct PasswordDialogAnswer {
  bool Confirmed = false;  // closed with the accepting label or Enter
  std::string Typed;
};
using PasswordAsker = std::function<PasswordDialogAnswer(const PasswordDialogTexts&)>;

enum class PasswordCheck { Accepted, WrongPassword, Cancelled };

// A saved game the name box offers: whose it is and its computer players.
struct SavedGameOffer {
  std::size_t Player = 0;
  std::array<std::uint8_t, 4> SeatPlayers{};  // [seat 1..3]
};

// True for text the name box may hold: at most 20 characters, all of them printable
// and held by Windows-1251 (the store's code page).
bool IsAcceptableName(std::string_view text);

class RegisteredPlayers {
 public:
  explicit RegisteredPlayers(std::vector<Player>& players) : players(players) {}

  std::size_t Count() const { return players.size(); }
  // The player whose name equals the text exactly (case and blanks count), or nullopt.
  std::optional<std::size_t> Find(std::string_view name) const;

  // Asks for the password of a registered player, or registers an unknown name with
  // the password typed in the registration dialog, however that dialog was closed.
  // With askFlag set (Start) a player without a password is let in without a dialog;
  // the player commands (F5, F8) always ask.
  PasswordCheck CheckPassword(std::string_view name, bool askFlag, const PasswordAsker& ask);
  // F8 after the old password was accepted: whatever the dialog returns is the new one.
  void ChangePassword(std::size_t player, const PasswordAsker& ask);
  void Remove(std::size_t player);

  // The saved game of the player of that name, when he has one whose computer players
  // can be read (a damaged record is not offered).
  std::optional<SavedGameOffer> SavedGameOf(std::string_view name) const;

 private:
  void Register(std::string_view name, std::string entry);
  // A plain entry of an older store stays as it is until its player signs in, so a save
  // never waits for hashing.
  void HashLegacyEntry(std::size_t player);

  std::vector<Player>& players;
};

}  // namespace orv
