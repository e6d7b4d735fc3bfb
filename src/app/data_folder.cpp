#include "app/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orv {

namespace {

#ifndef _WIN32
// True when the folder and every folder above it belong to the user or to the system
// (root): nobody else can then swap the store or the folder under the program. The path
// is followed through links, so a link to another user's folder is judged by that folder.
bool OwnedByUserOrSystem(const QString& folder, QString& error) {
  QString path = QFileInfo(folder).canonicalFilePath();
  if (path.isEmpty()) {
    error = QStringLiteral("cannot look at the folder \"%1\"").arg(folder);
    return false;
  }
  const uid_t user = geteuid();
  for (;;) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
      error = QStringLiteral("cannot look at the folder \"%1\"").arg(path);
      return false;
    }
    if (info.st_uid != user && info.st_uid != 0) {
      error = QStringLiteral("the folder \"%1\" belongs to another user").arg(path);
      return false;
    }
    const QString parent = QFileInfo(path).path();
    if (parent == path) return true;
    path = parent;
  }
}
#endif

}  // namespace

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
  const QString parent = QFileInfo(folder).absolutePath();
#ifndef _WIN32
  // Checked before anything is made in it: a folder another user owns (or a link to one)
  // is his to empty or replace, the store with it.
  QString existing = parent;
  while (!QFileInfo::exists(existing) && QFileInfo(existing).path() != existing)
    existing = QFileInfo(existing).path();
  if (!OwnedByUserOrSystem(existing, error)) return false;
#endif
  if (!dir.mkpath(parent)) {
    error = QStringLiteral("cannot create the folder \"%1\"").arg(parent);
    return false;
  }
#ifndef _WIN32
  if (!OwnedByUserOrSystem(parent, error)) return false;
#endif
  // The folder itself is made with the user's rights alone, never wider for a moment.
  const bool made = QFileInfo(folder).isDir() || dir.mkdir(folder, kOwnerOnly);
  if (!made) {
    error = QStringLiteral("cannot create the folder \"%1\"").arg(folder);
    return false;
  }
#ifndef _WIN32
  if (!OwnedByUserOrSystem(folder, error)) return false;
  // A folder made by hand or by an older version: the store in it holds password hashes.
  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  if ((QFile::permissions(folder) & others) && !QFile::setPermissions(folder, kOwnerOnly)) {
    error = QStringLiteral("cannot close the folder \"%1\" to other users").arg(folder);
    return false;
  }
#endif
  if (!QDir::setCurrent(folder)) {
    error = QStringLiteral("cannot enter the folder \"%1\"").arg(folder);
    return false;
  }
  return true;
}

}  // namespace orv
