/*
 * Checks MessageForm: that every module text fits its label, how long lines are fitted when the
 * dialog opens, the size of the dialog and where its accepting label sits for one or two lines,
 * and the reveal of text by Timer1. It also checks which keys and clicks close the dialog or mark
 * it refused, and PlaceBeside's choice of where a view goes next to the message. ShownMessage
 * builds and shows a dialog, and Ticks calls the timer slot directly, so the reveal can be stepped
 * without waiting.
 */
#include "widgets/message_form.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "module/resource_module.h"
#include "rules/language_texts.h"
#include "rules/text_ids.h"
#include "support/player_input.h"
#include "support/qt_app_environment.h"
#include "widgets/es_label.h"
#include "widgets/help_hook.h"
#include "widgets/window_look.h"

namespace orv {
namespace {

// At one character per 200 ms tick, forty characters take 40 ticks, which is 8 seconds.
const QString kForty = QString(40, QLatin1Char('x'));

// The dialog is shown on construction so that sizes, visibility and label geometry are those of a
// live window.
struct ShownMessage {
  explicit ShownMessage(const QString& line1, const QString& line2 = QString())
      : form(nullptr, QStringLiteral("title"), QStringLiteral("yes"), line1, line2) {
    form.show();
  }
  void Ticks(int count) {
    // Calls the timer's slot directly; the real timer also keeps running, but nothing here waits
    // long enough for it to fire.
    for (int i = 0; i < count; ++i) form.Timer1Timer();
  }
  MessageForm form;
};

// The lines of the messages about the results file and the saved game fit the dialog at
// its normal size, in both languages.
TEST(MessageFormTest, StoreAndSavedGameMessagesFitTheirLines) {
  ResourceModule module;
  ASSERT_TRUE(module.Load(QStringLiteral(ORVANEL_BIN_DIR "/Orvanel11.rcc")));
  ShownMessage shown(QStringLiteral("line"), QStringLiteral("line"));
  const QFontMetrics metrics(shown.form.MessageLabel->font());
  // Each line must fit the label's width less 8; the test of every text below uses the same
  // margin.
  const int room = shown.form.MessageLabel->width() - 8;
  for (int id = 126; id <= 132; ++id) {
    for (Language language : {Language::Russian, Language::English}) {
      // Texts 126 to 132 are checked in both languages at the label's own font, without any
      // fitting.
      const QString text = QString::fromStdString(LanguageTexts(module, language).Text(id));
      EXPECT_FALSE(text.isEmpty()) << id;
      EXPECT_LE(metrics.horizontalAdvance(text), room) << id << " " << text.toStdString();
    }
  }
}

// Every text of the module in both languages, measured against the message label with
// the fonts this machine has: the one the dialog asks for and a wider family that stands
// in where it is missing. Each is shown whole, on one line or two, within the label.
TEST(MessageFormTest, EveryTextFitsTheMessageLabelWithTheFontsFound) {
  ResourceModule module;
  ASSERT_TRUE(module.Load(QStringLiteral(ORVANEL_BIN_DIR "/Orvanel11.rcc")));
  ShownMessage shown(QStringLiteral("line"), QStringLiteral("line"));
  const QSize label = shown.form.MessageLabel->size();
  QFont wider = shown.form.MessageLabel->font();
  wider.setFamily(QStringLiteral("DejaVu Serif"));
  for (const QFont& font : {shown.form.MessageLabel->font(), wider}) {
    SCOPED_TRACE(QFontInfo(font).family().toStdString());
    for (int id : ResourceModule::UsedTextIds()) {
      for (Language language : {Language::Russian, Language::English}) {
        // shownId is used only to label failures.
        const int shownId = TextIdIn(language, id);
        const QString text = QString::fromStdString(LanguageTexts(module, language).Text(id));
        const FittedLine fitted = FitToLabel(text, font, label);
        const QFontMetrics metrics(fitted.Font);
        const QStringList lines = fitted.Text.split(QLatin1Char('\n'));
        // Joining the lines with blanks must give the original text back, so fitting may only turn
        // one blank into a line break and never drops or changes characters.
        EXPECT_EQ(QStringList(lines).join(QLatin1Char(' ')), text) << shownId;
        // The fitted lines must fit the label's height at the fitted font's line spacing, as well
        // as its width.
        EXPECT_LE(lines.size() * metrics.lineSpacing(), label.height()) << shownId;
        for (const QString& line : lines)
          EXPECT_LE(metrics.horizontalAdvance(line), label.width() - 8)
              << shownId << " " << text.toStdString();
      }
    }
  }
}

// A line that fits keeps the label's font; a long sentence is broken in two at a smaller
// size; a long file name, which has no blank to break at, loses its middle.
TEST(MessageFormTest, LongLinesAreFittedWhenTheDialogOpens) {
  const QString sentence = QStringLiteral(
      "Could not save the results because the disk of this computer is completely full");
  const QString fileName = QStringLiteral("/home/player/") + QString(120, QLatin1Char('n'));
  ShownMessage shown(sentence, fileName);
  const QFont normal = SerifFont(27);
  // The font is already smaller before any tick, so the fitting happens when the dialog opens, not
  // as the text is revealed.
  EXPECT_LT(shown.form.MessageLabel->font().pixelSize(), normal.pixelSize());
  // The file name has 13 + 120 = 133 characters, so 134 ticks reveal even the longer line
  // completely.
  shown.Ticks(fileName.size() + 1);
  EXPECT_EQ(shown.form.MessageLabel->Caption().count(QLatin1Char('\n')), 1);
  EXPECT_TRUE(shown.form.MessageLabel2->Caption().contains(QChar(0x2026)));
  ShownMessage plain(QStringLiteral("hello"));
  EXPECT_EQ(plain.form.MessageLabel->font().pixelSize(), normal.pixelSize());
}

TEST(MessageFormTest, OneLineFormIsShortWithTheAcceptingLabelUnderItsLine) {
  ShownMessage one(QStringLiteral("hello"));
  // The two-line dialog is 45 taller (180 against 135), and its accepting label is 45 lower (102
  // against 57).
  EXPECT_EQ(one.form.size(), InsideOf(400, 135));
  EXPECT_EQ(one.form.YesLabel->y(), 57);
  ShownMessage two(QStringLiteral("hello"), QStringLiteral("world"));
  EXPECT_EQ(two.form.size(), InsideOf(400, 180));
  EXPECT_EQ(two.form.YesLabel->y(), 102);
}

TEST(MessageFormTest, RevealsFiveCharactersASecond) {
  ShownMessage shown(kForty);
  EXPECT_EQ(shown.form.Timer1->interval(), 200);
  EXPECT_TRUE(shown.form.Timer1->isActive());
  // After 39 ticks, 39 of the 40 characters show.
  shown.Ticks(39);  // 7.8 seconds
  EXPECT_EQ(shown.form.MessageLabel->Caption().size(), 39);
  shown.Ticks(1);  // 8 seconds
  EXPECT_EQ(shown.form.MessageLabel->Caption(), kForty);
  // The timer stops on the tick after the text is complete, not on the tick that completes it.
  shown.Ticks(1);
  EXPECT_FALSE(shown.form.Timer1->isActive());
}

TEST(MessageFormTest, TwoLinesRevealUntilTheLongerIsComplete) {
  ShownMessage shown(QStringLiteral("ab"), QStringLiteral("abcdef"));
  // Both lines advance on every tick; "ab" stops at two characters while the second line reaches
  // "abcd" after four ticks.
  shown.Ticks(4);
  EXPECT_EQ(shown.form.MessageLabel->Caption(), QStringLiteral("ab"));
  EXPECT_EQ(shown.form.MessageLabel2->Caption(), QStringLiteral("abcd"));
  shown.Ticks(2);
  EXPECT_EQ(shown.form.MessageLabel2->Caption(), QStringLiteral("abcdef"));
  // After six ticks the longer line is complete but the timer still runs; it stops only on the
  // seventh tick.
  EXPECT_TRUE(shown.form.Timer1->isActive());
  shown.Ticks(1);
  EXPECT_FALSE(shown.form.Timer1->isActive());
}

TEST(MessageFormTest, KeysCloseOrOpenHelp) {
  struct Case {
    Qt::Key key;
    bool closes;
    const char* helpTopic;
  };
  const Case kCases[] = {
      {Qt::Key_Return, true, ""}, {Qt::Key_Enter, true, ""},       {Qt::Key_Escape, true, ""},
      {Qt::Key_Space, true, ""},  {Qt::Key_F1, false, "Messages"}, {Qt::Key_A, false, ""},
  };
  for (const Case& c : kCases) {
    QString opened;
    // The hook records the help topic that was asked for; it is reset after the loop because the
    // lambda captures a local variable of the last iteration.
    SetHelpOpener([&opened](const QString&, const QString& topic) { opened = topic; });
    ShownMessage shown(kForty);
    test::ActivateAsPlayer(&shown.form);
    test::PressKey(c.key);
    EXPECT_EQ(shown.form.isVisible(), !c.closes) << c.key;
    EXPECT_EQ(opened, QLatin1String(c.helpTopic)) << c.key;
    // Even Escape does not count as refusing.
    EXPECT_FALSE(shown.form.Refused());
    if (c.closes) {
      EXPECT_FALSE(shown.form.Timer1->isActive());
    }
  }
  SetHelpOpener(nullptr);
}

// The view beside a review goes to its right while the screen holds both with the
// dialog's frame, and over it on a narrower screen, so it never runs off the screen.
TEST(MessageFormTest, AViewBesideGoesRightOrOverTheMessageOnANarrowScreen) {
  // The message is 392 by 300 and the view 742 by 490. With freeWidth at least 392 + 742 +
  // kFrameWidth, the view sits at x 392, and the dialog is 1134 wide and 490 high, the taller of
  // the two. One pixel less puts the view at 0,0 and shrinks the dialog to 742 wide.
  const QSize message(392, 300), view(742, 490);
  const struct {
    int freeWidth;
    QPoint at;
    QSize dialog;
  } kCases[] = {
      {1920, {392, 0}, {1134, 490}},
      {392 + 742 + kFrameWidth, {392, 0}, {1134, 490}},
      {392 + 742 + kFrameWidth - 1, {0, 0}, {742, 490}},
      {800, {0, 0}, {742, 490}},
  };
  for (const auto& c : kCases) {
    const BesidePlace place = PlaceBeside(message, view, c.freeWidth);
    EXPECT_EQ(place.At, c.at) << c.freeWidth;
    EXPECT_EQ(place.Dialog, c.dialog) << c.freeWidth;
  }
  // When the view goes over the message, the dialog takes the view's width, 742, and the taller of
  // the two heights, 600.
  EXPECT_EQ(PlaceBeside(QSize(400, 600), view, 800).Dialog, QSize(742, 600));
}

TEST(MessageFormTest, ClicksOnTheLabels) {
  struct Case {
    const char* label;
    bool closes;
    bool refused;
  };
  const Case kCases[] = {
      {"YesLabel", true, false},
      {"MessageLabel", true, false},
      {"MessageLabel2", false, false},
      {"NoLabel", true, true},
  };
  for (const Case& c : kCases) {
    ShownMessage shown(QStringLiteral("line one"), QStringLiteral("line two"));
    // Showing the refusing label also sets the accepting label to the given width of 175.
    shown.form.ShowNoLabel(QStringLiteral("no"), 175);
    EXPECT_EQ(shown.form.YesLabel->width(), 175);
    auto* label = shown.form.findChild<EsLabel*>(QLatin1String(c.label));
    ASSERT_NE(label, nullptr) << c.label;
    // Clicking the second message line leaves the dialog open, while clicking the first one
    // accepts, like YesLabel.
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(shown.form.isVisible(), !c.closes) << c.label;
    EXPECT_EQ(shown.form.Refused(), c.refused) << c.label;
  }
}

TEST(MessageFormTest, TheRefusingLabelStaysHiddenInAPlainMessage) {
  ShownMessage shown(QStringLiteral("line"));
  EXPECT_FALSE(shown.form.NoLabel->isVisible());
  EXPECT_TRUE(shown.form.YesLabel->isVisible());
}

}  // namespace
}  // namespace orv
