/*
 * Exercises LobbyModel against scripted fakes and a store file in a temporary folder. The
 * expectations show texts read back as 't' plus their number. The fake UI records each message and
 * hands out queued password answers in order. Tests run the lobby's clicks and keys, then check
 * the model's state, the UI messages and, through a second model on the same path, what was
 * written to the file.
 */
#include "lobby/lobby_model.h"

#include <gtest/gtest.h>

#include <fstream>

#include "lobby/added_settings.h"
#include "lobby/game_settings.h"
#include "lobby/password_entry.h"
#include "match/game_record.h"
#include "support/lobby_fakes.h"

namespace orv {
namespace {

using test::Entries;
using test::Names;
using test::SavedLines;

using Message = test::ScriptedLobbyUi::Message;

// Members are built in declaration order, so model comes after the random source and path it
// takes. The fixed seed 7 makes the random seat picks repeat from run to run.
class LobbyModelTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  test::NumberTexts texts;
  test::ScriptedLobbyUi ui;
  std::unique_ptr<Random> random = MakeSeededRandom(7);
  std::string path = folder.File(kResultsFileName);
  LobbyModel model{texts, *random, ui, path};

  // Every test starts from a model that has loaded from the fresh folder and applied its language
  // with '.' as the decimal separator.
  void SetUp() override {
    model.LoadResults("rus");
    model.ApplyLanguage('.');
  }
  // A registered player without a password, as a store would bring him.
  void Register(const std::string& name, const std::string& savedGame = kNoSavedGame) {
    // An accepted empty password registers the typed name. An ASSERT failure here only leaves the
    // helper. The saved game is set on the last player, which expects the new player to be
    // appended.
    model.State().HumanName = name;
    ui.Answers.push_back({true, ""});
    ASSERT_TRUE(model.StartLabelClick());
    model.State().Players.back().SavedGame = savedGame;
  }
};

TEST_F(LobbyModelTest, FirstRunShowsTheFixedTrioThenRandomOnes) {
  // Box 0 is the human seat, shown empty. On the first game seats 1 to 3 hold players 13, 24 and
  // 6, shown as text 100 plus the player number.
  EXPECT_EQ(model.PlayerBoxes(), (std::array<std::string, 4>{"", "t113", "t124", "t106"}));
  // With a game already counted, applying the language draws a random trio. The test only asks
  // that the three players differ and that each box shows 100 plus its player number.
  model.State().GameCount = 1;
  model.ApplyLanguage('.');
  const auto& s = model.State().SeatPlayers;
  EXPECT_TRUE(s[1] != s[2] && s[1] != s[3] && s[2] != s[3]);
  for (int seat = 1; seat <= 3; ++seat)
    EXPECT_EQ(model.PlayerBoxes()[seat], "t" + std::to_string(100 + s[seat]));
}

TEST_F(LobbyModelTest, ABoxTakesOnlyRosterNames) {
  // "t120" is the roster text for player 20. "t120x" matches no roster name, so the box does not
  // take it and the seats stay distinct.
  model.Player1Change(1, "t120");
  EXPECT_EQ(model.State().SeatPlayers[1], 20);
  model.Player1Change(1, "t120x");
  EXPECT_NE(model.PlayerBoxes()[1], "t120x");
  const auto& s = model.State().SeatPlayers;
  EXPECT_TRUE(s[1] != s[2] && s[1] != s[3] && s[2] != s[3]);
}

TEST_F(LobbyModelTest, StartChecksTheNameAndCountsTheGame) {
  struct Case {
    std::string name;
    std::deque<PasswordDialogAnswer> answers;
    bool opens;
    std::vector<Message> messages;
  };
  // The cases run in order on one model, and each one depends on the earlier ones. A blank name
  // gives t75. "Ann " registers with its space trimmed. A wrong password gives t76. A cancelled
  // dialog says nothing. The right password opens the table.
  const Case kCases[] = {
      {"   ", {}, false, {{"t75", ""}}},
      {"Ann ", {{true, "pw"}}, true, {}},  // registers "Ann"
      {"Ann", {{true, "bad"}}, false, {{"t76", ""}}},
      {"Ann", {{false, "pw"}}, false, {}},
      {"Ann", {{true, "pw"}}, true, {}},
  };
  int games = 0;
  for (const auto& c : kCases) {
    ui.Messages.clear();
    ui.Answers = c.answers;
    model.State().HumanName = c.name;
    const auto setup = model.StartLabelClick();
    EXPECT_EQ(setup.has_value(), c.opens) << c.name;
    EXPECT_EQ(ui.Messages, c.messages) << c.name;
    if (!setup) continue;
    ++games;
    EXPECT_EQ(setup->Caption, "t31 " + std::to_string(games));
    // The table receives the name as typed, trailing space included, while the register keeps the
    // trimmed name.
    EXPECT_EQ(setup->Names[3], c.name);
    EXPECT_EQ(setup->Settings.MoveDelay, 1.0f);
    EXPECT_EQ(setup->SeatPlayers, model.State().SeatPlayers);
    EXPECT_EQ(setup->Texts.Text(1), "t1") << "the texts come bound to the language";
  }
  EXPECT_EQ(Names(model.State()), std::vector<std::string>{"Ann"});
}

TEST_F(LobbyModelTest, EqualBoxesGetANewTrioAtStart) {
  // Setting box 2 to match box 1 makes two seats equal, and the start inside Register must then
  // draw three distinct players.
  model.Player1Change(2, "t113");
  EXPECT_EQ(model.PlayerBoxes()[1], model.PlayerBoxes()[2]);
  Register("Ann");
  const auto& b = model.PlayerBoxes();
  EXPECT_TRUE(b[1] != b[2] && b[1] != b[3] && b[2] != b[3]);
}

// Key 116 is F5. Reporting a finished match gives the second player a records row. A wrong
// password shows the confirmation and then t76, and leaves both players in place.
TEST_F(LobbyModelTest, F5DeletesThePlayerAndHisRowAfterHisPassword) {
  Register("Ann");
  Register("Bob");
  MatchOutcome finished;
  finished.Finished = MatchResult{};
  model.TableClosed(finished);
  ASSERT_TRUE(model.Records().FindRow("Bob"));

  ui.Messages.clear();
  ui.Answers = {{true, "wrong"}};
  model.HumanNameKeyDown(116);
  EXPECT_EQ(ui.Messages, (std::vector<Message>{{"t64", "t65"}, {"t76", ""}}));
  EXPECT_EQ(model.Players().Count(), 2u);

  ui.Answers = {{true, ""}};
  model.HumanNameKeyDown(116);
  EXPECT_EQ(Names(model.State()), std::vector<std::string>{"Ann"});
  EXPECT_EQ(SavedLines(model.State()).size(), 2u);
  EXPECT_FALSE(model.Records().FindRow("Bob"));
  EXPECT_TRUE(model.State().HumanName.empty());
  EXPECT_EQ(model.NameList(), std::vector<std::string>{"Ann"});
  EXPECT_EQ(model.SelectedRow(), 1u);
  // After the row is removed, the places are numbered 1, 2 and so on again, with no gap.
  for (std::size_t r = 1; r <= model.Records().PlayerRows(); ++r) {
    EXPECT_EQ(model.Records().Row(r)[kPlaceColumn], std::to_string(r));
  }

  // A second model on the same path shows that the deletion reached the file.
  LobbyModel reloaded(texts, *random, ui, path);
  reloaded.LoadResults("");
  EXPECT_EQ(Names(reloaded.State()), std::vector<std::string>{"Ann"});
  ui.Messages.clear();
  // With the name box cleared, F5 shows nothing.
  model.HumanNameKeyDown(116);
  EXPECT_TRUE(ui.Messages.empty()) << "nothing happens while the name box is empty";
}

TEST_F(LobbyModelTest, F8SetsANewPasswordAndSavesIt) {
  Register("Ann");
  ui.Messages.clear();
  // Key 119 is F8. Two answers are queued: the current empty password, then the new one, which is
  // asked for with prompt t92.
  ui.Answers = {{true, ""}, {false, "fresh"}};
  model.HumanNameKeyDown(119);
  EXPECT_EQ(ui.Messages, (std::vector<Message>{{"t66", "t67"}}));
  EXPECT_EQ(ui.PasswordPrompts.back(), "t92");

  LobbyModel reloaded(texts, *random, ui, path);
  reloaded.LoadResults("");
  ASSERT_EQ(Entries(reloaded.State()).size(), 1u);
  // Reading the password back from a reloaded model shows that it was written to the file, not
  // only held in memory.
  EXPECT_TRUE(PasswordMatches(Entries(reloaded.State())[0], "fresh"));
}

TEST_F(LobbyModelTest, ANameWithASavedGameOffersIt) {
  // The record is 76 + 6 + 19 = 101 characters long. Its "5 7 9" reappears as boxes t105, t107 and
  // t109 once the name brings the game up, and the controls stay locked.
  Register("Ann", std::string(76, '1') + "5 7 9 " + std::string(19, '0'));
  model.State().HumanName.clear();
  ui.Messages.clear();
  EXPECT_TRUE(model.OffersSavedGame("Ann"));
  model.HumanNameChange("Ann");
  EXPECT_EQ(ui.Messages, (std::vector<Message>{{"t62", "t63"}}));
  EXPECT_EQ(model.State().ResumePlayer, 0u);
  EXPECT_TRUE(model.ControlsLocked());
  EXPECT_EQ(model.PlayerBoxes(), (std::array<std::string, 4>{"", "t105", "t107", "t109"}));
  model.HumanNameChange("Anna");
  EXPECT_EQ(model.State().HumanName, "Anna");
}

TEST_F(LobbyModelTest, AGameLeftWithEscGoesToTheExactNameOnly) {
  // A record left at the table goes only to the player whose name matches exactly. "bob" differs
  // in case, so no saved line changes, yet the game count still drops by one.
  const std::string record(kGameRecordLength, '1');
  struct Case {
    std::string humanName;
    std::vector<std::string> saved;  // the saved-game lines after the table closed
  };
  const Case kCases[] = {
      {"Bob", {"Tavik", kNoSavedGame, record}},
      {"bob", {"Tavik", kNoSavedGame, kNoSavedGame}},
  };
  Register("Ann");
  Register("Bob");
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.humanName);
    // The saved lines are reset before each case, so the second case does not see the first case's
    // record.
    for (Player& player : model.State().Players) player.SavedGame = kNoSavedGame;
    model.State().HumanName = c.humanName;
    const int games = model.State().GameCount;
    MatchOutcome left;
    left.SavedRecord = record;
    EXPECT_TRUE(model.TableClosed(left));
    EXPECT_EQ(SavedLines(model.State()), c.saved);
    EXPECT_EQ(model.State().GameCount, games - 1) << "a game left unfinished does not count";
  }
}

TEST_F(LobbyModelTest, SettingsAndLanguageCaptions) {
  // One speed click takes 1.0 to 0.5, which the caption shows with ','. After the switch to
  // English the caption numbers move up by 1000, so t12 becomes t1012.
  model.SpeedLabelClick();
  model.AutoGameLabelClick();
  model.AddedSettingClick(*AddedSettingRow("FourColourDeck"));
  EXPECT_TRUE(model.State().Settings.FourColourDeck);
  EXPECT_EQ(model.SpeedCaption(','), "t12\nt13 0,5 t14");
  const LanguageCaptions c = model.RusLabelClick('.');
  EXPECT_FALSE(c.RussianCharset);
  EXPECT_EQ(c.FormCaption, "t1001");
  EXPECT_EQ(c.AutoGame, "t1009\nt1010\nt1011");
  EXPECT_EQ(c.ColumnTitles[3], "t1022");
  EXPECT_EQ(c.AddedSettings,
            (std::vector<std::string>{"t1171", "t1174", "t1175", "t1182", "t1207", "t1208"}));
  EXPECT_EQ(c.HelpFile, "EngOrva.html");
  EXPECT_EQ(c.Speed, "t1012\nt1013 0.5 t1014");
  EXPECT_EQ(model.AllPlayers().back(), "t1125");
  model.ShowCredits();
  EXPECT_EQ(ui.Messages.back(), (Message{"Orvanel", "the Orvanel contributors"}));
  EXPECT_EQ(LobbyModel::HomePageUrl(), std::string("http://") + kHomePageAddress);
  EXPECT_EQ(LobbyModel::MailUrl(), std::string("mailto:") + kMailAddress);
}

TEST_F(LobbyModelTest, SaveProblemsAreTold) {
  // The store's folder does not exist, so the save made when leaving with Esc fails. TableClosed
  // then returns false, keeping the program open instead of losing the game.
  LobbyModel nowhere(texts, *random, ui, folder.File("missing/folder/store.rsd"));
  MatchOutcome left;
  left.SavedRecord = std::string(kGameRecordLength, '1');
  EXPECT_FALSE(nowhere.TableClosed(left)) << "a game left with Esc is not lost with the program";
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(ui.Messages[0].Line1, "t127");
  EXPECT_EQ(ui.Messages[0].Line2, "t132") << "a missing folder: the plain 'could not be written'";

  ui.Messages.clear();
  const std::string damaged = folder.File("damaged.rsd");
  { std::ofstream(damaged) << "garbage"; }
  LobbyModel afresh(texts, *random, ui, damaged);
  EXPECT_EQ(afresh.LoadResults("rus"), LoadOutcome::Unreadable);
  afresh.SaveResults();
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(ui.Messages[0].Line1, "t126");
  EXPECT_TRUE(std::filesystem::exists(ui.Messages[0].Line2));
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// This constructor works on the LobbyState it is given, in place. After loading and applying the
// language, that object holds English, auto game on, and the first trio 13, 24 and 6 behind an
// empty human seat.
TEST(LobbyModelOverAScreensState, WorksOnTheCallersState) {
  test::NumberTexts texts;
  test::ScriptedLobbyUi ui;
  test::TempFolder folder;
  auto random = MakeSeededRandom(1);
  LobbyState screens;
  LobbyModel model(screens, texts, *random, ui, folder.File(kResultsFileName));
  model.LoadResults("enu");
  model.ApplyLanguage('.');
  EXPECT_EQ(&model.State(), &screens);
  EXPECT_TRUE(screens.Settings.AutoGame);
  EXPECT_EQ(screens.Settings.UiLanguage, Language::English);
  EXPECT_EQ(screens.SeatPlayers, (std::array<std::uint8_t, 4>{0, 13, 24, 6}));
}

}  // namespace
}  // namespace orv
