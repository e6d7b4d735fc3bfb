// A stand-in program for the single-copy test: the first copy prints "first" and waits
// minimised; a later copy asks it to come forward and ends with status 3; the first then
// prints whether its window came back to the normal state, and ends.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "app/single_copy.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  orv::SingleCopy copy(QString::fromLocal8Bit(argv[1]));
  if (copy.AskRunningCopy()) {
    std::puts("second");
    return 3;
  }
  QWidget window;
  window.resize(200, 100);
  copy.Listen([&window] {
    orv::BringToFront(&window);
    std::printf("raised %d\n", window.isMinimized() ? 0 : 1);
    std::fflush(stdout);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  });
  window.showMinimized();
  std::puts("first");
  std::fflush(stdout);
  return app.exec();
}
