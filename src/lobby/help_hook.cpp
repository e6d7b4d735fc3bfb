/*
 * Keeps the installed opener and the current help file in function-local statics; the file starts
 * as the English page, and topics do nothing until an opener is set.
 */
#include "lobby/help_hook.h"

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

void SetHelpOpener(HelpOpener opener) { Opener() = std::move(opener); }
void SetHelpFile(const QString& file) { File() = file; }
QString HelpFile() { return File(); }

void OpenHelpTopic(const QString& topic) {
  if (Opener()) Opener()(File(), topic);
}

}  // namespace orv
