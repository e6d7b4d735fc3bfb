#include "lobby/password_entry.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(PasswordEntry, HashedEntryVerifiesOnlyTheSamePassword) {
  const std::string entry = MakePasswordEntry("Секрет-11ch");
  EXPECT_GT(entry.size(), kLegacyEntryMaxChars);
  EXPECT_EQ(entry.find("Секрет"), std::string::npos);
  EXPECT_EQ(entry.rfind("$argon2id$", 0), 0u);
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
  EXPECT_EQ(EntryForStore(""), "");
  const std::string hashed = EntryForStore("Пароль");
  EXPECT_FALSE(IsLegacyPlainEntry(hashed));
  EXPECT_TRUE(PasswordMatches(hashed, "Пароль"));
  EXPECT_EQ(EntryForStore(hashed), hashed);
  EXPECT_TRUE(IsLegacyPlainEntry("Двенадцать12"));
  EXPECT_FALSE(IsLegacyPlainEntry("Тринадцать-13"));
}

}  // namespace
}  // namespace orv
