#include "lobby/password_entry.h"

#include <sodium.h>

#include <array>
#include <mutex>

#include "lobby/cp1251.h"

namespace orv {
namespace {

void InitSodiumOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (sodium_init() < 0) throw EPasswordHash("libsodium could not be initialised");
  });
}

// Compares in time that does not depend on where the texts differ: both go into
// equal zeroed buffers, so only a text longer than the buffer is refused early (no
// legacy entry is that long).
bool ConstantTimeEqual(std::string_view a, std::string_view b) {
  std::array<unsigned char, 64> x{};
  std::array<unsigned char, 64> y{};
  if (a.size() > x.size() || b.size() > y.size()) return false;
  std::copy(a.begin(), a.end(), x.begin());
  std::copy(b.begin(), b.end(), y.begin());
  const bool same = sodium_memcmp(x.data(), y.data(), x.size()) == 0;
  sodium_memzero(x.data(), x.size());
  sodium_memzero(y.data(), y.size());
  return same && a.size() == b.size();
}

}  // namespace

std::string MakePasswordEntry(std::string_view password) {
  if (password.empty()) return {};
  InitSodiumOnce();
  std::array<char, crypto_pwhash_STRBYTES> out{};
  if (crypto_pwhash_str(out.data(), password.data(), password.size(),
                        crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw EPasswordHash("not enough memory to protect the password");
  }
  return std::string(out.data());
}

bool IsLegacyPlainEntry(std::string_view entry) {
  const std::size_t length = Utf8Length(entry);
  return length >= 1 && length <= kLegacyEntryMaxChars;
}

bool PasswordMatches(std::string_view entry, std::string_view typed) {
  if (entry.empty()) return typed.empty();
  if (IsLegacyPlainEntry(entry)) return ConstantTimeEqual(entry, typed);
  InitSodiumOnce();
  // libsodium reads the entry as a C string.
  const std::string hashed(entry);
  return crypto_pwhash_str_verify(hashed.c_str(), typed.data(), typed.size()) == 0;
}

void WipePassword(std::string& typed) {
  if (!typed.empty()) sodium_memzero(typed.data(), typed.size());
  typed.clear();
}

std::string EntryForStore(std::string_view entry) {
  return IsLegacyPlainEntry(entry) ? MakePasswordEntry(entry) : std::string(entry);
}

}  // namespace orv
