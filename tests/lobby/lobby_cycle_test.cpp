// A user's whole evening through the lobby and the real table on the manual clock:
// register, finish a match, leave the next one with Esc, start the program again from
// the written store, continue the game and finish it.
#include <gtest/gtest.h>

#include "harness/headless_match.h"
#include "lobby/game_settings.h"
#include "lobby/lobby_model.h"
#include "support/lobby_fakes.h"

namespace orv {
namespace {

using test::Entries;
using test::Names;
using test::SavedLines;

constexpr long long kMaxEvents = 1'000'000;

class LobbyCycleTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  test::NumberTexts texts;
  test::ScriptedLobbyUi ui;
  std::unique_ptr<Random> random = MakeSeededRandom(2024);
  std::string path = folder.File(kResultsFileName);

  std::unique_ptr<LobbyModel> StartProgram() {
    auto model = std::make_unique<LobbyModel>(texts, *random, ui, path);
    model->LoadResults("rus");
    model->ApplyLanguage('.');
    return model;
  }

  // Start with the password typed; the table opens and runs until it closes, or until
  // the human is to play with `leaveAtCards` cards left, when he presses Esc.
  bool PlayGame(LobbyModel& model, int leaveAtCards = 0) {
    ui.Answers = {{true, "s3cret"}};
    const auto setup = model.StartLabelClick();
    EXPECT_TRUE(setup);
    if (!setup) return false;
    HeadlessMatch match(*random, *setup);
    match.Table().FormActivate();
    EXPECT_TRUE(match.PlayToEnd(kMaxEvents, leaveAtCards));
    return model.TableClosed(match.Table().Outcome());
  }
};

TEST_F(LobbyCycleTest, LeaveWithEscRestartContinueAndFinish) {
  auto model = StartProgram();
  model->SpeedLabelClick();      // 0.5 s
  model->ChangePicLabelClick();  // off
  model->RusLabelClick('.');     // English
  model->HumanNameChange("Vera");
  EXPECT_FALSE(PlayGame(*model)) << "a finished match returns to the lobby";
  const auto row = model->Records().FindRow("Vera");
  ASSERT_TRUE(row);
  EXPECT_EQ(model->Records().Row(*row)[kMatchesColumn], "1");
  const std::string pointsAfterFirst = model->Records().Row(*row)[kPointsColumn];

  EXPECT_TRUE(PlayGame(*model, 5)) << "Esc ends the program";
  ASSERT_EQ(SavedLines(model->State()).size(), 2u);
  EXPECT_EQ(SavedLines(model->State())[1].size(), 101u);
  model.reset();

  model = StartProgram();
  EXPECT_EQ(model->State().GameCount, 1) << "the unfinished game is not counted";
  EXPECT_EQ(SettingsLine(model->State().Settings), "100500");
  EXPECT_TRUE(model->State().HumanName.empty()) << "the name line is empty after Esc";
  EXPECT_EQ(model->NameList(), std::vector<std::string>{"Vera"});
  ui.Messages.clear();
  model->HumanNameChange("Vera");
  EXPECT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(ui.Messages[0].Line1, "t1062");
  EXPECT_TRUE(model->ControlsLocked());
  const auto trio = model->State().SeatPlayers;

  EXPECT_FALSE(PlayGame(*model));
  EXPECT_FALSE(model->ControlsLocked());
  EXPECT_FALSE(model->State().ResumePlayer);
  EXPECT_EQ(SavedLines(model->State())[1], kNoSavedGame);
  EXPECT_EQ(model->State().SeatPlayers, trio) << "the stored computer players played on";
  EXPECT_EQ(model->State().GameCount, 2);
  model.reset();

  model = StartProgram();
  const auto finalRow = model->Records().FindRow("Vera");
  ASSERT_TRUE(finalRow);
  EXPECT_EQ(model->Records().Row(*finalRow)[kMatchesColumn], "2");
  EXPECT_NE(model->Records().Row(*finalRow)[kPointsColumn], pointsAfterFirst);
  EXPECT_EQ(SavedLines(model->State())[1], kNoSavedGame);
  EXPECT_EQ(model->State().Settings.UiLanguage, Language::English);
}

}  // namespace
}  // namespace orv
