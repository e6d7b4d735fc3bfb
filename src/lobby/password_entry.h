// Password entries of registered players. An entry is empty (no password), a salted
// Argon2id hash in libsodium's self-describing text form (written by this program), or,
// in a store of an older version, the password itself of 1 to 12 characters. A
// password never leaves these functions in the clear: nothing here logs or returns it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orv {

constexpr std::size_t kPasswordMaxChars = 11;  // the password dialog's entry limit
constexpr std::size_t kLegacyEntryMaxChars = 12;

// Hashing needs memory; a machine that can't give it gets this instead of an entry.
class EPasswordHash : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The entry to store for a typed password: empty for the empty password, else a new
// salted hash (longer than 12 characters). Throws EPasswordHash when hashing fails.
std::string MakePasswordEntry(std::string_view password);

// True when the typed text matches the entry: the empty entry matches only the empty
// text, a legacy plain entry is compared in constant time, a hash is verified.
bool PasswordMatches(std::string_view entry, std::string_view typed);

// True for an entry of 1 to 12 characters, which an older version stored in the clear.
bool IsLegacyPlainEntry(std::string_view entry);

// Overwrites a typed password before its memory is given back.
void WipePassword(std::string& typed);

// The entry as it is to be written: a legacy plain entry hashed, any other unchanged.
std::string EntryForStore(std::string_view entry);

}  // namespace orv
