#include "table/play_form.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "analysis/solver.h"
#include "harness/manual_clock.h"
#include "harness/scripted_table_ui.h"
#include "match/deal_file.h"
#include "match/result_texts.h"
#include "module/resource_module.h"
#include "rules/trick.h"
#include "support/player_input.h"
#include "support/qt_app_environment.h"
#include "support/table_fixture.h"
#include "table/card_dialog.h"
#include "table/card_image.h"
#include "table/hint_panel.h"
#include "table/hint_runner.h"
#include "table/status_bar.h"
#include "widgets/es_label.h"
#include "widgets/file_choice.h"
#include "widgets/help_hook.h"
#include "widgets/message_form.h"

namespace orv {
namespace {

class PlayFormTest : public test::TableFixture {
 protected:
  // With `resume`, the table continues the game the last table saved; with
  // `moduleTexts`, the table speaks the module's Russian instead of "T<id>".
  void Open(unsigned long long seed, bool resume = false, const Texts* moduleTexts = nullptr,
            Language language = Language::Russian) {
    MatchSetup setup = Setup(0.11f);
    if (resume && form) setup.SavedRecord = form->Table().Outcome().SavedRecord;
    if (moduleTexts) setup.Texts = LanguageTexts(*moduleTexts, language);
    OpenTable(seed, setup);
  }

  // Plays on (the human's first playable card each time) until he is to play with
  // `cards` cards.
  void UntilHumanTurnWith(int cards) {
    for (int step = 0; step < 10000; ++step) {
      if (Table().State().InputLocked == 0) {
        if (Table().State().CardsLeft <= cards) return;
        QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
      } else {
        clock->FireNext();
      }
    }
    FAIL() << "the human's turn with " << cards << " cards never came";
  }
  // Plays on until the human is to play with `cards` cards or fewer in a trick the others
  // have begun, and leaves the match there with Esc: the table keeps its record.
  void LeaveInATrickWith(int cards) {
    for (int step = 0; step < 10000; ++step) {
      if (Table().State().InputLocked != 0) {
        clock->FireNext();
        continue;
      }
      if (Table().State().CardsLeft <= cards && TrickPosition(Table().State()) > 1) break;
      QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
    }
    ASSERT_GT(TrickPosition(Table().State()), 1);
    test::ActivateAsPlayer(form.get());
    test::PressKey(Qt::Key_Escape);
    ASSERT_TRUE(Table().Outcome().SavedRecord);
  }
  QString Panel3() { return QString::fromStdString(Table().Screen().StatusPanels[3]); }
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
    QTest::mouseClick(form->HandCard(slot), Qt::LeftButton);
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
        EXPECT_TRUE(form->HandCard(slot)->IsSeeThrough());
        QTest::mouseClick(form->HandCard(slot), Qt::LeftButton);
        EXPECT_EQ(Table().Screen().TrickArea[kHumanSeat], kNoCard);
        EXPECT_EQ(Table().State().InputLocked, 0);
        break;
      }
      if (sawMark) break;
      QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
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
  QTest::mouseClick(form->HandCard(1), Qt::LeftButton);
  for (int slot = 2; slot <= 8 && !Table().State().InputLocked; ++slot)
    QTest::mouseClick(form->HandCard(slot), Qt::LeftButton);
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
  form->NameLabel(1)->SetCaption(wide);
  form->Status()->SetPanelText(1, QStringLiteral("T32 ") + wide + wide);
  const struct {
    QString shown;
    QFont font;
    int room;
  } kPlaces[] = {
      {form->NameLabel(1)->ShownCaption(), form->NameLabel(1)->font(), form->NameLabel(1)->width()},
      {form->Status()->ShownPanelText(1), form->Status()->font(), TableScreen::kPanelWidths[1]}};
  for (const auto& place : kPlaces) {
    EXPECT_TRUE(place.shown.endsWith(QChar(0x2026))) << place.shown.toStdString();
    EXPECT_LE(QFontMetrics(place.font).horizontalAdvance(place.shown), place.room);
  }
  form->NameLabel(2)->SetCaption(QStringLiteral("Two"));
  EXPECT_EQ(form->NameLabel(2)->ShownCaption(), QStringLiteral("Two")) << "a short name as it is";
}

TEST_F(PlayFormTest, EscWhileTheHumanIsToPlaySavesAndCloses) {
  Open(6);
  UntilHumanTurn();
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_Escape);
  EXPECT_TRUE(Table().Closed());
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(Table().Outcome().SavedRecord);
}

struct ShownCards {
  explicit ShownCards(bool viewOnly) {
    CardDialogRequest request;
    request.ViewOnly = viewOnly;
    request.SeeThrough[1] = request.SeeThrough[2] = !viewOnly;
    form = std::make_unique<CardDialog>(nullptr, request, [](Card) { return QPixmap(); });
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

// Choosing by keys, given to the focus widget: the arrows skip the trumps, a digit takes
// a card by its place, Enter gives it (a trump is refused as a click is).
TEST(CardDialogTest, ArrowsAndDigitsChooseAndEnterOrSpaceGives) {
  CardDialogRequest request;
  request.ViewOnly = false;
  request.SeeThrough[1] = request.SeeThrough[2] = true;
  request.Note = "why";
  for (int slot = 1; slot <= 8; ++slot) request.Cards[slot] = Card(slot);
  QPixmap card(71, 96);
  card.fill(Qt::white);
  CardDialog form(nullptr, request, [&card](Card) { return card; });
  form.show();
  test::ActivateAsPlayer(&form);
  EXPECT_TRUE(form.NoteLabel->isVisible());
  EXPECT_EQ(form.NoteLabel->Caption(), QStringLiteral("why"));
  test::PressKey(Qt::Key_Right);
  EXPECT_EQ(form.SelectedSlot(), 3);
  EXPECT_TRUE(form.Images[3]->Frame().isValid());
  test::PressKey(Qt::Key_Left);
  EXPECT_EQ(form.SelectedSlot(), 8);
  test::PressKey(Qt::Key_2);
  test::PressKey(Qt::Key_Return);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.ChosenSlot(), 2);
  test::PressKey(Qt::Key_5);
  test::PressKey(Qt::Key_Space);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.ChosenSlot(), 5);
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

namespace orv {
namespace {

// The hint: H at the human's turn shows "thinking", then the hint's text, and frames the
// card it names; the human's card ends it.
TEST_F(PlayFormTest, HShowsAHintThatFramesOneCardAndPlayingEndsIt) {
  Open(7);
  form->SetHintBudget(HintBudget{std::chrono::milliseconds(0), 4, 4});
  UntilHumanTurnWith(4);
  EXPECT_EQ(form->Status()->Note(), QStringLiteral("T140"));
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_H);
  for (int wait = 0; wait < 6000 && form->Status()->Note() != QStringLiteral("T223"); ++wait)
    QTest::qWait(20);
  ASSERT_EQ(form->Status()->Note(), QStringLiteral("T223"));
  int framed = 0, framedSlot = 0;
  for (int slot = 1; slot <= 8; ++slot) {
    if (!form->HandCard(slot)->Frame().isValid()) continue;
    ++framed;
    framedSlot = slot;
  }
  ASSERT_EQ(framed, 1);
  EXPECT_FALSE(Table().Screen().Images[framedSlot].Marked);
  QTest::mouseClick(form->HandCard(framedSlot), Qt::LeftButton);
  EXPECT_EQ(form->Status()->Note(), QString());
  for (int slot = 1; slot <= 8; ++slot) EXPECT_FALSE(form->HandCard(slot)->Frame().isValid());
}

// S before any hint asks for one and lists every card the human may play with its
// average, the hinted one marked; any key closes the list without playing, H again while
// the hint is shown opens it, and Esc closes it without leaving the table.
TEST_F(PlayFormTest, SListsEveryPlayableCardWithItsAverageAndAnyKeyClosesIt) {
  Open(7);
  form->SetHintBudget(HintBudget{std::chrono::milliseconds(0), 4, 4});
  UntilHumanTurnWith(5);
  test::ActivateAsPlayer(form.get());
  HintPanel* const panel = form->HintCards();
  test::PressKey(Qt::Key_S);
  for (int wait = 0; wait < 6000 && !panel->isVisible(); ++wait) QTest::qWait(20);
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(form->Status()->Note(), QStringLiteral("T223"));
  std::vector<Card> playable;
  for (int slot = 1; slot <= Table().State().CardsLeft; ++slot)
    if (!Table().Screen().Images[slot].Marked)
      playable.push_back(Table().Screen().Images[slot].Picture);
  ASSERT_EQ(panel->Cards().size(), playable.size());
  int hinted = 0;
  for (const HintPanelCard& card : panel->Cards()) {
    EXPECT_NE(std::find(playable.begin(), playable.end(), card.Shown), playable.end());
    EXPECT_GE(card.Points, 0.0);
    EXPECT_LE(card.Points, 120.0);
    if (!card.Hinted) continue;
    ++hinted;
    EXPECT_EQ(card.Shown, Table().Screen().Images[form->SelectedSlot()].Picture);
  }
  EXPECT_EQ(hinted, 1);
  const std::size_t plays = Table().Log().Plays.size();
  test::PressKey(Qt::Key_Return);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(Table().Log().Plays.size(), plays) << "the key only closed the list";
  test::PressKey(Qt::Key_H);
  EXPECT_TRUE(panel->isVisible());
  test::PressKey(Qt::Key_Escape);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(Table().Closed());
  EXPECT_FALSE(Table().Outcome().SavedRecord);
}

// A match left with Esc while others had played to the trick, continued: H gives a hint
// from what the human knows at the resume.
TEST_F(PlayFormTest, AContinuedDealGivesHints) {
  Open(7);
  ASSERT_NO_FATAL_FAILURE(LeaveInATrickWith(6));

  Open(8, /*resume=*/true);
  form->SetHintBudget(HintBudget{std::chrono::milliseconds(0), 4, 4});
  UntilHumanTurn();
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_H);
  for (int wait = 0; wait < 6000 && form->Status()->Note() == QStringLiteral("T141"); ++wait)
    QTest::qWait(20);
  EXPECT_EQ(form->Status()->Note(), QStringLiteral("T223"));
}

// A match left with Esc in the middle of a trick, continued and the deal played out: its
// review starts at that trick, with the best play of the open position there for the whole
// deal (the points taken before included), in either language. The deal cannot be played
// again nor saved on its own: the review offers no such keys, and F3, F4 and F5 do nothing.
TEST_F(PlayFormTest, AContinuedDealIsReviewedFromWhereItWasContinued) {
  ResourceModule module;
  ASSERT_TRUE(module.Load(QStringLiteral(ORVANEL_BIN_DIR "/Orvanel11.rcc")));
  for (Language language : {Language::Russian, Language::English}) {
    SCOPED_TRACE(int(language));
    Open(7);
    ASSERT_NO_FATAL_FAILURE(LeaveInATrickWith(5));
    const int trick = kHandSize - Table().State().CardsLeft + 1;

    Open(8, /*resume=*/true, &module, language);
    ASSERT_FALSE(Table().Log().FromStart);
    const SolverPosition there = PositionAfter(Table().Log(), 0);
    Solver solver;
    const int best = solver.SolveBest(there);
    const int bestForHuman = IsTeam13(there.leader) ? kDeckPoints - best : best;
    bool askedForAFile = false;
    SetFileChooser([&](FileChoice, const QString&) {
      askedForAFile = true;
      return QString();
    });
    QString caption;
    bool shown = false, done = false, replayed = false;
    int taken = -1;
    QList<Qt::Key> keys{Qt::Key_T, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_Escape};
    std::function<void()> player = [&] {
      if (done) return;
      QTimer::singleShot(20, player);
      if (auto* replay = qobject_cast<PlayForm*>(QApplication::activeModalWidget());
          replay && replay != form.get()) {
        replayed = true;
        replay->reject();
        return;
      }
      auto* const review = qobject_cast<MessageForm*>(QApplication::activeModalWidget());
      if (!review || keys.empty()) return;
      test::ActivateAsPlayer(review);
      if (test::KeyReceiver()->window() != review) return;
      if (caption.isEmpty()) {
        // The message wraps its lines to its width.
        caption = review->DetailLabel->Caption().replace(QLatin1Char('\n'), QLatin1Char(' '));
      }
      test::PressKey(keys.takeFirst());
    };
    modal.OnDealResult = [&](const DealResultMessage& message) {
      if (shown) return;
      shown = true;
      EXPECT_TRUE(message.Review);
      taken = Table().State().DealPoints24;
      QTimer::singleShot(0, player);
      EXPECT_FALSE(form->ShowReview(nullptr));
      done = true;
    };
    PlayUntil(shown);
    SetFileChooser(nullptr);
    QTest::qWait(50);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(askedForAFile);
    EXPECT_FALSE(replayed);
    const LanguageTexts words(module, language);
    const auto said = [&](int id, std::initializer_list<std::string> args) {
      return caption.contains(QString::fromStdString(FillText(words.Text(id), args)));
    };
    EXPECT_TRUE(caption.startsWith(
        QString::fromStdString(FillText(words.Text(kTextReviewContinuedBest),
                                        {std::to_string(trick), std::to_string(bestForHuman)}))))
        << caption.toStdString();
    EXPECT_TRUE(said(kTextReviewTaken, {std::to_string(taken)}));
    EXPECT_TRUE(caption.endsWith(QString::fromStdString(words.Text(kTextReviewDealKey))));
    EXPECT_FALSE(said(kTextReviewKeys, {}));
    EXPECT_FALSE(said(kTextReviewBest, {std::to_string(bestForHuman)}));
  }
}

// The close box with a hint shown: the table says how to leave it, in words that are not
// hidden behind the hint.
TEST_F(PlayFormTest, TheCloseBoxNoticeShowsWithAHint) {
  ResourceModule module;
  ASSERT_TRUE(module.Load(QStringLiteral(ORVANEL_BIN_DIR "/Orvanel11.rcc")));
  Open(7, false, &module);
  form->SetHintBudget(HintBudget{std::chrono::milliseconds(0), 4, 4});
  UntilHumanTurnWith(4);
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_H);
  const QString thinking = module.Text(kTextHintThinking);
  for (int wait = 0; wait < 6000 && form->Status()->Note() == thinking; ++wait) QTest::qWait(20);
  ASSERT_TRUE(form->Status()->Note().startsWith(QStringLiteral("Подсказка")));
  EXPECT_FALSE(form->close()) << "the close box does not end a match";
  const QString leave = module.Text(kTextLeaveWithEsc);
  EXPECT_EQ(form->Status()->PanelText(3), leave);
  EXPECT_EQ(form->Status()->ShownPanelText(3), leave);
}

// H, then Enter: the hinted card is the selection, and Enter plays it.
TEST_F(PlayFormTest, EnterAfterAHintPlaysTheHintedCard) {
  Open(7);
  form->SetHintBudget(HintBudget{std::chrono::milliseconds(0), 4, 4});
  UntilHumanTurnWith(4);
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_H);
  for (int wait = 0; wait < 6000 && form->Status()->Note() != QStringLiteral("T223"); ++wait)
    QTest::qWait(20);
  ASSERT_EQ(form->Status()->Note(), QStringLiteral("T223"));
  ASSERT_NE(form->SelectedSlot(), 0);
  const Card hinted = Table().Screen().Images[form->SelectedSlot()].Picture;
  const std::size_t before = Table().Log().Plays.size();
  test::PressKey(Qt::Key_Return);
  ASSERT_GT(Table().Log().Plays.size(), before);
  EXPECT_EQ(Table().Log().Plays[before].PlayedBy, kHumanSeat);
  EXPECT_EQ(Table().Log().Plays[before].Played, hinted);
}

// H pressed while the turn is still on its way to the human (the seats after him playing,
// the trick being cleared) is not lost: the hint comes once the turn is his.
TEST_F(PlayFormTest, AHintAskedAsTheTurnComesToTheHumanIsAnsweredWhenItArrives) {
  enum class Moment { AfterHisCard, TrickBeingCleared };
  for (Moment moment : {Moment::AfterHisCard, Moment::TrickBeingCleared}) {
    Open(7);
    form->SetHintBudget(HintBudget{std::chrono::milliseconds(0), 4, 4});
    UntilHumanTurnWith(6);
    QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
    if (moment == Moment::TrickBeingCleared) {
      const auto full = [this] {
        const auto& area = Table().Screen().TrickArea;
        return area[1] && area[2] && area[3] && area[4];
      };
      for (int step = 0; step < 1000 && !full(); ++step) clock->FireNext();
      ASSERT_TRUE(full()) << "the trick on the table, about to be cleared";
    }
    ASSERT_NE(Table().State().InputLocked, 0);
    test::ActivateAsPlayer(form.get());
    test::PressKey(Qt::Key_H);
    UntilHumanTurn();
    for (int wait = 0; wait < 6000 && form->Status()->Note() != QStringLiteral("T223"); ++wait)
      QTest::qWait(20);
    EXPECT_EQ(form->Status()->Note(), QStringLiteral("T223")) << int(moment);
    EXPECT_NE(form->SelectedSlot(), 0) << int(moment);
  }
}

TEST_F(PlayFormTest, AHintStillBeingComputedIsDroppedWhenTheHumanPlays) {
  Open(9);
  UntilHumanTurn();
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_H);
  EXPECT_EQ(form->Status()->Note(), QStringLiteral("T141"));
  QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
  EXPECT_FALSE(form->Hints().Running());
  QTest::qWait(50);
  for (int s = 1; s <= 8; ++s) EXPECT_FALSE(form->HandCard(s)->Frame().isValid());
}

// The review after a deal: F2 on the deal's result opens a message with the review's
// lines over it.
TEST_F(PlayFormTest, F2OnADealsResultOpensItsReview) {
  Open(5);
  // While the first deal's result is up, the real message with F2 given to the focus
  // widget, as the table's window shows it.
  QStringList reviewLines;
  std::function<void()> closeReview;
  bool shown = false;
  modal.OnDealResult = [&](const DealResultMessage& message) {
    if (shown) return;
    shown = true;
    EXPECT_TRUE(message.Review);
    MessageDetails details;
    details.Lines << QStringLiteral("result");
    details.Key = Qt::Key_F2;
    details.Action = [&] {
      // The review is worked out off the GUI thread, which goes on taking timers: the
      // review's message is the one that opens over the result.
      QWidget* const result = QApplication::activeModalWidget();
      closeReview = [&, result] {
        auto* review = qobject_cast<MessageForm*>(QApplication::activeModalWidget());
        if (!review || review == result) {
          QTimer::singleShot(10, closeReview);
          return;
        }
        reviewLines = review->DetailLabel->Caption().split(QLatin1Char('\n'));
        review->accept();
      };
      QTimer::singleShot(0, closeReview);
      form->ShowReview(result);
    };
    QTimer::singleShot(0, [] {
      auto* result = qobject_cast<MessageForm*>(QApplication::activeModalWidget());
      ASSERT_NE(result, nullptr);
      test::ActivateAsPlayer(result);
      test::PressKey(Qt::Key_F2);
      result->accept();
    });
    ShowMessageDialog(form.get(), {texts, Language::Russian}, *random, QStringLiteral("T77"),
                      details);
  };
  PlayUntil(shown);
  ASSERT_TRUE(shown);
  // The best from the start, what was taken, the first costly card (or unlucky) or none,
  // the first mistake on what he could know or none, T for the whole deal beside, and the
  // keys that play the deal again and save it.
  ASSERT_EQ(reviewLines.size(), 6);
  EXPECT_EQ(reviewLines[0], QStringLiteral("T145"));
  EXPECT_EQ(reviewLines[1], QStringLiteral("T146"));
  EXPECT_TRUE(reviewLines[2] == QStringLiteral("T147") ||
              reviewLines[2] == QStringLiteral("T148") || reviewLines[2] == QStringLiteral("T229"));
  EXPECT_TRUE(reviewLines[3] == QStringLiteral("T227") || reviewLines[3] == QStringLiteral("T228"));
  EXPECT_EQ(reviewLines[4], QStringLiteral("T185"));
  EXPECT_EQ(reviewLines[5], QStringLiteral("T187"));
}

// In the review, F4 saves the deal to the file named in the file dialog and F3 plays it
// again at a table of its own (the same hands as dealt and first leader); leaving that
// table with Esc closes the review and the deal's result goes on to the next deal, the
// match kept as it was.
TEST_F(PlayFormTest, TheReviewsKeysSaveTheDealAndPlayItAgain) {
  Open(5);
  const QString path = QString::fromStdString(::testing::TempDir()) + QStringLiteral("/review.ovd");
  QFile::remove(path);
  SetFileChooser([&](FileChoice choice, const QString& suggested) {
    EXPECT_EQ(choice, FileChoice::Save);
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("-1.ovd"))) << suggested.toStdString();
    return path;
  });
  DealLog first;
  bool shown = false, playedAgain = false, sawReplay = false, done = false;
  QStringList keys{QStringLiteral("F4"), QStringLiteral("F3")};
  // Answers each window that comes up as a player would, until the review has closed.
  std::function<void()> player = [&] {
    // The next look is due first: a key may open a window that waits for it.
    if (playedAgain || done) return;
    QTimer::singleShot(20, player);
    QWidget* const modal = QApplication::activeModalWidget();
    auto* const message = qobject_cast<MessageForm*>(modal);
    auto* const replay = qobject_cast<PlayForm*>(modal);
    auto* const cards = qobject_cast<CardDialog*>(modal);
    const bool review = message && message->DetailLabel &&
                        message->DetailLabel->Caption().contains(QStringLiteral("T187"));
    if (review && !keys.empty()) {
      test::ActivateAsPlayer(message);
      // The key goes where the player's would: into the review once it holds the focus.
      if (test::KeyReceiver()->window() != message) return;
      test::PressKey(keys.takeFirst() == QStringLiteral("F4") ? Qt::Key_F4 : Qt::Key_F3);
    } else if (message && !review) {
      message->accept();  // "saved", or an exchange at the replay's table
    } else if (cards) {
      test::ActivateAsPlayer(cards);
      test::PressKey(Qt::Key_8);
      test::PressKey(Qt::Key_Return);
    } else if (replay && replay != form.get() && replay->Table().TurnSeat() != 0 && !sawReplay) {
      sawReplay = true;
      EXPECT_EQ(replay->Table().Log().FirstLeader, first.FirstLeader);
      EXPECT_EQ(DealtHands(replay->Table().Log()), DealtHands(first));
      EXPECT_NE(replay->windowTitle().indexOf(QStringLiteral("T188")), -1);
      test::ActivateAsPlayer(replay);
      test::PressKey(Qt::Key_Escape);
    }
  };
  modal.OnDealResult = [&](const DealResultMessage&) {
    if (shown) return;
    shown = true;
    first = Table().Log();
    QTimer::singleShot(0, player);
    playedAgain = form->ShowReview(nullptr);
  };
  PlayUntil(shown);
  SetFileChooser(nullptr);
  done = true;
  QTest::qWait(50);  // the last look finds the review gone, and looks no more
  ASSERT_TRUE(shown);
  EXPECT_TRUE(playedAgain);
  EXPECT_TRUE(sawReplay);
  EXPECT_FALSE(Table().Outcome().SavedRecord.has_value());
  // The saved file holds the deal as it was played the first time.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  std::vector<DealFileEntry> deals;
  DealFileError error;
  ASSERT_TRUE(ReadDealFile(text.toStdString(), deals, error)) << DealFileErrorText(error);
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_EQ(deals[0].Log.StartHands, first.StartHands);
  EXPECT_EQ(deals[0].Log.Plays.size(), 32u);
  EXPECT_EQ(deals[0].Names[4], "Human");
  EXPECT_TRUE(deals[0].BestPlay24.has_value());
}

// F5 in the review of a later deal saves every deal of the match played so far: the deals
// as played, each with its best play from the first lead, the file written as the deal
// file's writer writes those deals.
TEST_F(PlayFormTest, F5InTheReviewSavesTheWholeMatchWithEachDealsBestPlay) {
  Open(6);
  const QString path = QString::fromStdString(::testing::TempDir()) + QStringLiteral("/match.ovd");
  QFile::remove(path);
  SetFileChooser([&](FileChoice, const QString& suggested) {
    EXPECT_TRUE(suggested.endsWith(QStringLiteral("-match.ovd"))) << suggested.toStdString();
    return path;
  });
  constexpr int kDeals = 3;
  int results = 0;
  bool saved = false, saving = false, done = false;
  std::function<void()> player = [&] {
    if (done) return;
    QTimer::singleShot(20, player);
    auto* const message = qobject_cast<MessageForm*>(QApplication::activeModalWidget());
    if (!message) return;
    const bool review =
        message->DetailLabel && message->DetailLabel->Caption().contains(QStringLiteral("T187"));
    // While the match is being saved the player's keys wait (as the table takes none).
    if (review && saving) return;
    test::ActivateAsPlayer(message);
    if (test::KeyReceiver()->window() != message) return;
    // F5 in the review; "saved" taken; the review closed with Esc.
    if (review && !saved) {
      saving = saved = true;
      test::PressKey(Qt::Key_F5);
      saving = false;
    } else {
      test::PressKey(Qt::Key_Escape);
    }
  };
  modal.OnDealResult = [&](const DealResultMessage&) {
    if (++results != kDeals) return;
    QTimer::singleShot(0, player);
    form->ShowReview(nullptr);
    done = true;
  };
  for (int step = 0; step < 300000 && results < kDeals; ++step) {
    if (Table().State().InputLocked == 0) {
      QTest::mouseClick(form->HandCard(FirstPlayable()), Qt::LeftButton);
    } else {
      clock->FireNext();
    }
  }
  SetFileChooser(nullptr);
  QTest::qWait(50);
  ASSERT_EQ(results, kDeals);
  ASSERT_TRUE(saved);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string text = file.readAll().toStdString();
  std::vector<DealFileEntry> deals;
  DealFileError error;
  ASSERT_TRUE(ReadDealFile(text, deals, error)) << DealFileErrorText(error);
  const std::vector<DealLog>& played = Table().PlayedDeals();
  ASSERT_EQ(deals.size(), played.size());
  ASSERT_EQ(deals.size(), std::size_t(kDeals));
  Solver solver;
  for (std::size_t i = 0; i < deals.size(); ++i) {
    EXPECT_EQ(deals[i].Number, int(i) + 1);
    EXPECT_EQ(deals[i].Log.StartHands, played[i].StartHands);
    EXPECT_EQ(deals[i].Log.Plays.size(), 32u);
    const SolverPosition start = PositionAfter(played[i], 0);
    solver.Clear();
    const int best = solver.SolveBest(start);
    ASSERT_TRUE(deals[i].BestPlay24.has_value());
    EXPECT_EQ(*deals[i].BestPlay24, IsTeam13(start.leader) ? kDeckPoints - best : best) << i;
  }
  EXPECT_EQ(WriteDealFile(deals), text);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// The keys of the table go to the focus widget, as a player's do.
TEST_F(PlayFormTest, KeysSelectAndPlayTheHumansCardAndNeverABlockedOne) {
  bool sawBlocked = false;
  for (unsigned long long seed = 1; seed <= 30 && !sawBlocked; ++seed) {
    Open(seed);
    UntilHumanTurn();
    test::ActivateAsPlayer(form.get());
    int marked = 0;
    for (int slot = 1; slot <= Table().State().CardsLeft; ++slot)
      if (Table().Screen().Images[slot].Marked) marked = slot;
    if (marked == 0) continue;
    sawBlocked = true;
    // A blocked card by its place: selected, its reason told, and Enter plays nothing.
    test::PressKey(Qt::Key(Qt::Key_0 + marked));
    EXPECT_EQ(form->SelectedSlot(), marked);
    EXPECT_EQ(Table().Screen().Notice, Table().BlockReason(marked));
    EXPECT_FALSE(Table().BlockReason(marked).empty());
    EXPECT_EQ(form->HandCard(marked)->toolTip(),
              QString::fromStdString(Table().BlockReason(marked)));
    EXPECT_TRUE(form->HandCard(marked)->accessibleDescription().endsWith(QStringLiteral("T164")));
    test::PressKey(Qt::Key_Return);
    EXPECT_EQ(Table().Screen().TrickArea[kHumanSeat], kNoCard);
    // Right goes to a playable card, lifted and framed; Enter plays it.
    test::PressKey(Qt::Key_Right);
    const int slot = form->SelectedSlot();
    ASSERT_NE(slot, 0);
    EXPECT_FALSE(Table().Screen().Images[slot].Marked);
    EXPECT_EQ(form->HandCard(slot)->y(), TableScreen::kHandTop - 10);
    EXPECT_TRUE(form->HandCard(slot)->Frame().isValid());
    EXPECT_TRUE(form->HandCard(slot)->accessibleDescription().endsWith(QStringLiteral("T163")));
    const Card card = Table().State().Hands[kHumanSeat][slot];
    test::PressKey(Qt::Key_Return);
    EXPECT_EQ(Table().Screen().TrickArea[kHumanSeat], card);
    EXPECT_EQ(form->SelectedSlot(), 0);
  }
  EXPECT_TRUE(sawBlocked);
}

TEST_F(PlayFormTest, LAndAClickOnTheTrickAreaShowAndCloseTheLastTrick) {
  Open(3);
  test::ActivateAsPlayer(form.get());
  test::PressKey(Qt::Key_L);  // before the first trick: only the notice
  EXPECT_FALSE(Table().Screen().LastTrickShown);
  EXPECT_EQ(form->Status()->Note(), QStringLiteral("T155"));
  UntilHumanTurnWith(7);
  const auto last = Table().Screen().LastTrick;
  ASSERT_NE(last.Taker, 0);
  test::PressKey(Qt::Key_L);
  EXPECT_TRUE(Table().Screen().LastTrickShown);
  for (int seat = 1; seat <= 4; ++seat)
    EXPECT_EQ(form->TrickCard(seat)->IsEmpty(), last.Cards[seat] == kNoCard);
  EXPECT_EQ(form->Status()->Note(), QStringLiteral("T156"));
  // A click on the trick area closes it.
  QTest::mouseClick(form->Control<QFrame>("Bevel3"), Qt::LeftButton);
  EXPECT_FALSE(Table().Screen().LastTrickShown);
}

}  // namespace
}  // namespace orv
