#include "lobby/password_entry.h"

#include <sodium.h>

#include <array>
#include <mutex>
#include <string_view>

#include "lobby/cp1251.h"

namespace orv {
namespace {

// The cost of hashing a password: libsodium's interactive level.
constexpr unsigned long long kOpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kMemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;
constexpr std::string_view kHashPrefix = "$argon2id$v=19$m=";
constexpr std::size_t kSaltChars = 22;  // 16 bytes in base64 without padding
constexpr std::size_t kHashChars = 43;  // 32 bytes

static_assert(kPasswordEntryMaxChars == crypto_pwhash_STRBYTES - 1);
static_assert(crypto_pwhash_ALG_DEFAULT == crypto_pwhash_ALG_ARGON2ID13);

// Reads a decimal number without sign or leading zero at the front of text into value
// and moves past it; false when there is none or it exceeds max.
bool TakeNumber(std::string_view& text, unsigned long long max, unsigned long long& value) {
  std::size_t digits = 0;
  value = 0;
  while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
    if (digits == 1 && text[0] == '0') return false;
    value = value * 10 + static_cast<unsigned long long>(text[digits] - '0');
    if (value > max) return false;
    ++digits;
  }
  text.remove_prefix(digits);
  return digits > 0;
}

bool TakeLiteral(std::string_view& text, std::string_view literal) {
  if (text.substr(0, literal.size()) != literal) return false;
  text.remove_prefix(literal.size());
  return true;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Takes `chars` characters of unpadded base64 as libsodium writes them: the unused low
// bits of the last character are zero.
bool TakeBase64(std::string_view& text, std::size_t chars) {
  if (text.size() < chars) return false;
  for (std::size_t i = 0; i < chars; ++i) {
    if (Base64Value(text[i]) < 0) return false;
  }
  const int unusedBits = static_cast<int>((chars * 6) % 8);
  if ((Base64Value(text[chars - 1]) & ((1 << unusedBits) - 1)) != 0) return false;
  text.remove_prefix(chars);
  return true;
}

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
  if (crypto_pwhash_str(out.data(), password.data(), password.size(), kOpsLimit, kMemLimit) != 0) {
    throw EPasswordHash("not enough memory to protect the password");
  }
  return std::string(out.data());
}

bool IsLegacyPlainEntry(std::string_view entry) {
  const std::size_t length = Utf8Length(entry);
  return length >= 1 && length <= kLegacyEntryMaxChars;
}

bool IsVerifiableHashEntry(std::string_view entry) {
  unsigned long long memory = 0, passes = 0;
  return TakeLiteral(entry, kHashPrefix) && TakeNumber(entry, kMemLimit / 1024, memory) &&
         TakeLiteral(entry, ",t=") && TakeNumber(entry, kOpsLimit, passes) &&
         TakeLiteral(entry, ",p=1$") && TakeBase64(entry, kSaltChars) && TakeLiteral(entry, "$") &&
         TakeBase64(entry, kHashChars) && entry.empty() &&
         memory >= crypto_pwhash_MEMLIMIT_MIN / 1024 && passes >= crypto_pwhash_OPSLIMIT_MIN;
}

bool PasswordMatches(std::string_view entry, std::string_view typed) {
  if (entry.empty()) return typed.empty();
  if (IsLegacyPlainEntry(entry)) return ConstantTimeEqual(entry, typed);
  if (!IsVerifiableHashEntry(entry)) return false;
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
