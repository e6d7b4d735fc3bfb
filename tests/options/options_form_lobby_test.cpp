// The options screen over the lobby's data: the name box, its keys, the records grid and
// a whole evening through the real screen, the store written to a fresh folder. The
// table runs headless on the manual clock; the dialogs are answered from a script.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "harness/headless_match.h"
#include "lobby/lobby_model.h"
#include "lobby/match_history.h"
#include "match/deal_file.h"
#include "options/options_form.h"
#include "options/qt_lobby_ui.h"
#include "options/statistics_window.h"
#include "support/lobby_fakes.h"
#include "support/player_input.h"
#include "support/qt_app_environment.h"
#include "widgets/es_label.h"
#include "widgets/file_choice.h"

namespace orv {
namespace {

using test::Entries;
using test::Names;
using test::SavedLines;

constexpr long long kMaxEvents = 1'000'000;

class OptionsFormLobbyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.Path().string())));
  }
  void TearDown() override { QDir::setCurrent(previousFolder); }

  // The program's start: a new screen over whatever the folder's store holds.
  std::unique_ptr<OptionsForm> StartProgram() {
    auto form = std::make_unique<OptionsForm>(MakeSeededRandom(7));
    form->LobbyDialogs().Divert(&ui);
    EXPECT_TRUE(form->Module.Load(QStringLiteral(ORVANEL_BIN_DIR "/Orvanel11.rcc")));
    form->LoadResults();
    form->ApplyLanguage();
    return form;
  }

  // The player clicks into the name box, clears it and types.
  void TypeName(OptionsForm& form, const QString& name) {
    test::FocusAsPlayer(form.Control<QComboBox>("HumanName"));
    form.Control<QComboBox>("HumanName")->lineEdit()->selectAll();
    test::PressKey(Qt::Key_Backspace);
    test::TypeText(name);
  }

  // The player presses `key` with the focus in the name box.
  static void KeyInNameBox(OptionsForm& form, Qt::Key key) {
    test::FocusAsPlayer(form.Control<QComboBox>("HumanName"));
    test::PressKey(key);
  }

  // Start with the password typed; the table plays until it closes, or until the human
  // is to play with `leaveAtCards` cards left, when he presses Esc.
  void Start(OptionsForm& form, const std::string& password, int leaveAtCards = 0) {
    ui.Answers = {{true, password}};
    tableOpened = false;
    form.SetTableOpener([&](const MatchSetup& setup) {
      tableOpened = true;
      HeadlessMatch match(*tableRandom, setup);
      match.Table().FormActivate();
      EXPECT_TRUE(match.PlayToEnd(kMaxEvents, leaveAtCards));
      return match.Table().Outcome();
    });
    QTest::mouseClick(form.Control<EsLabel>("StartLabel"), Qt::LeftButton);
  }

  // Makes the current folder one nobody may write in, root included; false where even
  // that folder takes a file.
  static bool EnterUnwritableFolder() {
    if (!QDir::setCurrent(QStringLiteral("/proc/self"))) return false;
    QFile probe(QStringLiteral("orvanel-probe"));
    if (!probe.open(QIODevice::WriteOnly)) return true;
    probe.remove();
    return false;
  }

  // The grid's row of that name: {matches, points}, or empty strings when absent.
  static std::pair<QString, QString> GridRow(OptionsForm& form, const QString& name) {
    for (int row = 0; row < form.Control<QTableWidget>("SortGrid1")->rowCount(); ++row) {
      if (form.Control<QTableWidget>("SortGrid1")->item(row, 1) &&
          form.Control<QTableWidget>("SortGrid1")->item(row, 1)->text() == name)
        return {form.Control<QTableWidget>("SortGrid1")->item(row, 2)->text(),
                form.Control<QTableWidget>("SortGrid1")->item(row, 3)->text()};
    }
    return {};
  }

  static std::vector<QWidget*> LockableControls(OptionsForm& f) {
    return {f.Control<QComboBox>("Player1"), f.Control<QComboBox>("Player2"),
            f.Control<QComboBox>("Player3"), f.Control<EsLabel>("Partner"),
            f.Control<EsLabel>("Opponents"), f.Control<QComboBox>("HumanName"),
            f.Control<EsLabel>("LangLabel"), f.Control<EsLabel>("RusLabel"),
            f.Control<EsLabel>("EngLabel")};
  }

  QString previousFolder = QDir::currentPath();
  test::TempFolder folder;
  test::ScriptedLobbyUi ui;
  std::unique_ptr<Random> tableRandom = MakeSeededRandom(2024);
  bool tableOpened = false;
};

TEST_F(OptionsFormLobbyTest, RegisterPlayLeaveRestartContinueAndFinish) {
  auto form = StartProgram();
  QTest::mouseClick(form->Control<EsLabel>("SpeedLabel"), Qt::LeftButton);
  QTest::mouseClick(form->Control<EsLabel>("LangLabel"), Qt::LeftButton);
  QCheckBox* const fourColourDeck = form->AddedSettingBox("FourColourDeck");
  ASSERT_NE(fourColourDeck, nullptr);
  QTest::mouseClick(fourColourDeck, Qt::LeftButton, {}, QPoint(8, fourColourDeck->height() / 2));
  EXPECT_TRUE(form->State.Settings.FourColourDeck);
  const auto chosenDelay = form->State.Settings.MoveDelay;
  const auto chosenLanguage = form->State.Settings.UiLanguage;
  TypeName(*form, QStringLiteral("Vera"));
  Start(*form, "s3cret");
  ASSERT_TRUE(tableOpened);
  EXPECT_TRUE(form->isVisible()) << "a finished match returns to the screen";
  EXPECT_EQ(ui.PasswordPrompts.size(), 1u) << "the new name registered with a password";
  const auto firstRow = GridRow(*form, QStringLiteral("Vera"));
  EXPECT_EQ(firstRow.first, QStringLiteral("1"));
  ASSERT_EQ(form->Control<QTableWidget>("SortGrid1")->selectedItems().size(), 4);
  EXPECT_EQ(form->Control<QTableWidget>("SortGrid1")->selectedItems()[1]->text(),
            QStringLiteral("Vera"));

  Start(*form, "s3cret", 5);
  EXPECT_FALSE(form->isVisible()) << "Esc at the table ends the program";
  ASSERT_TRUE(QFile::exists(QString::fromLatin1(kResultsFileName)));
  form.reset();

  form = StartProgram();
  EXPECT_EQ(form->State.Settings.UiLanguage, chosenLanguage);
  EXPECT_EQ(form->State.Settings.MoveDelay, chosenDelay);
  EXPECT_TRUE(form->AddedSettingBox("FourColourDeck")->isChecked())
      << "kept in the store's OPTIONS stream";
  EXPECT_EQ(form->Control<QComboBox>("HumanName")->count(), 1);
  EXPECT_EQ(GridRow(*form, QStringLiteral("Vera")), firstRow);
  ui.Messages.clear();
  form->Control<QComboBox>("HumanName")->setCurrentIndex(0);
  emit form->Control<QComboBox>("HumanName")->activated(0);
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(QString::fromStdString(ui.Messages[0].Line1), form->LoadText(kTextSavedGame1));
  for (QWidget* control : LockableControls(*form))
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  const QString partner = form->Control<QComboBox>("Player2")->currentText();

  Start(*form, "wrong");
  EXPECT_FALSE(tableOpened) << "a wrong password opens no table";
  EXPECT_EQ(QString::fromStdString(ui.Messages.back().Line1), form->LoadText(kTextWrongPassword));

  Start(*form, "s3cret");
  ASSERT_TRUE(tableOpened);
  EXPECT_TRUE(form->isVisible());
  for (QWidget* control : LockableControls(*form))
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_EQ(form->Control<QComboBox>("Player2")->currentText(), partner)
      << "the stored players played on";
  EXPECT_EQ(GridRow(*form, QStringLiteral("Vera")).first, QStringLiteral("2"));
  form.reset();

  form = StartProgram();
  EXPECT_EQ(GridRow(*form, QStringLiteral("Vera")).first, QStringLiteral("2"));
  EXPECT_EQ(SavedLines(form->State).at(1), kNoSavedGame);
}

// A name with a saved match, typed into the focused name box and then picked from its
// list as well: the saved match is offered once.
TEST_F(OptionsFormLobbyTest, ASavedMatchIsOfferedOnceForTheSameName) {
  auto form = StartProgram();
  TypeName(*form, QStringLiteral("Vera"));
  Start(*form, "s3cret", 5);  // left with Esc: the match is kept
  form.reset();
  form = StartProgram();
  ui.Messages.clear();
  TypeName(*form, QStringLiteral("Vera"));
  ASSERT_EQ(ui.Messages.size(), 1u);
  emit form->Control<QComboBox>("HumanName")->activated(0);  // the same name picked from the list
  EXPECT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(QString::fromStdString(ui.Messages[0].Line1), form->LoadText(kTextSavedGame1));
}

// The records keep the computer players' names as they were written; the grid shows each
// in the interface's language.
TEST_F(OptionsFormLobbyTest, TheRecordsShowTheComputerPlayersInTheScreensLanguage) {
  auto form = StartProgram();
  const Language first = form->State.Settings.UiLanguage;
  TypeName(*form, QStringLiteral("Vera"));
  Start(*form, "s3cret");
  ASSERT_TRUE(tableOpened);
  const auto roster = [&](Language language, int player) {
    return QString::fromStdString(
        LanguageTexts(form->Module, language).Text(kTextRosterBase + player));
  };
  const std::pair<QString, QString> none;
  std::vector<int> listed;  // the computer players with a row, by roster number
  for (int player = 1; player <= kRosterSize; ++player)
    if (GridRow(*form, roster(first, player)) != none) listed.push_back(player);
  ASSERT_EQ(listed.size(), 3u);
  QTest::mouseClick(form->Control<EsLabel>("LangLabel"), Qt::LeftButton);
  const Language second = form->State.Settings.UiLanguage;
  ASSERT_NE(first, second);
  for (const int player : listed) {
    SCOPED_TRACE(player);
    EXPECT_NE(GridRow(*form, roster(second, player)), none);
    EXPECT_EQ(GridRow(*form, roster(first, player)), none);
  }
}

TEST_F(OptionsFormLobbyTest, F5DeletesThePlayerAndHisRowAfterHisPassword) {
  auto form = StartProgram();
  TypeName(*form, QStringLiteral("Ivan"));
  Start(*form, "pw");
  ASSERT_FALSE(GridRow(*form, QStringLiteral("Ivan")).first.isEmpty());
  ui.Answers = {{true, "pw"}};
  KeyInNameBox(*form, Qt::Key_F5);
  EXPECT_TRUE(GridRow(*form, QStringLiteral("Ivan")).first.isEmpty());
  EXPECT_TRUE(form->Control<QComboBox>("HumanName")->currentText().isEmpty());
  EXPECT_EQ(form->Control<QComboBox>("HumanName")->count(), 0);
  for (int row = 0; row < form->Control<QTableWidget>("SortGrid1")->rowCount(); ++row)
    EXPECT_EQ(form->Control<QTableWidget>("SortGrid1")->item(row, 0)->text(),
              QString::number(row + 1));
  form = StartProgram();
  EXPECT_TRUE(GridRow(*form, QStringLiteral("Ivan")).first.isEmpty()) << "the deletion was stored";
}

TEST_F(OptionsFormLobbyTest, ADamagedStoreIsPutAsideAtTheFirstSaveAndTheUserTold) {
  {
    QFile damaged(QString::fromLatin1(kResultsFileName));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a results file");
  }
  auto form = StartProgram();
  TypeName(*form, QStringLiteral("Ivan"));
  ui.Answers = {{true, "old"}, {true, "new"}};  // registration, then the new password
  KeyInNameBox(*form, Qt::Key_F8);
  ASSERT_FALSE(ui.Messages.empty());
  EXPECT_EQ(QString::fromStdString(ui.Messages.back().Line1), form->LoadText(kTextStoreMovedAside));
  const QStringList aside =
      QDir().entryList({QString::fromLatin1(kResultsFileName) + QStringLiteral(".*")});
  ASSERT_EQ(aside.size(), 1);
  QFile kept(aside[0]);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("not a results file"));
  form = StartProgram();
  EXPECT_EQ(form->Control<QComboBox>("HumanName")->itemText(0), QStringLiteral("Ivan"));
}

// The store can't be written (a folder nobody may write in, root included): Esc at the
// table says so and leaves the program running with the game in memory.
TEST_F(OptionsFormLobbyTest, EscWithAFailedSaveKeepsTheScreenAndSaysWhy) {
  if (!EnterUnwritableFolder()) GTEST_SKIP() << "/proc/self is writable here";
  auto form = StartProgram();
  TypeName(*form, QStringLiteral("Vera"));
  Start(*form, "", 5);
  ASSERT_TRUE(tableOpened);
  EXPECT_TRUE(form->isVisible());
  // The failure, then the game offered again.
  ASSERT_GE(ui.Messages.size(), 2u);
  const auto& failure = ui.Messages[ui.Messages.size() - 2];
  EXPECT_EQ(QString::fromStdString(failure.Line1), form->LoadText(kTextStoreNotSaved));
  const QStringList plainReasons = {form->LoadText(kTextFolderNotWritable),
                                    form->LoadText(kTextDiskFull), form->LoadText(kTextNotWritten)};
  EXPECT_TRUE(plainReasons.contains(QString::fromStdString(failure.Line2)))
      << "the reason in plain words: " << failure.Line2;
  ASSERT_EQ(SavedLines(form->State).size(), 2u);
  EXPECT_NE(SavedLines(form->State)[1], kNoSavedGame) << "the game stays in memory";
}

// After a failed save the game left with Esc is offered again, and Start continues it
// instead of dropping it for a new one; the next save that succeeds writes it.
TEST_F(OptionsFormLobbyTest, AGameKeptAfterAFailedSaveIsOfferedAgainAndContinued) {
  const QString writable = QDir::currentPath();
  if (!EnterUnwritableFolder()) GTEST_SKIP() << "/proc/self is writable here";
  auto form = StartProgram();
  TypeName(*form, QStringLiteral("Vera"));
  Start(*form, "", 5);
  ASSERT_TRUE(tableOpened);
  EXPECT_EQ(QString::fromStdString(ui.Messages.back().Line1), form->LoadText(kTextSavedGame1));
  for (QWidget* control : LockableControls(*form))
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  EXPECT_EQ(form->Control<QTabWidget>("PageControl1")->currentIndex(), 0)
      << "the players tab, where Start is";
  const std::string kept = SavedLines(form->State).at(1);
  const QString partner = form->Control<QComboBox>("Player2")->currentText();

  ASSERT_TRUE(QDir::setCurrent(writable));
  int cardsAtStart = 0;
  form->SetTableOpener([&](const MatchSetup& setup) {
    HeadlessMatch match(*tableRandom, setup);
    match.Table().FormActivate();
    cardsAtStart = match.Table().State().CardsLeft;
    EXPECT_TRUE(match.PlayToEnd(kMaxEvents, 3));
    return match.Table().Outcome();
  });
  ui.Answers = {{true, ""}};
  QTest::mouseClick(form->Control<EsLabel>("StartLabel"), Qt::LeftButton);
  EXPECT_EQ(cardsAtStart, 5) << "the kept game went on where it was left";
  EXPECT_EQ(form->Control<QComboBox>("Player2")->currentText(), partner);
  EXPECT_FALSE(form->isVisible()) << "left again with Esc, and this time saved";
  form = StartProgram();
  EXPECT_NE(SavedLines(form->State).at(1), kNoSavedGame);
  EXPECT_NE(SavedLines(form->State).at(1), kept) << "saved where it was left the second time";
}

// Typing the start of a registered name neither completes it nor offers that player's
// game; Start and Esc then keep the typed name's own game apart from hers.
TEST_F(OptionsFormLobbyTest, ANameIsUsedExactlyAsTypedNeverCompleted) {
  auto form = StartProgram();
  TypeName(*form, QStringLiteral("Vera"));
  Start(*form, "pw", 5);
  form = StartProgram();
  const std::string verasGame = SavedLines(form->State).at(1);
  ASSERT_NE(verasGame, kNoSavedGame);
  ui.Messages.clear();
  TypeName(*form, QStringLiteral("V"));
  EXPECT_EQ(form->Control<QComboBox>("HumanName")->currentText(), QStringLiteral("V"));
  EXPECT_TRUE(ui.Messages.empty()) << "no saved game is offered for V";
  KeyInNameBox(*form, Qt::Key_End);
  EXPECT_EQ(form->Control<QComboBox>("HumanName")->currentText(), QStringLiteral("V"));
  Start(*form, "", 5);
  ASSERT_TRUE(tableOpened);
  form = StartProgram();
  ASSERT_EQ(Names(form->State), (std::vector<std::string>{"Vera", "V"}));
  EXPECT_EQ(SavedLines(form->State).at(1), verasGame) << "Vera's game is untouched";
  EXPECT_NE(SavedLines(form->State).at(2), kNoSavedGame);
}

// F5 and F8 reach the player commands with the focus on the name box as a click or Tab
// leaves it; Enter there starts the game.
TEST_F(OptionsFormLobbyTest, PlayerKeysInTheNameBoxReachTheirCommands) {
  auto form = StartProgram();
  TypeName(*form, QStringLiteral("Ivan"));
  form->SetTableOpener([&](const MatchSetup&) {
    tableOpened = true;
    return MatchOutcome();
  });
  KeyInNameBox(*form, Qt::Key_Return);
  EXPECT_TRUE(tableOpened) << "Enter went to Start";
  ASSERT_EQ(ui.PasswordPrompts.size(), 1u) << "the registration dialog";
  ui.PasswordPrompts.clear();
  for (Qt::Key key : {Qt::Key_F8, Qt::Key_F5}) {
    ui.Messages.clear();
    KeyInNameBox(*form, key);
    ASSERT_FALSE(ui.Messages.empty()) << key;
    EXPECT_EQ(QString::fromStdString(ui.Messages.front().Line1),
              form->LoadText(key == Qt::Key_F5 ? kTextDelete1 : kTextNewPassword1));
  }
  EXPECT_EQ(ui.PasswordPrompts.size(), 2u);
}

TEST_F(OptionsFormLobbyTest, ColumnTitleClicksSortTheGrid) {
  auto form = StartProgram();
  form->Lobby().Records().SetRows(
      {{"1", "Anna", "3", "10"}, {"2", "Boris", "1", "-7"}, {"3", "Clara", "2", "44"}});
  struct Case {
    int column;
    Qt::MouseButton button;
    std::array<const char*, 3> names;
  };
  const Case kCases[] = {
      {3, Qt::LeftButton, {"Boris", "Anna", "Clara"}},   // ascending
      {3, Qt::LeftButton, {"Clara", "Anna", "Boris"}},   // again: descending
      {2, Qt::RightButton, {"Anna", "Clara", "Boris"}},  // right: descending
      {1, Qt::LeftButton, {"Anna", "Clara", "Boris"}},   // names compare equal
  };
  QHeaderView* header = form->Control<QTableWidget>("SortGrid1")->horizontalHeader();
  for (const Case& c : kCases) {
    const QPoint at(header->sectionViewportPosition(c.column) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), c.button, Qt::NoModifier, at);
    for (int row = 0; row < 3; ++row) {
      EXPECT_EQ(form->Control<QTableWidget>("SortGrid1")->item(row, 1)->text(),
                QLatin1String(c.names[row]))
          << c.column << " " << row;
      EXPECT_EQ(form->Control<QTableWidget>("SortGrid1")->item(row, 0)->text(),
                QString::number(row + 1));
    }
  }
}

TEST_F(OptionsFormLobbyTest, F9ShowsTheCreditsInTheLanguage) {
  auto form = StartProgram();
  KeyInNameBox(*form, Qt::Key_F9);
  QTest::mouseClick(form->Control<EsLabel>("RusLabel"), Qt::LeftButton);
  KeyInNameBox(*form, Qt::Key_F9);
  ASSERT_EQ(ui.Messages.size(), 2u);
  EXPECT_NE(ui.Messages[0].Line1, ui.Messages[1].Line1) << "one in Cyrillic, one in Latin letters";
}

// F3 on the screen opens a deal file (its path from the file dialog) and the table plays
// it again; the records and the results file stay as they were. A file that cannot be
// read is refused with a message naming its line.
TEST_F(OptionsFormLobbyTest, F3PlaysADealFileAgainAndCountsItNowhere) {
  auto form = StartProgram();
  TypeName(*form, QStringLiteral("Vera"));
  Start(*form, "s3cret");
  ASSERT_TRUE(tableOpened);
  QFile store(QString::fromLatin1(kResultsFileName));
  ASSERT_TRUE(store.open(QIODevice::ReadOnly));
  const QByteArray storeBefore = store.readAll();
  store.close();
  const auto rowBefore = GridRow(*form, QStringLiteral("Vera"));
  const auto gamesBefore = form->State.GameCount;

  const QString good = QDir::current().filePath(QStringLiteral("again.ovd"));
  const QString bad = QDir::current().filePath(QStringLiteral("bad.ovd"));
  {
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[Game \"Orvanel\"]\n[Seat1 \"Nobody\"]\n[Seat4 \"Ann\"]\n[FirstLeader \"3\"]\n"
        "[Hand1 \"1,2,3,5,15,16,17,27\"]\n[Hand2 \"9,18,19,20,22,23,24,25\"]\n"
        "[Hand3 \"4,6,7,8,10,11,26,28\"]\n[Hand4 \"12,13,14,21,29,30,31,32\"]\n"
        "[Exchange \"2 4 9 21\"]\n");
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    badFile.write("[Game \"Orvanel\"]\n[FirstLeader \"3\"]\n[Hand1 \"1,2\"]\n");
  }
  QString chosen;
  SetFileChooser([&](FileChoice choice, const QString&) {
    EXPECT_EQ(choice, FileChoice::Open);
    return chosen;
  });
  std::optional<MatchSetup> played;
  form->SetTableOpener([&](const MatchSetup& setup) {
    played = setup;
    HeadlessMatch match(*tableRandom, setup);
    match.Table().FormActivate();
    EXPECT_TRUE(match.PlayToEnd(kMaxEvents));
    EXPECT_EQ(match.Table().PlayedDeals().size(), 1u);
    return match.Table().Outcome();
  });
  chosen = good;
  KeyInNameBox(*form, Qt::Key_F3);
  ASSERT_TRUE(played.has_value());
  ASSERT_EQ(played->Replay.size(), 1u);
  EXPECT_EQ(played->Replay[0].FirstLeader, 3);
  EXPECT_EQ(played->Names[0], "Nobody");
  EXPECT_EQ(played->Names[1], form->Control<QComboBox>("Player2")->currentText().toStdString())
      << "a seat the file leaves unnamed takes the screen's player";
  EXPECT_EQ(played->Names[3], "Ann");
  EXPECT_EQ(played->SeatPlayers, form->State.SeatPlayers);
  EXPECT_TRUE(form->isVisible());

  played.reset();
  ui.Messages.clear();
  chosen = bad;
  KeyInNameBox(*form, Qt::Key_F3);
  EXPECT_FALSE(played.has_value());
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_NE(QString::fromStdString(ui.Messages[0].Line1).indexOf(QStringLiteral("bad.ovd")), -1);
  EXPECT_EQ(QString::fromStdString(ui.Messages[0].Line2),
            form->LoadText(kTextDealFileLine)
                .replace(QStringLiteral("%1"), QStringLiteral("3"))
                .replace(QStringLiteral("%2"), form->LoadText(kTextFirstDealFileProblem +
                                                              int(DealFileProblem::BadHands))));
  SetFileChooser(nullptr);

  ASSERT_TRUE(store.open(QIODevice::ReadOnly));
  EXPECT_EQ(store.readAll(), storeBefore) << "the results file is untouched";
  EXPECT_EQ(GridRow(*form, QStringLiteral("Vera")), rowBefore);
  EXPECT_EQ(form->State.GameCount, gamesBefore);
}

// A deal file passed by a later start of the program plays as F3 plays it when the screen
// is free. At the table the match goes on and a message over it says how to open the file
// afterwards; so it does under a dialog of the screen.
TEST_F(OptionsFormLobbyTest, ADealFilePassedByALaterStartWaitsForTheTableToClose) {
  auto form = StartProgram();
  TypeName(*form, QStringLiteral("Vera"));
  const QString good = QDir::current().filePath(QStringLiteral("passed deal.ovd"));
  {
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[Game \"Orvanel\"]\n[FirstLeader \"2\"]\n"
        "[Hand1 \"1,2,3,5,15,16,17,27\"]\n[Hand2 \"9,18,19,20,22,23,24,25\"]\n"
        "[Hand3 \"4,6,7,8,10,11,26,28\"]\n[Hand4 \"12,13,14,21,29,30,31,32\"]\n"
        "[Exchange \"2 4 9 21\"]\n");
  }
  const test::ScriptedLobbyUi::Message waitMessage{
      "passed deal.ovd", form->LoadText(kTextDealFileAfterTable).toStdString()};
  std::vector<MatchSetup> tables;
  form->SetTableOpener([&](const MatchSetup& setup) {
    tables.push_back(setup);
    if (tables.size() == 1) {
      ui.Messages.clear();
      form->OpenPassedDealFile(good);
      EXPECT_EQ(tables.size(), 1u) << "no table opens over the match";
      EXPECT_EQ(ui.Messages, std::vector{waitMessage});
    }
    HeadlessMatch match(*tableRandom, setup);
    match.Table().FormActivate();
    EXPECT_TRUE(match.PlayToEnd(kMaxEvents));
    return match.Table().Outcome();
  });
  ui.Answers = {{true, "s3cret"}};
  QTest::mouseClick(form->Control<EsLabel>("StartLabel"), Qt::LeftButton);
  ASSERT_EQ(tables.size(), 1u);
  EXPECT_TRUE(tables[0].Replay.empty()) << "the match, not the file";

  QDialog dialog(form.get());
  dialog.setModal(true);
  dialog.show();
  ui.Messages.clear();
  form->OpenPassedDealFile(good);
  EXPECT_EQ(tables.size(), 1u) << "nothing opens under a dialog";
  ASSERT_EQ(ui.Messages.size(), 1u);
  EXPECT_EQ(ui.Messages[0], waitMessage);
  dialog.close();

  form->OpenPassedDealFile(good);
  ASSERT_EQ(tables.size(), 2u);
  ASSERT_EQ(tables[1].Replay.size(), 1u);
  EXPECT_EQ(tables[1].Replay[0].FirstLeader, 2);
  EXPECT_TRUE(form->isVisible());
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// After a finished match the store holds its HISTORY line, and Enter on the records grid
// opens the statistics of the player in the current row, as does a double-click on a row. With
// ORVANEL_SHOTS_DIR set, the window of a long history is saved there in both languages.
TEST_F(OptionsFormLobbyTest, EnterOnTheRecordsOpensThePlayersStatistics) {
  auto form = StartProgram();
  TypeName(*form, QStringLiteral("Vera"));
  Start(*form, "s3cret");
  ASSERT_TRUE(tableOpened);
  ASSERT_EQ(form->Lobby().History().size(), 1u);
  const std::optional<HistoryEntry> entry = ParseHistoryLine(form->Lobby().History().front());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->HumanName, "Vera");
  EXPECT_FALSE(entry->StrongPartner || entry->StrongOpponents);
  auto* grid = form->Control<QTableWidget>("SortGrid1");
  form->Control<QTabWidget>("PageControl1")->setCurrentIndex(2);
  test::FocusAsPlayer(grid);
  int vera = -1;
  for (int row = 0; row < grid->rowCount(); ++row)
    if (grid->item(row, 1) && grid->item(row, 1)->text() == QStringLiteral("Vera")) vera = row;
  ASSERT_GE(vera, 0);
  grid->setCurrentCell(vera, 1);
  QString figures;
  const auto readWindow = [&] {
    auto* window = qobject_cast<StatisticsWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    figures = window->Figures->text();
    window->close();
  };
  QTimer::singleShot(0, readWindow);
  ASSERT_EQ(QApplication::focusWidget(), grid);
  test::PressKey(Qt::Key_Return);
  const QString matches = form->LoadText(kTextMatches) + QStringLiteral(": 1");
  EXPECT_TRUE(figures.startsWith(matches)) << figures.toStdString();
  EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
  // A double-click on the row: the same window.
  figures.clear();
  const QRect cell = grid->visualItemRect(grid->item(vera, 1));
  test::ActivateAsPlayer(form.get());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  QTimer::singleShot(0, readWindow);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  EXPECT_TRUE(figures.startsWith(matches)) << figures.toStdString();

  // A few hundred matches, looked at in both languages.
  const QString shots = qEnvironmentVariable("ORVANEL_SHOTS_DIR");
  if (shots.isEmpty()) return;
  std::vector<std::string> lines;
  for (int k = 0; k < 300; ++k) {
    HistoryEntry e = *entry;
    e.SeatPlayers = {0, std::uint8_t(1 + k % 5), std::uint8_t(1 + (k * 7) % 25),
                     std::uint8_t(20 + k % 3)};
    e.StrongOpponents = k % 3 == 0;
    const bool won = (k * 37) % 100 < 55;
    e.Penalty24 = won ? k % 5 : 6 + k % 4;
    e.Penalty13 = won ? 6 + k % 3 : k % 6;
    lines.push_back(HistoryLine(e));
  }
  const PlayerStatistics s = StatisticsOf(lines, 0, "Vera");
  for (const Language language : {Language::Russian, Language::English}) {
    std::vector<std::string> roster;
    for (int k = 1; k <= kRosterSize; ++k)
      roster.push_back(LanguageTexts(form->Module, language).Text(kTextRosterBase + k));
    StatisticsWindow window(form.get(), QStringLiteral("Vera"), s,
                            LanguageTexts(form->Module, language), roster);
    window.grab().save(QDir(shots).filePath(
        QStringLiteral("statistics-%1.png")
            .arg(language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en"))));
  }
}

}  // namespace
}  // namespace orv
