#include "table/play_form.h"

#include <QTest>

#include "harness/manual_clock.h"
#include "harness/scripted_table_ui.h"
#include "module/resource_module.h"
#include "support/player_input.h"
#include "support/qt_app_environment.h"
#include "table/card_dialog.h"
#include "table/card_image.h"
#include "table/status_bar.h"
#include "widgets/es_label.h"
#include "widgets/help_hook.h"

namespace orv {
namespace {

// A table window on a manual clock with scripted dialogs and "T<id>" texts.
class PlayFormTest : public ::testing::Test {
 protected:
  void Open(unsigned long long seed) {
    form.reset();
    clock = std::make_unique<ManualClock>();
    modal = ScriptedTableUi();
    random = MakeSeededRandom(seed);
    shared.MoveDelay = 0.11f;
    shared.SeatPlayers = {0, 13, 24, 6};
    shared.HumanName = "Human";
    shared.HumanPlayers = {"Human"};
    shared.SavedGames = {"Tavik", kNoSavedGame};
    PlayFormPorts ports{&clock->MakeTimer(), &clock->MakeTimer(), &clock->MakeTimer(), &modal};
    form = std::make_unique<PlayForm>(texts, pictures, *random, shared,
                                      MakePlayStrings(texts, 0, {"One", "Two", "Three", "Human"}),
                                      ports);
    form->show();
    form->Activate();
  }

  // Runs the computer seats until the human is to click.
  void UntilHumanTurn() {
    for (int step = 0; step < 1000 && Table().State().InputLocked; ++step) clock->FireNext();
    ASSERT_EQ(Table().State().InputLocked, 0);
  }

  PlayTable& Table() { return form->Table(); }
  QString Panel3() { return QString::fromStdString(Table().Screen().StatusPanels[3]); }

  IdTexts texts;
  ResourceModule pictures;  // not loaded: blank pictures
  SharedState shared;
  ScriptedTableUi modal;
  std::unique_ptr<Random> random;
  std::unique_ptr<ManualClock> clock;
  std::unique_ptr<PlayForm> form;  // after the clock: the table goes before its timers
};

TEST_F(PlayFormTest, AClickOnAnImageReachesTheTableAsItsSlot) {
  for (unsigned long long seed = 1; seed <= 5; ++seed) {
    Open(seed);
    UntilHumanTurn();
    int slot = 8;
    while (slot > 1 &&
           (Table().Screen().Images[slot].Marked || !Table().Screen().Images[slot].Visible))
      --slot;
    const Card card = Table().State().Hands[kHumanSeat][slot];
    QTest::mouseClick(form->Images[slot], Qt::LeftButton);
    EXPECT_EQ(Table().Screen().TrickArea[kHumanSeat], card) << seed;
    EXPECT_EQ(Table().State().InputLocked, 1) << seed;
  }
}

TEST_F(PlayFormTest, AClickOnAMarkedCardIsIgnored) {
  bool sawMark = false;
  for (unsigned long long seed = 1; seed <= 60 && !sawMark; ++seed) {
    Open(seed);
    for (int trick = 0; trick < 8 && !sawMark; ++trick) {
      UntilHumanTurn();
      for (int slot = 1; slot <= 8; ++slot) {
        if (!Table().Screen().Images[slot].Marked) continue;
        sawMark = true;
        EXPECT_TRUE(form->Images[slot]->IsSeeThrough());
        QTest::mouseClick(form->Images[slot], Qt::LeftButton);
        EXPECT_EQ(Table().Screen().TrickArea[kHumanSeat], kNoCard);
        EXPECT_EQ(Table().State().InputLocked, 0);
        break;
      }
      if (sawMark) break;
      int slot = 1;
      while (Table().Screen().Images[slot].Marked) ++slot;
      QTest::mouseClick(form->Images[slot], Qt::LeftButton);
    }
  }
  EXPECT_TRUE(sawMark);
}

TEST_F(PlayFormTest, TheCloseBoxIsRefusedWithANote) {
  Open(3);
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(Panel3(), QStringLiteral("T41"));
}

TEST_F(PlayFormTest, F12PausesTheComputerSeatsAndF1OpensTheIntro) {
  Open(4);
  UntilHumanTurn();
  QTest::mouseClick(form->Images[1], Qt::LeftButton);
  for (int slot = 2; slot <= 8 && !Table().State().InputLocked; ++slot)
    QTest::mouseClick(form->Images[slot], Qt::LeftButton);
  ASSERT_EQ(Table().State().InputLocked, 1);
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_F12);
  EXPECT_EQ(Table().State().Paused, 1);
  EXPECT_EQ(Panel3(), QStringLiteral("T42"));
  test::PressKey(Qt::Key_F12);
  EXPECT_EQ(Table().State().Paused, 0);
  EXPECT_EQ(Panel3(), QStringLiteral("T43"));
  QString topic;
  SetHelpOpener([&topic](const QString&, const QString& t) { topic = t; });
  test::PressKey(Qt::Key_F1);
  EXPECT_EQ(topic, QStringLiteral("Intro"));
  SetHelpOpener(nullptr);
}

// A name wider than its label or panel is shortened with an ellipsis, never cut mid-letter.
TEST_F(PlayFormTest, LongNamesAreShortenedWithAnEllipsis) {
  Open(3);
  const QString wide(20, QLatin1Char('W'));
  form->NameLabels[1]->SetCaption(wide);
  form->StatusBar1->SetPanelText(1, QStringLiteral("T32 ") + wide + wide);
  const struct {
    QString shown;
    QFont font;
    int room;
  } kPlaces[] = {{form->NameLabels[1]->ShownCaption(), form->NameLabels[1]->font(),
                  form->NameLabels[1]->width()},
                 {form->StatusBar1->ShownPanelText(1), form->StatusBar1->font(),
                  TableScreen::kPanelWidths[1]}};
  for (const auto& place : kPlaces) {
    EXPECT_TRUE(place.shown.endsWith(QChar(0x2026))) << place.shown.toStdString();
    EXPECT_LE(QFontMetrics(place.font).horizontalAdvance(place.shown), place.room);
  }
  form->NameLabels[2]->SetCaption(QStringLiteral("Two"));
  EXPECT_EQ(form->NameLabels[2]->ShownCaption(), QStringLiteral("Two")) << "a short name as it is";
}

TEST_F(PlayFormTest, EscWhileTheHumanIsToPlaySavesAndCloses) {
  Open(6);
  UntilHumanTurn();
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_Escape);
  EXPECT_TRUE(Table().Closed());
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(shared.QuitAfterTable, 1);
}

struct ShownCards {
  explicit ShownCards(bool viewOnly) {
    CardDialogSetup setup;
    setup.viewOnly = viewOnly;
    setup.seeThrough[1] = setup.seeThrough[2] = !viewOnly;
    form = std::make_unique<CardDialog>(nullptr, setup);
    form->show();
  }
  std::unique_ptr<CardDialog> form;
};

TEST(CardDialogTest, KeysCloseOrOpenTheRules) {
  struct Case {
    Qt::Key key;
    bool closes;
  };
  const Case kCases[] = {{Qt::Key_Return, true},
                         {Qt::Key_Escape, true},
                         {Qt::Key_Space, true},
                         {Qt::Key_F1, false},
                         {Qt::Key_X, false}};
  for (bool viewOnly : {true, false}) {
    for (const Case& c : kCases) {
      QString topic;
      SetHelpOpener([&topic](const QString&, const QString& t) { topic = t; });
      ShownCards shown(viewOnly);
      test::ActivateAsPlayer(shown.form.get());
      test::PressKey(c.key);
      EXPECT_EQ(shown.form->isVisible(), !c.closes) << c.key;
      EXPECT_EQ(topic == QStringLiteral("Rules"), c.key == Qt::Key_F1) << c.key;
      EXPECT_EQ(shown.form->ChosenSlot(), 0);
    }
  }
  SetHelpOpener(nullptr);
}

TEST(CardDialogTest, ClicksOnTheCards) {
  struct Case {
    bool viewOnly;
    int slot;  // 1 and 2 are see-through while choosing
    bool closes;
    int chosen;
  };
  const Case kCases[] = {
      {true, 3, false, 0},
      {false, 1, false, 1},
      {false, 5, true, 5},
  };
  for (const Case& c : kCases) {
    ShownCards shown(c.viewOnly);
    QTest::mouseClick(shown.form->Images[c.slot], Qt::LeftButton);
    EXPECT_EQ(shown.form->isVisible(), !c.closes) << c.slot;
    EXPECT_EQ(shown.form->ChosenSlot(), c.chosen) << c.slot;
  }
}

TEST(CardDialogTest, TheClosingLabelKeepsTheLastChoice) {
  ShownCards shown(false);
  QTest::mouseClick(shown.form->Images[2], Qt::LeftButton);
  QTest::mouseClick(shown.form->OKLabel, Qt::LeftButton);
  EXPECT_FALSE(shown.form->isVisible());
  EXPECT_EQ(shown.form->ChosenSlot(), 2);
}

}  // namespace
}  // namespace orv
