/*
 * Shows the lobby's message and password dialogs on Qt forms, or hands each call to the diverted
 * object when one is set. The message dialog takes its title and one of three yes texts from the
 * loaded texts for the current language. It fits each line to its label on a throwaway probe form,
 * then builds the real form with the fonts the probe ended with.
 */
#include "lobby/qt_lobby_ui.h"

#include <QFontMetrics>

#include "lobby/es_label.h"
#include "lobby/message_form.h"
#include "lobby/password_form.h"

namespace orv {

namespace {

constexpr int kTitleText = 61;
constexpr int kFirstYesText = 71;
constexpr int kSmallestPixels = 13;
constexpr int kLabelMargin = 8;

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A file name or a reason from the system can be longer than the dialog is wide: the
// line gets a smaller font, and what still does not fit loses its middle.
QString FitLine(EsLabel* label, const QString& line) {
  QFont font = label->font();
  const int room = label->width() - kLabelMargin;
  // The font shrinks one pixel at a time until the line fits or the size reaches kSmallestPixels;
  // only then is the middle elided.
  while (QFontMetrics(font).horizontalAdvance(line) > room && font.pixelSize() > kSmallestPixels)
    font.setPixelSize(font.pixelSize() - 1);
  label->setFont(font);
  return QFontMetrics(font).elidedText(line, Qt::ElideMiddle, room);
}

}  // namespace

QtLobbyUi::QtLobbyUi(QWidget* parent, const Texts& texts, const SharedState& shared, Random& random)
    : parent(parent), texts(texts), shared(shared), random(random) {}

void QtLobbyUi::ShowMessageDialog(const std::string& line1, const std::string& line2) {
  if (diverted) {
    diverted->ShowMessageDialog(line1, line2);
    return;
  }
  random.Reseed();
  auto text = [this](int id) { return FromUtf8(texts.LoadText(id + shared.LanguageOffset)); };
  // Picks one of the three yes texts starting at kFirstYesText, after the random source has been
  // reseeded.
  const QString yes = text(kFirstYesText + random.Next(3));
  MessageForm probe(parent, QString(), QString(), QString(), QString());
  const QString first = FitLine(probe.MessageLabel, FromUtf8(line1));
  const QString second = FitLine(probe.MessageLabel2, FromUtf8(line2));
  MessageForm form(parent, text(kTitleText), yes, first, second);
  // The real form gets the probe's shrunken fonts; otherwise the fitted text would be drawn at the
  // original size.
  form.MessageLabel->setFont(probe.MessageLabel->font());
  form.MessageLabel2->setFont(probe.MessageLabel2->font());
  form.exec();
}

PasswordDialogAnswer QtLobbyUi::ShowPasswordDialog(const std::string& title,
                                                   const std::string& prompt,
                                                   const std::string& noText,
                                                   const std::string& yesText) {
  if (diverted) return diverted->ShowPasswordDialog(title, prompt, noText, yesText);
  PasswordForm form(parent, FromUtf8(title), FromUtf8(prompt), FromUtf8(noText), FromUtf8(yesText));
  form.exec();
  const QByteArray typed = form.Typed().toUtf8();
  return {form.Confirmed(), std::string(typed.constData(), std::size_t(typed.size()))};
}

}  // namespace orv
