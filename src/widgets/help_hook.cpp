/*
 * Keeps the help opener and the current help file in function-local statics, so SetHelpOpener and
 * SetHelpFile affect every later OpenHelpTopic. With no opener set, a topic request does nothing.
 */
#include "widgets/help_hook.h"

#include <QDialog>
#include <QKeyEvent>
#include <utility>

namespace orv {

namespace {

HelpOpener& Opener() {
  static HelpOpener opener;
  return opener;
}

QString& File() {
  static QString file = QStringLiteral("EngOrva.html");
  return file;
}

}  // namespace

void SetHelpOpener(HelpOpener opener) {
  Opener() = std::move(opener);
}
void SetHelpFile(const QString& file) {
  File() = file;
}
QString HelpFile() {
  return File();
}

void OpenHelpTopic(const QString& topic) {
  if (Opener()) Opener()(File(), topic);
}

// The closing keys and F1 are accepted. Any other key is ignored so it propagates to the dialog's
// parent.
void HandleDialogKey(QDialog* dialog, QKeyEvent* event, const QString& helpTopic) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Space:
      dialog->accept();
      break;
    case Qt::Key_F1:
      OpenHelpTopic(helpTopic);
      break;
    default:
      event->ignore();
      return;
  }
  event->accept();
}

}  // namespace orv
