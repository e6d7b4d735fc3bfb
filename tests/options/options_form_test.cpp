/*
 * Tests the options screen's seat boxes, name box and keyboard paths on one OptionsForm per test,
 * built with a fixed seed and with its dialogs answered by the script. SetUp moves into a fresh
 * folder, loads the resource module and applies the language, so each test starts from the trio
 * that FirstRunShowsTheFixedTrio expects. Tests that make the screen draw again check only that
 * the three seats hold different roster players and that each box shows its seat's name. Start is
 * driven through a table opener that returns an empty outcome, so no table is played.
 */
#include "options/options_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "lobby/lobby_model.h"
#include "options/qt_lobby_ui.h"
#include "support/lobby_fakes.h"
#include "support/player_input.h"
#include "support/qt_app_environment.h"
#include "table/play_form.h"
#include "widgets/es_label.h"

namespace orv {
namespace {

class OptionsFormTest : public ::testing::Test {
 protected:
  // The form already exists when this runs, because members are built before SetUp; only what
  // Start writes later lands in the temporary folder.
  void SetUp() override {
    // Start writes the results store into the current folder.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.Path().string())));
    // Diverting first means every dialog raised from here on is answered from the script instead
    // of opening a window.
    form.LobbyDialogs().Divert(&ui);
    ASSERT_TRUE(form.Module.Load(QStringLiteral(ORVANEL_BIN_DIR "/Orvanel11.rcc")));
    form.ApplyLanguage();
  }
  void TearDown() override { QDir::setCurrent(previousFolder); }

  // Slot 0 is null so that an index here is the same seat number as in SeatPlayers; only seats 1
  // to 3 have a box.
  std::array<QComboBox*, 4> Boxes() {
    return {nullptr, form.Control<QComboBox>("Player1"), form.Control<QComboBox>("Player2"),
            form.Control<QComboBox>("Player3")};
  }

  // The boxes show three different roster names, and SeatPlayers names them.
  void ExpectDrawnTrio() {
    QSet<int> seen;
    for (int seat = 1; seat <= 3; ++seat) {
      // SeatPlayers holds 1-based roster numbers, hence AllPlayers[player - 1]; player 13, for
      // example, shows AllPlayers[12].
      const int player = form.State.SeatPlayers[seat];
      ASSERT_GE(player, 1);
      ASSERT_LE(player, kRosterSize);
      seen.insert(player);
      EXPECT_EQ(Boxes()[seat]->currentText(), form.AllPlayers[player - 1]) << seat;
    }
    // Three inserts leave a set of size 3 only when no seat repeats a player.
    EXPECT_EQ(seen.size(), 3);
  }

  // Taken when the fixture is built, before SetUp changes folder, so TearDown can go back to it.
  QString previousFolder = QDir::currentPath();
  test::TempFolder folder;
  test::ScriptedLobbyUi ui;
  // A fixed seed keeps the draws the same from run to run.
  OptionsForm form{MakeSeededRandom(5)};
};

TEST_F(OptionsFormTest, FirstRunShowsTheFixedTrio) {
  // Slot 0 only pads the array so that it lines up with the seats.
  const int kTrio[4] = {0, 13, 24, 6};
  for (int seat = 1; seat <= 3; ++seat) {
    EXPECT_EQ(form.State.SeatPlayers[seat], kTrio[seat]);
    EXPECT_EQ(Boxes()[seat]->currentText(), form.AllPlayers[kTrio[seat] - 1]);
  }
  EXPECT_EQ(form.AllPlayers.size(), kRosterSize);
}

TEST_F(OptionsFormTest, OnceAGameWasStartedTheLanguageDrawsANewTrio) {
  // A nonzero game count makes ApplyLanguage draw a new trio instead of keeping the fixed one;
  // twenty rounds repeat the check that no draw gives the same player twice.
  form.State.GameCount = 3;
  for (int round = 0; round < 20; ++round) {
    form.ApplyLanguage();
    ExpectDrawnTrio();
  }
}

TEST_F(OptionsFormTest, ThePartnerAndOpponentCaptionsDrawNewPlayers) {
  for (EsLabel* caption : {form.Control<EsLabel>("Partner"), form.Control<EsLabel>("Opponents")}) {
    // Reset before each caption, so both clicks start from the first-run trio.
    form.State.SeatPlayers = {0, 13, 24, 6};
    QTest::mouseClick(caption, Qt::LeftButton);
    ExpectDrawnTrio();
  }
}

TEST_F(OptionsFormTest, PickingARosterNameTakesItForThatSeat) {
  // Index 19 in the list is roster player 20; the other two seats keep their first-run players, 13
  // and 24.
  form.Control<QComboBox>("Player3")->setCurrentIndex(19);
  emit form.Control<QComboBox>("Player3")->activated(19);
  EXPECT_EQ(form.State.SeatPlayers[3], 20);
  EXPECT_EQ(form.State.SeatPlayers[1], 13);
  EXPECT_EQ(form.State.SeatPlayers[2], 24);
}

TEST_F(OptionsFormTest, TypingOutsideTheRosterDrawsAllThree) {
  test::FocusAsPlayer(form.Control<QComboBox>("Player2"));
  // End and then a letter add text to the shown name, so the box no longer holds a roster name.
  test::PressKey(Qt::Key_End);
  test::PressKey(Qt::Key_Z);
  ExpectDrawnTrio();
}

TEST_F(OptionsFormTest, StartWithTwoEqualBoxesDrawsThreeDifferentPlayers) {
  // Two boxes show the same roster name, which Start has to turn into three different players; the
  // trailing space of the human's name must reach Names[3] unchanged.
  form.Control<QComboBox>("Player1")->setEditText(form.AllPlayers[4]);
  form.Control<QComboBox>("Player3")->setEditText(form.AllPlayers[4]);
  form.Control<QComboBox>("HumanName")->setEditText(QStringLiteral("Tavik "));
  MatchSetup opened;
  form.SetTableOpener([&](const MatchSetup& setup) {
    opened = setup;
    return MatchOutcome();
  });
  QTest::mouseClick(form.Control<EsLabel>("StartLabel"), Qt::LeftButton);
  ExpectDrawnTrio();
  EXPECT_EQ(form.State.GameCount, 1);
  EXPECT_EQ(QString::fromStdString(opened.Caption),
            form.LoadText(kTextTableCaption) + QStringLiteral(" 1"));
  EXPECT_EQ(opened.Names[0], form.Control<QComboBox>("Player1")->currentText().toStdString());
  EXPECT_EQ(opened.Names[3], "Tavik ");
  // Tab 2 is the one the records grid sits on, and Start switches to it.
  EXPECT_EQ(form.Control<QTabWidget>("PageControl1")->currentIndex(), 2);
}

TEST_F(OptionsFormTest, TheNameBoxTakesWhatTheStoreCanHold) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  const Case kCases[] = {
      {"Tavik", "Tavik"},
      {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},  // Cyrillic
      {"A\xE4\xB8\xAD"
       "B",
       "AB"},                                                  // a CJK letter
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},  // 20 at most
  };
  test::FocusAsPlayer(form.Control<QComboBox>("HumanName"));
  for (const Case& c : kCases) {
    form.Control<QComboBox>("HumanName")->clearEditText();
    // Letters the keyboard layout gives as text only, as an input method would.
    for (QChar letter : QString::fromUtf8(c.typed)) {
      // Key code 0 with the character only: the box has to take the text itself, not a key it
      // knows.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(test::KeyReceiver(), &press);
    }
    EXPECT_EQ(form.Control<QComboBox>("HumanName")->currentText(), QString::fromUtf8(c.kept))
        << c.typed;
  }
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// Tab from the name box goes round every control of the players tab, the tab headers
// among them; from the headers Right opens the settings tab, whose labels take Space.
TEST_F(OptionsFormTest, TabReachesEveryControlAndSpacePressesTheFocusedLabel) {
  form.show();
  test::ActivateAsPlayer(&form);
  test::FocusAsPlayer(form.Control<QComboBox>("HumanName"));
  QList<QWidget*> seen;
  // Twelve presses; seen keeps each control once, in the order focus first reached it.
  for (int k = 0; k < 12; ++k) {
    test::PressKey(Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    // The name box's line edit stands for the box.
    if (focus && focus->parentWidget() == form.Control<QComboBox>("HumanName"))
      focus = form.Control<QComboBox>("HumanName");
    if (focus && !seen.contains(focus)) seen << focus;
  }
  for (QWidget* control : std::initializer_list<QWidget*>{
           form.Control<QTabWidget>("PageControl1")->tabBar(), form.Control<EsLabel>("Partner"),
           form.Control<QComboBox>("Player1"), form.Control<EsLabel>("Opponents"),
           form.Control<QComboBox>("Player2"), form.Control<QComboBox>("Player3"),
           form.Control<QComboBox>("HumanName"), form.Control<EsLabel>("StartLabel")})
    EXPECT_TRUE(seen.contains(control)) << control->objectName().toStdString();
  // In the order the screen reads, top to bottom and left to right.
  const int start = int(seen.indexOf(form.Control<QTabWidget>("PageControl1")->tabBar()));
  const QList<QWidget*> screenOrder = {form.Control<QTabWidget>("PageControl1")->tabBar(),
                                       form.Control<QComboBox>("Player2"),
                                       form.Control<EsLabel>("Partner"),
                                       form.Control<QComboBox>("Player1"),
                                       form.Control<QComboBox>("Player3"),
                                       form.Control<EsLabel>("Opponents")};
  // Doubling the list lets the expected run wrap past its end; if the tab bar is sixth of eight,
  // for example, the six entries are read from positions 5 to 10 of the sixteen.
  EXPECT_EQ((seen + seen).mid(start, screenOrder.size()), screenOrder);
  EXPECT_LT(seen.indexOf(form.Control<QComboBox>("Player3")),
            seen.indexOf(form.Control<QComboBox>("HumanName")));

  test::FocusAsPlayer(form.Control<QTabWidget>("PageControl1")->tabBar());
  // Right on the focused tab headers moves to the next page, the settings tab.
  test::PressKey(Qt::Key_Right);
  EXPECT_EQ(form.Control<QTabWidget>("PageControl1")->currentIndex(), 1);
  QList<QWidget*> settings;
  for (int k = 0; k < 8; ++k) {
    test::PressKey(Qt::Key_Tab);
    if (!settings.contains(QApplication::focusWidget())) settings << QApplication::focusWidget();
  }
  for (QWidget* control : std::initializer_list<QWidget*>{
           form.Control<EsLabel>("RusLabel"), form.Control<EsLabel>("EngLabel"),
           form.Control<EsLabel>("AutoGameLabel"), form.Control<EsLabel>("SpeedLabel"),
           form.Control<EsLabel>("ChangePicLabel"), form.AddedSettingBox("FourColourDeck")})
    EXPECT_TRUE(settings.contains(control)) << control->objectName().toStdString();
  test::FocusAsPlayer(form.Control<EsLabel>("SpeedLabel"));
  // Space on the focused speed label has to change the delay; its new value is not checked.
  const float before = form.State.Settings.MoveDelay;
  test::PressKey(Qt::Key_Space);
  EXPECT_NE(form.State.Settings.MoveDelay, before);
  test::FocusAsPlayer(form.Control<EsLabel>("EngLabel"));
  test::PressKey(Qt::Key_Space);
  EXPECT_EQ(form.State.Settings.UiLanguage, Language::English);

  // Tab and Shift+Tab leave the records grid.
  form.Control<QTabWidget>("PageControl1")->setCurrentIndex(2);
  for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
    test::FocusAsPlayer(form.Control<QTableWidget>("SortGrid1"));
    // The key goes straight to the focused grid, so the grid itself has to let focus leave in both
    // directions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    EXPECT_NE(QApplication::focusWidget(), form.Control<QTableWidget>("SortGrid1"))
        << int(modifiers);
  }
}

}  // namespace
}  // namespace orv
