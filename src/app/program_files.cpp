/*
 * Finds a shipped file by trying the folder beside the executable, then the installed share
 * folder, and falls back to the path beside it when neither exists.
 */
#include "app/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace orv {

QString ProgramFileIn(const QString& programFolder, const QString& name) {
  const QDir folder(programFolder);
  const QString beside = folder.filePath(name);
  if (QFileInfo::exists(beside)) return beside;
  const QString installed =
      QDir::cleanPath(folder.filePath(QStringLiteral("../share/orvanel/") + name));
  return QFileInfo::exists(installed) ? installed : beside;
}

QString ProgramFile(const QString& name) {
  return ProgramFileIn(QCoreApplication::applicationDirPath(), name);
}

}  // namespace orv
