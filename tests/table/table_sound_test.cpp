#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "harness/manual_clock.h"
#include "harness/scripted_table_ui.h"
#include "module/resource_module.h"
#include "rules/scoring.h"
#include "support/player_input.h"
#include "support/qt_app_environment.h"
#include "support/table_fixture.h"
#include "table/card_image.h"
#include "table/deal_panel.h"
#include "table/play_form.h"
#include "table/status_bar.h"
#include "widgets/es_label.h"
#include "widgets/message_form.h"
#include "widgets/sound_player.h"
#include "widgets/window_look.h"

namespace orv {
namespace {

// Records the sounds the table asks for.
class FakeSoundPlayer : public SoundPlayer {
 public:
  void Prepare() override { ++prepared; }
  void Play(Sound sound) override { asked.push_back(sound); }
  int prepared = 0;
  std::vector<Sound> asked;
};

// The table with a recording player.
class TableSoundTest : public test::TableFixture {
 protected:
  void Open(unsigned long long seed, bool sound = true) {
    form.reset();  // before the player it may still hold
    player = FakeSoundPlayer();
    MatchSetup setup = Setup(0.11f);
    setup.Settings.Sound = sound;
    OpenTable(seed, setup, &player);
  }

  // The human plays his first playable card with the keys, as a player does.
  void PlayByKeys() {
    test::ActivateAsPlayer(form.get());
    test::PressKey(Qt::Key_Right);
    ASSERT_NE(form->SelectedSlot(), 0);
    test::PressKey(Qt::Key_Return);
  }
  // Plays by keys, then on until the trick the human played to is cleared.
  void PlayTrickByKeys() {
    PlayByKeys();
    FinishTrick();
  }
  void FinishTrick() {
    const int tricksLeft = Table().State().CardsLeft + 1;
    for (int step = 0; step < 5000; ++step) {
      const auto& area = Table().Screen().TrickArea;
      if (!area[1] && !area[2] && !area[3] && !area[4] && Table().State().CardsLeft < tricksLeft)
        return;
      clock->FireNext();
    }
    FAIL() << "the trick was never cleared";
  }
  long Count(Sound sound) const {
    return std::count(player.asked.begin(), player.asked.end(), sound);
  }

  FakeSoundPlayer player;
};

// Every card played clicks, a cleared trick sounds for the side that took it, the
// deal's result for whether the human's side was penalised; the system's output is
// readied once, after the table was first painted.
TEST_F(TableSoundTest, CardsTricksAndDealsAskForTheirSounds) {
  Open(5);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QTest::qWait(20);
  EXPECT_EQ(player.prepared, 1);
  UntilHumanTurn();
  const long computerCards = Count(Sound::CardPlayed);
  long inTrick = 0;
  for (int seat = 1; seat <= 3; ++seat) inTrick += Table().Screen().TrickArea[seat] != kNoCard;
  EXPECT_EQ(computerCards, inTrick);
  player.asked.clear();
  PlayByKeys();
  ASSERT_EQ(player.asked, std::vector<Sound>{Sound::CardPlayed});
  player.asked.clear();
  FinishTrick();
  const Seat taker = Table().Screen().LastTrick.Taker;
  ASSERT_NE(taker, 0);
  ASSERT_FALSE(player.asked.empty());
  EXPECT_EQ(player.asked.back(), taker % 2 == 0 ? Sound::TrickOurs : Sound::TrickTheirs);
  EXPECT_EQ(Count(Sound::TrickOurs) + Count(Sound::TrickTheirs), 1);
  // On to the deal's result: its sound is asked for before the result shows.
  std::vector<Sound> atResult;
  bool humanPenalised = false;
  modal.OnDealResult = [&](const DealResultMessage&) {
    if (!atResult.empty()) return;
    atResult = player.asked;
    humanPenalised = PenaltiesForDeal(Table().State().DealPoints13).Team24 > 0;
  };
  for (int step = 0; step < 20000 && atResult.empty(); ++step) {
    if (HumanTurn())
      PlayByKeys();
    else
      clock->FireNext();
  }
  ASSERT_FALSE(atResult.empty());
  EXPECT_EQ(atResult.back(), humanPenalised ? Sound::DealLost : Sound::DealWon);
  EXPECT_EQ(Count(Sound::CardPlayed), 32 - inTrick - 1);  // all but those counted before
  EXPECT_EQ(Count(Sound::TrickOurs) + Count(Sound::TrickTheirs), 8);
}

// M turns the sounds off for the table, and on again, saying so for a moment in the
// status bar; with the setting off nothing is asked for and M does nothing.
TEST_F(TableSoundTest, MMutesTheTableAndTheSettingOffAsksForNothing) {
  Open(5);
  UntilHumanTurn();
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_M);
  EXPECT_TRUE(form->Muted());
  EXPECT_EQ(form->Status()->Note(), QStringLiteral("T183"));
  player.asked.clear();
  PlayTrickByKeys();
  UntilHumanTurn();
  EXPECT_TRUE(player.asked.empty());
  // A moment later the note gives way to the hint key's again.
  for (int wait = 0; wait < 100 && form->Status()->Note() == QStringLiteral("T183"); ++wait)
    QTest::qWait(50);
  EXPECT_EQ(form->Status()->Note(), QStringLiteral("T140"));
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_M);
  EXPECT_FALSE(form->Muted());
  EXPECT_EQ(form->Status()->Note(), QStringLiteral("T184"));
  PlayByKeys();
  EXPECT_EQ(player.asked, std::vector<Sound>{Sound::CardPlayed});

  Open(5, false);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  QTest::qWait(20);
  UntilHumanTurn();
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_M);
  EXPECT_FALSE(form->Muted());
  EXPECT_EQ(form->Status()->Note(), QStringLiteral("T140"));
  PlayTrickByKeys();
  EXPECT_TRUE(player.asked.empty());
  EXPECT_EQ(player.prepared, 0);
}

// A card the rules refuse, chosen by its place or clicked, asks for the refusal's sound.
TEST_F(TableSoundTest, ABlockedCardAsksForTheBlockedSound) {
  bool sawBlocked = false;
  for (unsigned long long seed = 1; seed <= 30 && !sawBlocked; ++seed) {
    Open(seed);
    for (int trick = 0; trick < 8 && !sawBlocked; ++trick) {
      UntilHumanTurn();
      int marked = 0;
      for (int slot = 1; slot <= Table().State().CardsLeft; ++slot)
        if (Table().Screen().Images[slot].Marked) marked = slot;
      if (marked == 0) {
        PlayTrickByKeys();
        continue;
      }
      sawBlocked = true;
      player.asked.clear();
      test::ActivateAsPlayer(form.get());
      test::PressKey(Qt::Key(Qt::Key_0 + marked));
      EXPECT_EQ(player.asked, std::vector<Sound>{Sound::Blocked});
      QTest::mouseClick(form->HandCard(marked), Qt::LeftButton);
      EXPECT_EQ(player.asked, (std::vector<Sound>{Sound::Blocked, Sound::Blocked}));
      EXPECT_EQ(Table().Screen().TrickArea[kHumanSeat], kNoCard);
    }
  }
  EXPECT_TRUE(sawBlocked);
}

// T in the review of a deal's result shows the whole deal just played beside the review,
// the dialog widened to hold it; T again (or a click on it) and the review is as before.
TEST_F(TableSoundTest, TInTheReviewShowsTheWholeDealBesideIt) {
  Open(5);
  bool shown = false;
  QSize narrow, wide;
  std::vector<DealPanelTrick> tricks;
  bool hiddenAgain = false, clickedAway = false, besideFits = false;
  modal.OnDealResult = [&](const DealResultMessage&) {
    if (shown) return;
    shown = true;
    // The review is worked out off the GUI thread first: its dialog comes a moment later.
    std::function<void()> look = [&] {
      auto* review = qobject_cast<MessageForm*>(QApplication::activeModalWidget());
      if (!review) {
        QTimer::singleShot(10, look);
        return;
      }
      QTest::qWait(20);  // the review up a moment, as a player sees it before his key
      test::ActivateAsPlayer(review);
      narrow = review->size();
      EXPECT_TRUE(review->DetailLabel->Caption().contains(QStringLiteral("T185")));
      test::PressKey(Qt::Key_T);
      ASSERT_TRUE(review->BesideShown());
      auto* panel = qobject_cast<DealPanel*>(review->BesideView());
      ASSERT_NE(panel, nullptr);
      EXPECT_TRUE(panel->isVisible());
      wide = review->size();
      tricks = panel->Tricks();
      // Beside the review, or over it where the screen is too narrow for both.
      const int freeWidth = review->screen()->availableGeometry().width();
      besideFits = narrow.width() + panel->width() + kFrameWidth <= freeWidth;
      EXPECT_EQ(panel->geometry().left(), besideFits ? narrow.width() : 0);
      EXPECT_LE(wide.width() + kFrameWidth, std::max(freeWidth, narrow.width() + kFrameWidth));
      test::PressKey(Qt::Key_T);
      hiddenAgain = !review->BesideShown() && !panel->isVisible() && review->size() == narrow;
      test::PressKey(Qt::Key_T);
      QTest::mouseClick(panel, Qt::LeftButton);
      clickedAway = !review->BesideShown() && review->size() == narrow;
      review->accept();
    };
    QTimer::singleShot(0, look);
    form->ShowReview(form.get());
  };
  PlayUntil(shown);
  ASSERT_TRUE(shown);
  EXPECT_EQ(wide.width(), (besideFits ? narrow.width() : 0) + PlayForm::UnzoomedSize().width());
  EXPECT_EQ(wide.height(), TableScreen::kHandTop + 102);
  ASSERT_EQ(tricks.size(), 8u);
  for (const DealPanelTrick& trick : tricks) {
    EXPECT_NE(trick.Taker, 0);
    for (int seat = 1; seat <= 4; ++seat) EXPECT_NE(trick.Cards[seat], kNoCard);
  }
  EXPECT_TRUE(hiddenAgain);
  EXPECT_TRUE(clickedAway);
}

}  // namespace
}  // namespace orv
