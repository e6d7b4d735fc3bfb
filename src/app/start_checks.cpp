#include "app/start_checks.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max in the headers below, not the macros
#endif
#include <windows.h>
#else
#include <sys/statvfs.h>
#endif

#include "app/program_files.h"
#include "app/start_log.h"
#include "options/options_form.h"
#include "rules/text_ids.h"
#include "widgets/message_form.h"
#include "widgets/window_look.h"

namespace orv {

namespace {}  // namespace

// Asked of the folder itself, not of the mount table: inside a chroot or a container the
// table may not list the current folder's file system at all.
qint64 FreeBytesOfCurrentFolder() {
#ifdef _WIN32
  ULARGE_INTEGER available;
  if (!GetDiskFreeSpaceExW(L".", &available, nullptr, nullptr)) return -1;
  return qint64(available.QuadPart);
#else
  struct statvfs folder;
  if (statvfs(".", &folder) != 0) return -1;
  return qint64(folder.f_bavail) * qint64(folder.f_frsize);
#endif
}

StartEnvironment SystemEnvironment() {
  StartEnvironment environment;
  environment.FreeBytes = FreeBytesOfCurrentFolder;
  environment.ModulePath = ProgramFile(QStringLiteral("Orvanel11.rcc"));
  environment.ScreenWidth = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
  };
  environment.ShowMessage = [](const QString& title, const QString& yes, const QString& line1,
                               const QString& line2) {
    MessageForm form(nullptr, title, yes, line1, line2);
    form.exec();
  };
  return environment;
}

StartResult RunStartChecks(OptionsForm& form, const StartEnvironment& environment) {
  const qint64 freeBytes = environment.FreeBytes();
  if (freeBytes < kMinimumFreeBytes) return StartResult::NoFreeSpace;
  if (!form.Module.Load(environment.ModulePath)) {
    const QString file = QFileInfo(environment.ModulePath).fileName();
    environment.ShowMessage(QString(), QString(), file + QStringLiteral(" ???"), QString());
    return StartResult::NoModule;
  }
  StartStep("module load");
  if (environment.ScreenWidth() < kMinimumScreenWidth) {
    // The language is not known yet: these are always the first language's texts. The
    // accepting label is drawn like every other message's.
    const ResourceModule& module = form.Module;
    Random& random = form.RandomSource();
    random.Reseed();
    const int yesText = kTextFirstYes + random.Next(kYesTexts);
    environment.ShowMessage(module.Text(kTextMessageTitle), module.Text(yesText),
                            module.Text(kTextNarrowScreen1), module.Text(kTextNarrowScreen2));
    return StartResult::NarrowScreen;
  }
  form.LoadResults();
  StartStep("store load, records grid filled");
  const std::optional<QCursor> cursor = form.Module.Cursor(form.devicePixelRatioF());
  SetProgramCursor(cursor ? *cursor : QCursor(Qt::ArrowCursor));
  form.ApplyLanguage();
  StartStep("texts");
  form.FocusName();
  return StartResult::Ready;
}

}  // namespace orv
