/*
 * Shows the lobby's messages and password questions as desktop dialogs through QtLobbyUi. Each
 * call first checks `diverted`: when another LobbyUi is set, the call and its answer go there and
 * no window opens. Otherwise a modal dialog opens over `parent`, or over the window passed in.
 * `texts` and `settings` are held by reference, so each message uses the language the settings
 * hold at the moment it is shown.
 */
#include "options/qt_lobby_ui.h"

#include "widgets/message_form.h"
#include "widgets/password_form.h"

namespace orv {

namespace {

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

QtLobbyUi::QtLobbyUi(QWidget* parent, const Texts& texts, const GameSettings& settings,
                     Random& random)
    : parent(parent), texts(texts), settings(settings), random(random) {}

void QtLobbyUi::ShowMessageDialog(const std::string& line1, const std::string& line2) {
  ShowMessageDialogOver(parent, line1, line2);
}

void QtLobbyUi::ShowMessageDialogOver(QWidget* window, const std::string& line1,
                                      const std::string& line2) {
  if (diverted) {
    diverted->ShowMessageDialog(line1, line2);
    return;
  }
  orv::ShowMessageDialog(window, {texts, settings.UiLanguage}, random, FromUtf8(line1),
                         FromUtf8(line2));
}

PasswordDialogAnswer QtLobbyUi::ShowPasswordDialog(const std::string& title,
                                                   const std::string& prompt,
                                                   const std::string& noText,
                                                   const std::string& yesText) {
  if (diverted) return diverted->ShowPasswordDialog(title, prompt, noText, yesText);
  PasswordForm form(parent, FromUtf8(title), FromUtf8(prompt), FromUtf8(noText), FromUtf8(yesText));
  form.exec();
  // The typed text goes back as UTF-8 bytes, built with their explicit length.
  const QByteArray typed = form.Typed().toUtf8();
  return {form.Confirmed(), std::string(typed.constData(), std::size_t(typed.size()))};
}

}  // namespace orv
