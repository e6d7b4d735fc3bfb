/*
 * Checks how a stored password entry is made and matched: MakePasswordEntry gives a salted hash
 * string, entries of at most twelve characters are compared as plain text, and EntryForStore
 * hashes only such plain entries. IsVerifiableHashEntry must turn down any hash entry that costs
 * more than the ones made here, or that departs from the exact form, so that PasswordMatches
 * spends no work on it.
 */
#include "lobby/password_entry.h"

#include <gtest/gtest.h>

#include <string>

namespace orv {
namespace {

// An entry of "abc" with libsodium's least work (m=8 KiB, t=1), cheap to verify.
const std::string kCheapEntry =
    "$argon2id$v=19$m=8,t=1,p=1$z57HID9jG/rYOa8XO9fOBg$4Y7KzxA4RUBhPoF9h5qHmvf+/35hW1VMQRmwusmMiC0";

// The entry with its first `from` replaced by `to`.
std::string Replaced(std::string entry, const std::string& from, const std::string& to) {
  // When `from` is absent the entry comes back unchanged and would still verify, so a case with a
  // mistyped `from` fails the checks below instead of passing unnoticed.
  const auto at = entry.find(from);
  if (at != std::string::npos) entry.replace(at, from.size(), to);
  return entry;
}

TEST(PasswordEntry, HashedEntryVerifiesOnlyTheSamePassword) {
  const std::string entry = MakePasswordEntry("Секрет-11ch");
  // A hashed entry is longer than any plain entry can be, which is how the two kinds are told
  // apart.
  EXPECT_GT(entry.size(), kLegacyEntryMaxChars);
  EXPECT_EQ(entry.find("Секрет"), std::string::npos);
  EXPECT_EQ(entry.rfind("$argon2id$", 0), 0u);
  // Two calls with one password give different entries because each has its own salt.
  EXPECT_NE(MakePasswordEntry("Секрет-11ch"), entry) << "every entry has its own salt";
  struct Case {
    std::string typed;
    bool matches;
  };
  const Case kCases[] = {
      {"Секрет-11ch", true}, {"секрет-11ch", false}, {"", false}, {"Секрет-11c", false}};
  for (const auto& c : kCases) EXPECT_EQ(PasswordMatches(entry, c.typed), c.matches) << c.typed;
}

TEST(PasswordEntry, PlainAndEmptyEntries) {
  struct Case {
    std::string entry, typed;
    bool matches;
  };
  // The plain limit counts characters: "Пароль" is twelve bytes and "twelve-chars" twelve
  // characters, so both are plain. "thirteen-char" is neither plain nor a hash, so it fails even
  // against itself. An empty entry matches only an empty password.
  const Case kCases[] = {
      {"", "", true},
      {"", "x", false},
      {"abc", "abc", true},
      {"abc", "abcd", false},
      {"abc", "ab", false},
      {"abc", "ABC", false},
      {"twelve-chars", "twelve-chars", true},
      {"Пароль", "Пароль", true},
      {"thirteen-char", "thirteen-char", false},  // too long to be plain: not a hash either
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(PasswordMatches(c.entry, c.typed), c.matches) << c.entry << " / " << c.typed;
  }
}

TEST(PasswordEntry, OnlyPlainEntriesAreRehashedForTheStore) {
  // An empty entry stays empty, and an entry that is already hashed is returned as it is.
  EXPECT_EQ(EntryForStore(""), "");
  const std::string hashed = EntryForStore("Пароль");
  EXPECT_FALSE(IsLegacyPlainEntry(hashed));
  EXPECT_TRUE(PasswordMatches(hashed, "Пароль"));
  EXPECT_EQ(EntryForStore(hashed), hashed);
  // Ten Cyrillic letters and two digits make 22 bytes but twelve characters, so this is still
  // plain.
  EXPECT_TRUE(IsLegacyPlainEntry("Двенадцать12"));
  EXPECT_FALSE(IsLegacyPlainEntry("Тринадцать-13"));
}

TEST(PasswordEntry, HeavierParametersThanOursAreRefusedWithoutHashing) {
  EXPECT_TRUE(IsVerifiableHashEntry(kCheapEntry));
  EXPECT_TRUE(PasswordMatches(kCheapEntry, "abc"));
  struct Case {
    const char* what;
    std::string entry;
  };
  // Each would take libsodium gigabytes or minutes if it were verified as it stands.
  const Case kCases[] = {
      {"4 GiB and 1000 passes", Replaced(kCheapEntry, "m=8,t=1", "m=4194304,t=1000")},
      {"a KiB more than ours", Replaced(kCheapEntry, "m=8,", "m=65537,")},
      {"a pass more than ours", Replaced(kCheapEntry, "t=1,", "t=3,")},
      {"two lanes", Replaced(kCheapEntry, "p=1", "p=2")},
      {"a memory past 64 bits", Replaced(kCheapEntry, "m=8,", "m=99999999999999999999999,")},
  };
  // Each case raises one cost parameter of the cheap entry, and that alone must get it refused; in
  // the last case the memory figure is too large for any 64-bit integer.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(IsVerifiableHashEntry(c.entry));
    EXPECT_FALSE(PasswordMatches(c.entry, "abc"));
  }
}

TEST(PasswordEntry, EntriesNotAsLibsodiumWritesThemMatchNothing) {
  const std::string entry = MakePasswordEntry("pass");
  ASSERT_TRUE(IsVerifiableHashEntry(entry));
  // The replacements below rely on entries made here carrying m=65536,t=2,p=1. salt points just
  // past "p=1$", where the 22-character salt starts, and hash points just past the last '$'.
  const std::size_t salt = entry.find("p=1$") + 4;
  const std::size_t hash = entry.rfind('$') + 1;
  // Twenty-two base64 characters hold 132 bits for a 16-byte salt, so the salt's last character
  // has four spare bits, and 'B' sets one of them.
  const std::string kCases[] = {
      Replaced(entry, "$argon2id$", "$argon2i$"),
      Replaced(entry, "$argon2id$", "$argon2d$"),
      Replaced(entry, "$argon2id$", "$ARGON2ID$"),
      Replaced(entry, "$argon2id$", "argon2id$"),
      Replaced(entry, "v=19", "v=16"),
      Replaced(entry, "v=19$", ""),
      Replaced(entry, "m=65536", "m=065536"),
      Replaced(entry, "m=65536", "m="),
      Replaced(entry, "m=65536", "m=+8"),
      Replaced(entry, "t=2", "t=02"),
      Replaced(entry, "t=2", "t=0"),
      Replaced(entry, "m=65536", "m=7"),
      Replaced(entry, ",p=1", ""),
      Replaced(entry, ",t=2,", ", t=2,"),
      entry.substr(0, salt) + entry.substr(salt + 1),            // salt of 21 characters
      entry.substr(0, salt) + "A" + entry.substr(salt),          // of 23
      entry.substr(0, salt) + "-" + entry.substr(salt + 1),      // not base64
      entry.substr(0, hash - 2) + "B" + entry.substr(hash - 1),  // the salt's spare bits set
      entry.substr(0, entry.size() - 1),                         // hash of 42 characters
      entry + "A",                                               // of 44
      entry + "=",                                               // padded
      entry + "$",
      entry + "\n",
      entry.substr(0, hash) + std::string(1, '\0') + entry.substr(hash + 1),
      std::string(2000, 'A'),
  };
  for (const auto& c : kCases) {
    EXPECT_FALSE(IsVerifiableHashEntry(c)) << c;
    EXPECT_FALSE(PasswordMatches(c, "pass")) << c;
  }
}

}  // namespace
}  // namespace orv
