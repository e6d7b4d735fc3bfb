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
// No entry this program writes is longer: libsodium's text form fills at most 127 bytes.
constexpr std::size_t kPasswordEntryMaxChars = 127;

// Hashing needs memory; a machine that can't give it gets this instead of an entry.
class EPasswordHash : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The entry to store for a typed password: empty for the empty password, else a new
// salted hash (longer than 12 characters). Throws EPasswordHash when hashing fails.
std::string MakePasswordEntry(std::string_view password);

// True when the typed text matches the entry: the empty entry matches only the empty
// text, a legacy plain entry is compared in constant time, a hash is verified. A hash
// that fails IsVerifiableHashEntry matches nothing and costs nothing to refuse.
bool PasswordMatches(std::string_view entry, std::string_view typed);

// True for a hashed entry exactly as this program writes it, libsodium's
// "$argon2id$v=19$m=M,t=T,p=1$" + salt + "$" + hash (16 and 32 bytes in unpadded
// base64), and whose memory M (KiB) and passes T are no more than the program's own
// hashing uses (nor less than libsodium's least): only such an entry is worth verifying.
// A hostile store could otherwise ask for gigabytes and minutes per attempt.
bool IsVerifiableHashEntry(std::string_view entry);

// True for an entry of 1 to 12 characters, which an older version stored in the clear.
bool IsLegacyPlainEntry(std::string_view entry);

// Overwrites a typed password before its memory is given back.
void WipePassword(std::string& typed);

// The entry as it is to be written: a legacy plain entry hashed, any other unchanged.
std::string EntryForStore(std::string_view entry);

}  // namespace orv
