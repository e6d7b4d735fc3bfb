// Orvanel: one copy per user and desktop, the options screen as the main window.
#include <QApplication>
#include <QPointer>

#include <exception>

#include "app/help_window.h"
#include "app/single_copy.h"
#include "app/start_checks.h"
#include "lobby/guarded.h"
#include "lobby/help_hook.h"
#include "lobby/options_form.h"
#include "lobby/window_look.h"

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
  OrvanelApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvanel"));
  QApplication::setApplicationDisplayName(QStringLiteral("Tavik's Orvanel"));

  orv::SingleCopy singleCopy(orv::SingleCopyName());
  if (singleCopy.AskRunningCopy()) return 0;

  orv::OptionsForm form;
  singleCopy.Listen([&form] { orv::BringToFront(&form); });
  orv::SetHelpOpener(OpenHelpWindow);
  form.SetStartChecks([&form] {
    return orv::RunStartChecks(form, orv::SystemEnvironment()) == orv::StartResult::Ready;
  });
  form.show();
  const int result = app.exec();
  orv::ReleasePointer();
  return result;
}
