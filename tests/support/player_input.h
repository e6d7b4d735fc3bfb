// Keys and typing as a player gives them: the control is focused the way a click or Tab
// focuses it, and every key goes to whatever widget then holds the focus
// (QApplication::focusWidget()), never to a widget the test picks itself.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace orv::test {

// Shows the window and makes it the active one, as the player's click on it does.
inline void ActivateAsPlayer(QWidget* window) {
  if (!window->isVisible()) window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// Activates the control's window and gives the control the focus, as a click or Tab does.
inline void FocusAsPlayer(QWidget* control) {
  ActivateAsPlayer(control->window());
  control->setFocus(Qt::TabFocusReason);
}

// Where the window system delivers a key: the focus widget, or the active window itself
// when nothing in it holds the focus.
inline QWidget* KeyReceiver() {
  QWidget* target = QApplication::focusWidget();
  return target ? target : QApplication::activeWindow();
}

inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = KeyReceiver();
  ASSERT_NE(target, nullptr) << "no window is active";
  QTest::keyClick(target, key, modifiers);
}

inline void TypeText(const QString& text) {
  QWidget* target = KeyReceiver();
  ASSERT_NE(target, nullptr) << "no window is active";
  QTest::keyClicks(target, text);
}

}  // namespace orv::test
