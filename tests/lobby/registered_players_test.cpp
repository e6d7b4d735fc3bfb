/*
 * Checks RegisteredPlayers over a LobbyState's three aligned lists: names, password entries and
 * saved-game lines. The saved-game list starts with a header line and then holds one line per
 * player. CheckPassword registers unknown names or asks through the supplied PasswordAsker.
 * SetPlayerLists brings lists read from a store into step and cuts overlong lines, while
 * ChangePassword, Remove and SavedGameOf work by index across all three lists.
 */
#include "lobby/registered_players.h"

#include <gtest/gtest.h>

#include <deque>

#include "lobby/password_entry.h"
#include "lobby/results_store.h"
#include "support/lobby_fakes.h"

namespace orv {
namespace {

using test::Entries;
using test::Names;
using test::SavedLines;

// Answers the dialogs in turn and remembers which dialogs were asked.
struct Script {
  // Answers are handed out front first; once they run out, each dialog gets a default answer.
  std::deque<PasswordDialogAnswer> answers;
  std::vector<int> prompts{};
  // The returned function captures this, so it must not run after its Script is gone.
  PasswordAsker Asker() {
    return [this](const PasswordDialogTexts& d) {
      prompts.push_back(d.Prompt);
      PasswordDialogAnswer a = answers.empty() ? PasswordDialogAnswer{} : answers.front();
      if (!answers.empty()) answers.pop_front();
      return a;
    };
  }
};

// 76 ones, six seat characters and 19 zeros make 101 characters, the length to which saved lines
// from a store are cut.
std::string Record(std::string players) {
  return std::string(76, '1') + players + std::string(19, '0');
}

class RegisteredPlayersTest : public ::testing::Test {
 protected:
  LobbyState state;
  // Declared after state, so state.Players already exists when players is built from it.
  RegisteredPlayers players{state.Players};
};

TEST_F(RegisteredPlayersTest, UnknownNameIsRegisteredWhateverTheDialogAnswers) {
  struct Case {
    std::string name;
    PasswordDialogAnswer answer;
    std::string registered;
  };
  // An unknown name is registered even when the dialog is closed, and text typed before closing
  // still becomes the password, cut to 11 characters.
  const Case kCases[] = {
      {"Анна ", {true, "пароль"}, "Анна"},
      {"Bob", {false, ""}, "Bob"},
      {"Carl", {false, "typed then closed"}, "Carl"},
  };
  for (const auto& c : kCases) {
    Script script{{c.answer}};
    EXPECT_EQ(players.CheckPassword(c.name, true, script.Asker()), PasswordCheck::Accepted);
    EXPECT_EQ(script.prompts, std::vector<int>{kRegisterDialog.Prompt});
    EXPECT_EQ(Names(state).back(), c.registered);
    EXPECT_EQ(SavedLines(state).back(), kNoSavedGame);
  }
  ASSERT_EQ(Entries(state).size(), 3u);
  EXPECT_TRUE(PasswordMatches(Entries(state)[0], "пароль"));
  EXPECT_TRUE(Entries(state)[1].empty());
  EXPECT_TRUE(PasswordMatches(Entries(state)[2], "typed then ")) << "cut to 11 characters";
  // Three players plus the header "Tavik" make four saved lines.
  EXPECT_EQ(SavedLines(state).size(), 4u);
  EXPECT_EQ(SavedLines(state)[0], "Tavik");
}

TEST_F(RegisteredPlayersTest, TrailingBlankMakesAnotherName) {
  Script script;
  // The name is stored without its blank, but the lookup uses the name as typed and fails, so the
  // second call registers "Анна" again; Find is exact and case-sensitive.
  players.CheckPassword("Анна ", true, script.Asker());
  EXPECT_EQ(players.Find("Анна"), 0u);
  EXPECT_FALSE(players.Find("Анна "));
  players.CheckPassword("Анна ", true, script.Asker());
  EXPECT_EQ(Names(state), (std::vector<std::string>{"Анна", "Анна"}));
  EXPECT_FALSE(players.Find("анна"));
}

TEST_F(RegisteredPlayersTest, PasswordChecks) {
  SetPlayerLists(state, {"Open", "Locked"}, {"", "secret"}, {"Tavik", "11", "11"});
  struct Case {
    std::string name;
    bool askFlag;
    std::deque<PasswordDialogAnswer> answers;
    PasswordCheck result;
    std::size_t dialogs;
  };
  // With askFlag set, an open entry is accepted without a dialog. Otherwise it is asked, and only
  // an empty answer is accepted. Closing the dialog cancels even when the right password was
  // typed.
  const Case kCases[] = {
      {"Open", true, {}, PasswordCheck::Accepted, 0},
      {"Open", false, {{true, ""}}, PasswordCheck::Accepted, 1},
      {"Open", false, {{true, "x"}}, PasswordCheck::WrongPassword, 1},
      {"Open", false, {{false, ""}}, PasswordCheck::Cancelled, 1},
      {"Locked", true, {{true, "secret"}}, PasswordCheck::Accepted, 1},
      {"Locked", true, {{true, "Secret"}}, PasswordCheck::WrongPassword, 1},
      {"Locked", false, {{false, "secret"}}, PasswordCheck::Cancelled, 1},
  };
  for (const auto& c : kCases) {
    Script script{c.answers};
    EXPECT_EQ(players.CheckPassword(c.name, c.askFlag, script.Asker()), c.result) << c.name;
    EXPECT_EQ(script.prompts.size(), c.dialogs) << c.name;
    for (int prompt : script.prompts) EXPECT_EQ(prompt, kConfirmDialog.Prompt);
  }
  EXPECT_EQ(players.Count(), 2u);
}

// A save never waits for hashing: the plain entries of an older store are written as they
// were until their player signs in, and his alone is hashed then.
TEST_F(RegisteredPlayersTest, LegacyPlainEntryIsHashedWhenItsPlayerSignsIn) {
  SetPlayerLists(state, {"Old", "Other", "New"}, {"plain", "secret", ""},
                 {"Tavik", "11", "11", "11"});
  EXPECT_EQ(Entries(state), (std::vector<std::string>{"plain", "secret", ""}));
  Script wrong{{{true, "nope"}}};
  EXPECT_EQ(players.CheckPassword("Old", true, wrong.Asker()), PasswordCheck::WrongPassword);
  EXPECT_EQ(Entries(state)[0], "plain") << "a wrong password changes nothing";
  Script right{{{true, "plain"}}};
  // Only the player whose password was entered correctly gets his plain entry hashed.
  EXPECT_EQ(players.CheckPassword("Old", true, right.Asker()), PasswordCheck::Accepted);
  const auto& entries = Entries(state);
  EXPECT_FALSE(IsLegacyPlainEntry(entries[0]));
  EXPECT_TRUE(PasswordMatches(entries[0], "plain"));
  EXPECT_EQ(entries[1], "secret");
  EXPECT_EQ(entries[2], "");
}

TEST_F(RegisteredPlayersTest, ChangingAndRemovingKeepTheListsInStep) {
  SetPlayerLists(state, {"A", "B", "C"}, {"", "", ""}, {"Tavik", "11", Record("1 2 3 "), "11"});
  // The typed text becomes the new password even though the answer's flag is false.
  Script script{{{false, "newpass"}}};
  players.ChangePassword(1, script.Asker());
  EXPECT_EQ(script.prompts, std::vector<int>{kNewPasswordDialog.Prompt});
  EXPECT_TRUE(PasswordMatches(Entries(state)[1], "newpass"));
  // Removing player 0 also drops his entry and the saved line after the header, so all three lists
  // shift down together.
  players.Remove(0);
  EXPECT_EQ(Names(state), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(SavedLines(state), (std::vector<std::string>{"Tavik", Record("1 2 3 "), "11"}));
  EXPECT_TRUE(PasswordMatches(Entries(state)[0], "newpass"));
}

TEST_F(RegisteredPlayersTest, ListsFromAStoreAreBroughtIntoStep) {
  // Entries are padded with empty ones or cut to the number of names. Saved lines are padded with
  // the header and "11" or cut to one more than the names, and an existing header is kept.
  SetPlayerLists(state, {"A", "B"}, {"x"}, {});
  EXPECT_EQ(Entries(state), (std::vector<std::string>{"x", ""}));
  EXPECT_EQ(SavedLines(state), (std::vector<std::string>{"Tavik", "11", "11"}));
  SetPlayerLists(state, {"A"}, {"x", "y"}, {"P", "11", "extra"});
  EXPECT_EQ(Entries(state), (std::vector<std::string>{"x"}));
  EXPECT_EQ(SavedLines(state), (std::vector<std::string>{"P", "11"}));
}

TEST_F(RegisteredPlayersTest, OverlongLinesFromAStoreAreCutByCharacters) {
  std::string name;
  for (int i = 0; i < 1'000'000; ++i) name += i % 2 ? "Ж" : "z";  // 1.5 MB of UTF-8
  SetPlayerLists(state, {name, "Short"}, {std::string(1000, 'p'), ""},
                 {"Tavik", std::string(1000, '1'), "11"});
  EXPECT_EQ(Names(state)[0], name.substr(0, 30)) << "20 characters, 10 of them two bytes";
  EXPECT_EQ(Names(state)[1], "Short");
  EXPECT_EQ(Entries(state)[0], std::string(kPasswordEntryMaxChars, 'p'));
  EXPECT_EQ(SavedLines(state)[1], std::string(101, '1'));
  EXPECT_EQ(SavedLines(state)[2], "11");
}

TEST_F(RegisteredPlayersTest, OnlyReadableSavedGamesAreOffered) {
  struct Case {
    std::string record;
    bool offered;
    std::array<std::uint8_t, 4> seatPlayers;
  };
  // The six seat characters are read as three two-character numbers, so "13246 " gives 13, 24, 6.
  // Zero, 26, a letter, a line cut to 81 characters and "11" offer nothing.
  const Case kCases[] = {
      {Record("13246 "), true, {0, 13, 24, 6}},
      {Record("1 2 25"), true, {0, 1, 2, 25}},
      {"11", false, {}},
      {Record("0 2 3 "), false, {}},
      {Record("1 2 26"), false, {}},
      {Record("x 2 3 "), false, {}},
      {Record("1 2 3 ").substr(0, 81), false, {}},
  };
  for (const auto& c : kCases) {
    SetPlayerLists(state, {"Me"}, {""}, {"Tavik", c.record});
    const auto offer = players.SavedGameOf("Me");
    ASSERT_EQ(offer.has_value(), c.offered) << c.record;
    if (!offer) continue;
    EXPECT_EQ(offer->Player, 0u);
    EXPECT_EQ(offer->SeatPlayers, c.seatPlayers);
  }
  EXPECT_FALSE(players.SavedGameOf("Nobody"));
}

TEST(IsAcceptableName, TwentyCharactersTheStoreCanHold) {
  struct Case {
    std::string text;
    bool ok;
  };
  // Up to 20 characters pass, among them Cyrillic letters, Ё, № and the empty name; ë, a tab and
  // Japanese letters do not.
  const Case kCases[] = {
      {"Иван Петрович", true},       {"", true},       {std::string(20, 'x'), true},
      {std::string(21, 'x'), false}, {"Ёлка№1", true}, {"Zoë", false},
      {"tab\there", false},          {"日本", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(IsAcceptableName(c.text), c.ok) << c.text;
}

}  // namespace
}  // namespace orv
