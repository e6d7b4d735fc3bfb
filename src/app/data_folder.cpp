#include "app/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace orv {

bool EnterDataFolderIfAsked(const QStringList& arguments, QString& error) {
  if (!arguments.contains(QLatin1String(kDataFolderOption))) return true;
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (folder.isEmpty()) {
    error = QStringLiteral("the system names no data folder for the program");
    return false;
  }
  constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                            QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
  QDir dir;
  // The folder itself is made with the user's rights alone, never wider for a moment.
  const bool made = QFileInfo(folder).isDir() ||
                    (dir.mkpath(QFileInfo(folder).absolutePath()) && dir.mkdir(folder, kOwnerOnly));
  if (!made) {
    error = QStringLiteral("cannot create the folder \"%1\"").arg(folder);
    return false;
  }
#ifndef _WIN32
  // A folder made by hand or by an older version: the store in it holds password hashes.
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  if (QFile::permissions(folder) & others) QFile::setPermissions(folder, kOwnerOnly);
#endif
  if (!QDir::setCurrent(folder)) {
    error = QStringLiteral("cannot enter the folder \"%1\"").arg(folder);
    return false;
  }
  return true;
}

}  // namespace orv
