// Orvanel: one copy per user and desktop, the options screen as the main window.
#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "app/data_folder.h"
#include "app/help_window.h"
#include "app/single_copy.h"
#include "app/start_checks.h"
#include "app/start_log.h"
#include "app/start_probe.h"
#include "app/table_window.h"
#include "options/options_form.h"
#include "widgets/guarded.h"
#include "widgets/help_hook.h"
#include "widgets/window_look.h"

namespace {

// Errors that slip past a handler end up here, not in the event loop.
class OrvanelApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      orv::ReportUnexpected(activeWindow(), QString::fromLocal8Bit(error.what()));
    } catch (...) {
      orv::ReportUnexpected(activeWindow(), QStringLiteral("?"));
    }
    return false;
  }
};

// The help opens over the window in front, so a modal table does not block it.
void OpenHelpWindow(const QString& file, const QString& topic) {
  static QPointer<orv::HelpWindow> window;
  QWidget* owner = QApplication::activeModalWidget();
  if (window && window->parentWidget() != owner) window->deleteLater();
  if (!window || window->parentWidget() != owner) {
    window = new orv::HelpWindow(owner);
    window->setAttribute(Qt::WA_DeleteOnClose);
  }
  window->ShowTopic(file, topic);
}

}  // namespace

int main(int argc, char* argv[]) {
  orv::BeginStartLog();
  OrvanelApplication app(argc, argv);
  orv::StartStep("Qt application");
  // No display name: the window titles are the program's own texts, nothing appended.
  QApplication::setApplicationName(QStringLiteral("Orvanel"));
  // A deal file named on the command line is played again once the screen is up; its
  // path is taken before the data folder may become the current one.
  QString dealFile;
  for (const QString& argument : QApplication::arguments().mid(1))
    if (!argument.startsWith(QLatin1Char('-'))) dealFile = QFileInfo(argument).absoluteFilePath();
  if (QString error; !orv::EnterDataFolderIfAsked(QApplication::arguments(), error)) {
    std::fprintf(stderr, "orvanel: ending: %s.\n", qPrintable(error));
    return 1;
  }

  const QString copyName = orv::SingleCopyName();
  orv::SingleCopy singleCopy(copyName);
  bool protectedCopy = true;
  bool dealFileSent = true;
  switch (singleCopy.AskRunningCopy(dealFile, &dealFileSent)) {
    case orv::RunningCopy::Raised:
      if (dealFileSent) return 0;
      std::fprintf(stderr,
                   "orvanel: the running copy came to the front, but the deal file's path "
                   "could not be passed to it: \"%s\".\n",
                   qPrintable(dealFile));
      return 1;
    case orv::RunningCopy::Unreachable:
      std::fprintf(stderr,
                   "orvanel: the program is already running for this user, but its "
                   "window could not be brought to the front.\n");
      return 1;
    case orv::RunningCopy::Foreign:
      std::fprintf(stderr,
                   "orvanel: another user holds the name \"%s\"; running without the "
                   "check for a second copy.\n",
                   qPrintable(copyName));
      protectedCopy = false;
      break;
    case orv::RunningCopy::None:
      break;
  }
  orv::StartStep("single copy: ask");
  orv::StartStepFonts();

  orv::OptionsForm form;
  orv::StartStep("options form");
  orv::WatchStartPaints(&form);
  orv::OpenTablesInWindows(form);
  orv::StartStep("table windows");
  // A deal file passed by a later copy opens once that copy has its answer.
  const auto show = [&form](const QString& passedFile) {
    orv::BringToFront(&form);
    if (!passedFile.isEmpty())
      QTimer::singleShot(0, &form, [&form, passedFile] {
        orv::Guarded(&form, [&form, &passedFile] { form.OpenPassedDealFile(passedFile); });
      });
  };
  if (protectedCopy && !singleCopy.Listen(show))
    std::fprintf(stderr,
                 "orvanel: the name \"%s\" is taken; running without the check for a "
                 "second copy.\n",
                 qPrintable(copyName));
  orv::StartStep("single copy: local server");
  orv::SetHelpOpener(OpenHelpWindow);
  form.SetStartChecks([&form, dealFile] {
    orv::StartStep("event loop, until the start checks");
    const orv::StartResult result = orv::RunStartChecks(form, orv::SystemEnvironment());
    // The window stays silent, as the Windows version does; the terminal hears why.
    if (result == orv::StartResult::NoFreeSpace)
      std::fprintf(stderr,
                   "orvanel: ending: fewer than %lld bytes are free in the current "
                   "folder (or the free space could not be told).\n",
                   static_cast<long long>(orv::kMinimumFreeBytes));
    orv::StartStepScreenReady();
    orv::QuitAfterStartWhenAsked(result);
    if (result == orv::StartResult::Ready && !dealFile.isEmpty())
      QTimer::singleShot(0, &form, [&form, dealFile] {
        orv::Guarded(&form, [&form, &dealFile] { form.PlayDealFile(dealFile); });
      });
    return result == orv::StartResult::Ready;
  });
  form.show();
  orv::StartStep("show");
  const int result = app.exec();
  orv::ReleasePointer();
  return result;
}
