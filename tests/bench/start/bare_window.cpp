// A bare Qt window of the options screen's size: prints, as the program's start log does,
// the milliseconds from main to its first paint and its peak memory, then quits.
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kBegin = Clock::now();

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen) {
      seen = true;
      QTimer::singleShot(0, this, [] {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - kBegin).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::fprintf(stderr, "bare: start: first paint, at %.1f ms\n", ms);
        std::fprintf(stderr, "bare: start: peak memory %ld KiB\n", usage.ru_maxrss);
        QCoreApplication::quit();
      });
    }
    return false;
  }

 private:
  bool seen = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(452, 426);  // the options screen's inside
  window.setWindowTitle(QStringLiteral("bare"));
  FirstPaint watch;
  app.installEventFilter(&watch);
  window.show();
  return app.exec();
}
