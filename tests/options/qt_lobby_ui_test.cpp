// The desktop side of the lobby's questions and messages: the password and message
// dialogs the options screen opens for LobbyModel.
#include "options/qt_lobby_ui.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "support/qt_app_environment.h"
#include "widgets/es_label.h"
#include "widgets/message_form.h"
#include "widgets/password_form.h"

namespace orv {
namespace {

class NoTexts : public Texts {
 public:
  std::string LoadText(int) const override { return {}; }
};

class FixedRandom : public Random {
 public:
  void Reseed() override {}
  int Next(int) override { return 0; }
};

// The desktop dialog hands back what was typed, as UTF-8, with whether it was confirmed.
TEST(QtLobbyUiTest, PasswordQuestionReturnsTheTypedText) {
  NoTexts texts;
  FixedRandom random;
  GameSettings shared;
  QtLobbyUi ui(nullptr, texts, shared, random);
  QTimer::singleShot(0, [] {
    auto* form = qobject_cast<PasswordForm*>(QApplication::activeModalWidget());
    ASSERT_NE(form, nullptr);
    form->MaskEdit->insert(QString::fromUtf8("пароль"));
    QTest::keyClick(form->MaskEdit, Qt::Key_Return);
  });
  const PasswordDialogAnswer answer = ui.ShowPasswordDialog("t", "p", "n", "y");
  EXPECT_TRUE(answer.Confirmed);
  EXPECT_EQ(answer.Typed, "пароль");
}

// A long second line (a file name put aside, a reason from the system) stays readable
// within the message dialog's width.
TEST(QtLobbyUiTest, LongMessageLinesFitTheDialog) {
  struct Case {
    std::string line;
    bool smaller;
  };
  const Case kCases[] = {
      {"short", false},
      {"OV11 Results.rsd.2026-12-16 13-00-00", true},
      {"cannot write OV11 Results.rsd.tmp: " + std::string(200, 'x'), true},
  };
  for (const Case& c : kCases) {
    NoTexts texts;
    FixedRandom random;
    GameSettings shared;
    QtLobbyUi ui(nullptr, texts, shared, random);
    int pixels = 0;
    QString shown;
    int room = 0;
    QTimer::singleShot(0, [&] {
      auto* form = qobject_cast<MessageForm*>(QApplication::activeModalWidget());
      ASSERT_NE(form, nullptr);
      for (int tick = 0; tick < 300; ++tick) form->Timer1Timer();
      pixels = form->MessageLabel2->font().pixelSize();
      shown = form->MessageLabel2->Caption();
      room = form->MessageLabel2->width();
      EXPECT_LE(QFontMetrics(form->MessageLabel2->font()).horizontalAdvance(shown), room) << c.line;
      form->accept();
    });
    ui.ShowMessageDialog("first", c.line);
    EXPECT_EQ(pixels < 27, c.smaller) << c.line;
    EXPECT_FALSE(shown.isEmpty());
  }
}

}  // namespace
}  // namespace orv
