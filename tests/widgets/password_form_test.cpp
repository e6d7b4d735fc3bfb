/*
 * Checks PasswordForm: its size, captions, entry box geometry and initial focus; that typed input
 * is shown as stars and cut at eleven characters; and which keys, label clicks and a window close
 * shut the form, and whether each counts as a confirmation. The helper passes the title, prompt,
 * refusing and accepting captions in that order, then shows and activates the form so that focus
 * can be checked.
 */
#include "widgets/password_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "support/player_input.h"
#include "support/qt_app_environment.h"
#include "widgets/es_label.h"
#include "widgets/help_hook.h"
#include "widgets/message_form.h"
#include "widgets/window_look.h"

namespace orv {
namespace {

struct ShownPasswordForm {
  ShownPasswordForm()
      : form(nullptr, QStringLiteral("title"), QStringLiteral("prompt"), QStringLiteral("no"),
             QStringLiteral("yes")) {
    form.show();
    // The form is activated as well as shown, so that its focus widget is the entry box.
    form.activateWindow();
  }
  PasswordForm form;
};

TEST(PasswordFormTest, HasItsSizeCaptionsAndFocusInTheEntryBox) {
  ShownPasswordForm shown;
  EXPECT_EQ(shown.form.size(), InsideOf(350, 190));
  EXPECT_EQ(shown.form.windowTitle(), QStringLiteral("title"));
  EXPECT_EQ(shown.form.WhatLabel->Caption(), QStringLiteral("prompt"));
  EXPECT_EQ(shown.form.NoLabel->Caption(), QStringLiteral("no"));
  EXPECT_EQ(shown.form.YesLabel->Caption(), QStringLiteral("yes"));
  EXPECT_EQ(shown.form.MaskEdit->geometry(), QRect(108, 56, 121, 34));
  EXPECT_EQ(shown.form.focusWidget(), shown.form.MaskEdit);
}

TEST(PasswordFormTest, EntryShowsStarsAndTakesElevenCharacters) {
  struct Case {
    const char* typed;
    const char* kept;
  };
  // "twelve chars" has 12 characters and loses its last; the long phrase keeps its first eleven
  // characters, the blank included.
  const Case kCases[] = {
      {"", ""},
      {"abc", "abc"},
      {"Secret 1234", "Secret 1234"},
      {"twelve chars", "twelve char"},
      {"much longer than eleven", "much longer"},
  };
  for (const Case& c : kCases) {
    ShownPasswordForm shown;
    test::ActivateAsPlayer(&shown.form);
    test::TypeText(QLatin1String(c.typed));
    EXPECT_EQ(shown.form.Typed(), QLatin1String(c.kept)) << c.typed;
    // The display shows one star for each character kept.
    EXPECT_EQ(shown.form.MaskEdit->displayText(), QString(int(strlen(c.kept)), QLatin1Char('*')))
        << c.typed;
  }
}

TEST(PasswordFormTest, KeysAndLabelsCloseConfirmedOrNot) {
  enum class Act { Key, Yes, No, CloseBox };
  struct Case {
    Act act;
    Qt::Key key;
    bool closes;
    bool confirmed;
    const char* helpTopic;
  };
  // Return, Enter and the accepting label confirm; Escape, the refusing label and closing the
  // window shut the form without confirming. F1 opens "Intro" help and leaves the form open.
  // Key_unknown only fills the key field of cases that are not key presses.
  const Case kCases[] = {
      {Act::Key, Qt::Key_Return, true, true, ""},
      {Act::Key, Qt::Key_Enter, true, true, ""},
      {Act::Key, Qt::Key_Escape, true, false, ""},
      {Act::Key, Qt::Key_F1, false, false, "Intro"},
      {Act::Key, Qt::Key_A, false, false, ""},
      {Act::Yes, Qt::Key_unknown, true, true, ""},
      {Act::No, Qt::Key_unknown, true, false, ""},
      {Act::CloseBox, Qt::Key_unknown, true, false, ""},
  };
  for (const Case& c : kCases) {
    QString opened;
    SetHelpOpener([&opened](const QString&, const QString& topic) { opened = topic; });
    ShownPasswordForm shown;
    test::ActivateAsPlayer(&shown.form);
    test::TypeText(QStringLiteral("pw"));
    switch (c.act) {
      case Act::Key:
        test::PressKey(c.key);
        break;
      case Act::Yes:
        QTest::mouseClick(shown.form.YesLabel, Qt::LeftButton);
        break;
      case Act::No:
        QTest::mouseClick(shown.form.NoLabel, Qt::LeftButton);
        break;
      case Act::CloseBox:
        // close() takes the same path as closing the window by its frame, and must count as not
        // confirmed.
        shown.form.close();
        break;
    }
    EXPECT_EQ(shown.form.isVisible(), !c.closes) << int(c.act) << " " << c.key;
    EXPECT_EQ(shown.form.Confirmed(), c.confirmed) << int(c.act) << " " << c.key;
    EXPECT_EQ(opened, QLatin1String(c.helpTopic)) << int(c.act) << " " << c.key;
  }
  // Resetting the opener drops the lambda, which captures a local variable of the last iteration.
  SetHelpOpener(nullptr);
}

}  // namespace
}  // namespace orv
