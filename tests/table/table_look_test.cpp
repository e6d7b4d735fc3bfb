/*
 * Tests how the card table looks and moves: its zoom into a larger window, the window size it
 * keeps and restores, cards sliding on the manual clock, the whole-deal panel, the result at quick
 * pace and dialogs zoomed with the table. Each test opens a table through the fixture, then drives
 * play itself. On the human's turn it clicks the first playable hand card, and otherwise it fires
 * the clock's next timer. Step caps end a run that never reaches what it waits for, so the test
 * fails instead of hanging.
 */
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "harness/manual_clock.h"
#include "harness/scripted_table_ui.h"
#include "module/resource_module.h"
#include "support/player_input.h"
#include "support/qt_app_environment.h"
#include "support/table_fixture.h"
#include "table/card_dialog.h"
#include "table/card_image.h"
#include "table/deal_panel.h"
#include "table/play_form.h"
#include "table/result_panel.h"
#include "table/status_bar.h"
#include "widgets/es_label.h"
#include "widgets/message_form.h"
#include "widgets/zoom.h"

namespace orv {
namespace {

// The table with its cards' slides on the manual clock, at the size `window` says.
class TableLookTest : public test::TableFixture {
 protected:
  // Reopens the table from the given seed with motion and quick pace as asked, at the size held in
  // `window`, so a test sets `window` before calling.
  void Open(bool motion, unsigned long long seed = 3, bool quickPace = false) {
    MatchSetup setup = Setup(0.5f);
    setup.Settings.CardMotion = motion;
    setup.Settings.QuickPace = quickPace;
    setup.Window = window;
    OpenTable(seed, setup, nullptr, true);
  }
  // Seats run 1 to 4, so the trick is full only when each of the four has a card.
  bool TrickFull() {
    const auto& area = Table().Screen().TrickArea;
    return area[1] && area[2] && area[3] && area[4];
  }
  // A seat's resting trick-card place in unzoomed coordinates; the table opens at its base size,
  // so this equals the card's pos() there.
  static QPoint Home(int seat) {
    return QPoint(TableScreen::kTrickLeft[seat], TableScreen::kTrickTop[seat]);
  }
  // The clock's times at which the first `tricks` tricks were cleared away.
  std::vector<long long> ClearingTimes(int tricks) {
    std::vector<long long> times;
    bool wasFull = false;
    // A clearing is the step where a full trick stops being full, so its time is the clock's time
    // right after the firing that cleared it.
    for (int step = 0; step < 20000 && int(times.size()) < tricks; ++step) {
      if (HumanTurn())
        QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
      else
        clock->FireNext();
      if (wasFull && !TrickFull()) times.push_back(clock->Now());
      wasFull = TrickFull();
    }
    return times;
  }

  // Read back from the outcome after hiding, so the next Open starts from the size the last table
  // ended with.
  TableWindow window;  // the size the next table opens at
};

TEST_F(TableLookTest, ALargerWindowZoomsTheWholeTableIntoItsMiddle) {
  Open(false);
  const QSize base = PlayForm::UnzoomedSize();
  // The zoom follows the tighter dimension. In case three, width allows 3 and height 2, so it is
  // 2, and the spare base.width of width is split evenly for an origin x of base.width/2. In case
  // four, the spare height is split the same way.
  const struct {
    QSize window;
    double zoom;
    QPoint origin;
  } kCases[] = {
      {base, 1.0, {0, 0}},
      {base * 2, 2.0, {0, 0}},
      {QSize(base.width() * 3, base.height() * 2), 2.0, {base.width() / 2, 0}},
      {QSize(1113, 1001), 1.5, {0, (1001 - 789) / 2}},  // 789: 526 at 150 %
  };
  for (const auto& c : kCases) {
    form->resize(c.window);
    EXPECT_DOUBLE_EQ(form->Zoom(), c.zoom) << c.window.width();
    EXPECT_EQ(form->ZoomOrigin(), c.origin) << c.window.width();
    EXPECT_DOUBLE_EQ(ZoomOf(form->Status()), c.zoom);
    // One control of each kind must sit at its unzoomed place scaled by the zoom and shifted by
    // the origin. The width check allows a pixel of rounding.
    for (QWidget* control : std::initializer_list<QWidget*>{
             form->HandCard(1), form->TrickCard(2), form->Portrait(3), form->Status(),
             form->Control<EsLabel>("Score1"), form->NameLabel(4),
             form->Control<CardImage>("Score24Up")}) {
      const QRect place = form->UnzoomedPlace(control);
      ASSERT_FALSE(place.isEmpty()) << control->objectName().toStdString();
      EXPECT_EQ(control->geometry(), ZoomedRect(place, c.zoom, c.origin))
          << control->objectName().toStdString() << " at " << c.zoom;
      EXPECT_NEAR(control->width(), place.width() * c.zoom, 1.0);
    }
  }
  // Back at the base size, zoom 1 and origin 0 leave geometry equal to the unzoomed place.
  form->resize(base);
  EXPECT_EQ(form->HandCard(1)->geometry(), form->UnzoomedPlace(form->HandCard(1)))
      << "at 100 % every control where it always was";
}

TEST_F(TableLookTest, TheTablesSizeIsKeptAndRestoredWithinTheScreensFreeArea) {
  const QSize base = PlayForm::UnzoomedSize();
  const QSize free = QApplication::primaryScreen()->availableGeometry().size();
  const QSize larger = base + QSize(30, 20);
  // The screen must hold the larger size plus the 8 and 34 pixel margins checked below; otherwise
  // the restored size would be shrunk and the first reopening check would fail for the wrong
  // reason.
  ASSERT_TRUE(free.width() >= larger.width() + 8 && free.height() >= larger.height() + 34);
  Open(false);
  EXPECT_EQ(form->size(), base);
  form->resize(larger);
  form->hide();
  // After hide, the outcome carries the window's last size, which becomes the size of the next
  // Open.
  window = form->Outcome().Window;
  EXPECT_EQ(QSize(window.Width, window.Height), larger);
  Open(false);
  EXPECT_EQ(form->size(), larger);
  EXPECT_GT(form->Zoom(), 1.0);
  // A size from a larger screen: no larger than this one's free area.
  window = {5000, 4000, false};
  Open(false);
  EXPECT_LE(form->width() + 8, free.width());
  EXPECT_LE(form->height() + 34, free.height());
  // Back at the original size: nothing to keep.
  form->resize(base);
  form->hide();
  window = form->Outcome().Window;
  // A table left at its base size reports zero width and height.
  EXPECT_EQ(window.Width, 0);
  EXPECT_EQ(window.Height, 0);
  // Maximised: opened maximised again.
  Open(false);
  form->showMaximized();
  form->hide();
  window = form->Outcome().Window;
  EXPECT_TRUE(window.Maximised);
  Open(false);
  EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
  EXPECT_GE(form->Zoom(), 1.0);
}

TEST_F(TableLookTest, APlayedCardSlidesFromTheHumansHandIntoTheTrick) {
  Open(true);
  UntilHumanTurn();
  const int slot = FirstPlayable();
  const QPoint hand = form->UnzoomedPlace(form->HandCard(slot)).topLeft();
  test::ActivateAsPlayer(form.get());
  QTest::mouseClick(form->HandCard(slot), Qt::LeftButton);
  ASSERT_NE(Table().Screen().TrickArea[kHumanSeat], kNoCard);
  EXPECT_TRUE(form->Moving());
  EXPECT_EQ(form->TrickCard(kHumanSeat)->pos(), hand) << "it starts where it was";
  // Two 15-tick frames: far enough to have left the hand, not far enough to have arrived.
  clock->Advance(2 * 15);
  const QPoint between = form->TrickCard(kHumanSeat)->pos();
  EXPECT_NE(between, hand);
  EXPECT_NE(between, Home(kHumanSeat));
  // Up to 100 further frames for the card to come to rest at its home.
  for (int step = 0; step < 100 && form->TrickCard(kHumanSeat)->pos() != Home(kHumanSeat); ++step)
    clock->Advance(15);
  EXPECT_EQ(form->TrickCard(kHumanSeat)->pos(), Home(kHumanSeat)) << "and rests in the trick";
}

TEST_F(TableLookTest, AFullTrickSlidesToItsTakerAndTheTableRestsAsWithoutMotion) {
  Open(true);
  // Plays on until all four seats have a card in the trick.
  for (int step = 0; step < 20000 && !TrickFull(); ++step) {
    if (HumanTurn())
      QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
    else
      clock->FireNext();
  }
  ASSERT_TRUE(TrickFull());
  const Seat taker = Table().Screen().LastTrick.Taker;
  ASSERT_NE(taker, 0);
  // Halfway through the pause the cards lie in the trick; by its end they have gone most
  // of the way to the taker.
  clock->Advance(1000);
  for (int seat = 1; seat <= 4; ++seat) EXPECT_EQ(form->TrickCard(seat)->pos(), Home(seat));
  // The taker's portrait, or the human's hand.
  const QPoint takerPlace =
      taker == kHumanSeat ? QPoint(Home(kHumanSeat).x(), TableScreen::kHandTop)
                          : form->UnzoomedPlace(form->Portrait(taker)).center() -
                                QPoint(TableScreen::kCardWidth / 2, TableScreen::kCardHeight / 2);
  // Seat 2 unless the taker is 2, then 4, so the card watched is never the taker's own.
  const int seat = taker == 2 ? 4 : 2;  // a card with some way to go
  const int way = (Home(seat) - takerPlace).manhattanLength();
  QPoint last = Home(seat);
  // `last` is taken before each frame, so when the trick is cleared it holds the card's final
  // place before being reset.
  for (int step = 0; step < 200 && TrickFull(); ++step) {
    last = form->TrickCard(seat)->pos();
    clock->Advance(15);
  }
  ASSERT_FALSE(TrickFull());
  // The card must have covered at least three quarters of its way to the taker.
  EXPECT_LT((last - takerPlace).manhattanLength(), way / 4) << "near the taker as it is cleared";
  // Once cleared, every trick card is back at its home and empty.
  for (int seat = 1; seat <= 4; ++seat) {
    EXPECT_EQ(form->TrickCard(seat)->pos(), Home(seat)) << seat;
    EXPECT_TRUE(form->TrickCard(seat)->IsEmpty()) << seat;
  }
  EXPECT_FALSE(form->Moving());
}

TEST_F(TableLookTest, MotionChangesNoneOfTheTablesTimes) {
  Open(false, 8);
  // The same seed with motion on must clear its first four tricks at the very same clock times.
  const std::vector<long long> still = ClearingTimes(4);
  ASSERT_EQ(still.size(), 4u);
  Open(true, 8);
  EXPECT_EQ(ClearingTimes(4), still);
  // Without motion, no trick card ever leaves its home over 300 steps of play.
  Open(false, 8);
  EXPECT_FALSE(form->Moving());
  for (int step = 0; step < 300; ++step) {
    if (HumanTurn())
      QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
    else
      clock->FireNext();
    for (int seat = 1; seat <= 4; ++seat)
      ASSERT_EQ(form->TrickCard(seat)->pos(), Home(seat)) << "without motion nothing moves";
  }
}

TEST_F(TableLookTest, TAndAClickOnTheCardPointsShowTheWholeDeal) {
  Open(false);
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_T);
  EXPECT_TRUE(form->WholeDealPanel()->isVisible()) << "before the first trick: an empty panel";
  EXPECT_TRUE(form->WholeDealPanel()->Tricks().empty());
  test::PressKey(Qt::Key_T);
  EXPECT_FALSE(form->WholeDealPanel()->isVisible());
  // Stops once hands hold five cards, that is after three full tricks.
  for (int step = 0; step < 20000 && Table().State().CardsLeft > 5; ++step) {
    if (HumanTurn())
      QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
    else
      clock->FireNext();
  }
  UntilHumanTurn();
  const DealLog& log = Table().Log();
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_T);
  ASSERT_TRUE(form->WholeDealPanel()->isVisible());
  const auto& tricks = form->WholeDealPanel()->Tricks();
  // A partly played trick counts as one, e.g. 13 plays give (13+3)/4 = 4 tricks.
  ASSERT_EQ(tricks.size(), (log.Plays.size() + 3) / 4);
  ASSERT_GE(tricks.size(), 3u);
  // The last trick is skipped because it may be unfinished and has no next leader to compare.
  for (std::size_t k = 0; k + 1 < tricks.size(); ++k) {
    int points = 0;
    for (std::size_t play = 4 * k; play < 4 * k + 4; ++play) {
      // Each trick's cards are indexed by the seat that played them.
      EXPECT_EQ(tricks[k].Cards[log.Plays[play].PlayedBy], log.Plays[play].Played);
      points += CardPoints(log.Plays[play].Played);
    }
    EXPECT_EQ(tricks[k].Leader, log.Plays[4 * k].PlayedBy);
    EXPECT_EQ(tricks[k].Taker, tricks[k + 1].Leader) << "the taker leads the next trick";
    EXPECT_EQ(tricks[k].Points, points);
  }
  // Esc closes the panel and leaves the table alone.
  test::PressKey(Qt::Key_Escape);
  EXPECT_FALSE(form->WholeDealPanel()->isVisible());
  EXPECT_FALSE(Table().Closed());
  // A click on the card points opens it, a click on it closes it.
  QTest::mouseClick(form->Control<EsLabel>("Score2"), Qt::LeftButton);
  EXPECT_TRUE(form->WholeDealPanel()->isVisible());
  QTest::mouseClick(form->WholeDealPanel(), Qt::LeftButton);
  EXPECT_FALSE(form->WholeDealPanel()->isVisible());
}

// Quick pace: the result waits on the table; the first key or click completes its typed
// headline, the next goes on to the next deal.
TEST_F(TableLookTest, AtQuickPaceTheResultIsOnTheTableAndAKeyOrClickGoesOn) {
  // Seed 5 at quick pace, with no motion.
  Open(false, 5, true);
  test::ActivateAsPlayer(form.get());
  enum class By { Key, Click };
  // The first deal completes by key and goes on by click, the second the reverse, so each input
  // does each job once.
  const struct { By complete, goOn; } kDeals[] = {{By::Key, By::Click}, {By::Click, By::Key}};
  int deal = 0, presses = 0;
  bool completedAtOnce = true, stayedWhileTyping = true, sawWholeDeal = true;
  QString headline;
  const auto press = [&](By by) {
    if (by == By::Key)
      test::PressKey(Qt::Key_Space);
    else
      QTest::mouseClick(form->ResultOnTable(), Qt::LeftButton);
  };
  // An interval of 0 makes the presser run whenever the event loop gets a turn during the play
  // loop below, so it sees the result while play is paused on it.
  QTimer presser;
  presser.setInterval(0);
  QObject::connect(&presser, &QTimer::timeout, [&] {
    ResultPanel& panel = *form->ResultOnTable();
    // Does nothing until a result shows, and stops acting after two deals.
    if (!panel.isVisible() || deal >= 2) return;
    // First press on a result: the headline must still be typing, T must show all 8 tricks over it
    // and T must hide them again. A press must then show the full headline, taken from
    // accessibleName, at once.
    if (presses == 0) {
      stayedWhileTyping = stayedWhileTyping && panel.Typing();
      // T shows the deal just played over its result, and T goes back to the result.
      test::PressKey(Qt::Key_T);
      sawWholeDeal = sawWholeDeal && form->WholeDealPanel()->isVisible() &&
                     form->WholeDealPanel()->Tricks().size() == 8 && panel.isVisible();
      test::PressKey(Qt::Key_T);
      sawWholeDeal = sawWholeDeal && !form->WholeDealPanel()->isVisible() && panel.isVisible();
      headline = panel.accessibleName();
      press(kDeals[deal].complete);
      completedAtOnce = completedAtOnce && !panel.Typing() && panel.ShownHeadline() == headline &&
                        panel.isVisible();
      presses = 1;
    } else {
      // The second press must hide the result and count the deal.
      press(kDeals[deal].goOn);
      EXPECT_FALSE(panel.isVisible()) << deal;
      presses = 0;
      ++deal;
    }
  });
  presser.start();
  // Ends after two deals, when the table closes, or when the clock has nothing left to fire.
  for (int step = 0; step < 100000 && deal < 2 && !Table().Closed(); ++step) {
    if (HumanTurn())
      QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
    else if (!clock->FireNext())
      break;
  }
  presser.stop();
  EXPECT_EQ(deal, 2) << "two deals' results went by";
  EXPECT_TRUE(stayedWhileTyping);
  EXPECT_TRUE(completedAtOnce);
  EXPECT_TRUE(sawWholeDeal);
  EXPECT_FALSE(headline.isEmpty());
  // The quick-pace result never opens a message window.
  EXPECT_TRUE(modal.DealResults.empty()) << "no message window";
}

// The dialogs the table opens take its zoom: their size and their controls' places.
TEST_F(TableLookTest, DialogsOverAZoomedTableAreZoomedWithIt) {
  Open(false);
  for (double zoom : {1.0, 1.5, 2.0}) {
    form->resize(PlayForm::UnzoomedSize() * zoom);
    // A parentless dialog gives the unzoomed reference; the one parented to the table must be
    // exactly `zoom` times it.
    CardDialog plain(nullptr, CardDialogRequest(), [](Card) { return QPixmap(); });
    CardDialog cards(form.get(), CardDialogRequest(), [](Card) { return QPixmap(); });
    EXPECT_EQ(cards.size(), plain.size() * zoom) << zoom;
    EXPECT_EQ(cards.Images[5]->geometry(), ZoomedRect(plain.Images[5]->geometry(), zoom, QPoint()))
        << zoom;
    EXPECT_DOUBLE_EQ(ZoomOf(cards.Images[5]), zoom);
    MessageForm lone(nullptr, QStringLiteral("T"), QStringLiteral("Yes"), QStringLiteral("Line"),
                     QString());
    MessageForm message(form.get(), QStringLiteral("T"), QStringLiteral("Yes"),
                        QStringLiteral("Line"), QString());
    // Both message forms are shown before their sizes are compared.
    lone.show();
    message.show();
    EXPECT_EQ(message.size(), lone.size() * zoom) << zoom;
    EXPECT_EQ(message.YesLabel->geometry(), ZoomedRect(lone.YesLabel->geometry(), zoom, QPoint()))
        << zoom;
  }
}

}  // namespace
}  // namespace orv
