/*
 * Lets scripts see how the start checks ended. Only when ORVANEL_QUIT_AFTER_START is 1 does it
 * print the result's name on stdout, flush it, and queue a quit that runs once the event loop
 * starts.
 */
#include "app/start_probe.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace orv {

namespace {

const char* Name(StartResult result) {
  switch (result) {
    case StartResult::Ready:
      return "ready";
    case StartResult::NoFreeSpace:
      return "no free space";
    case StartResult::NoModule:
      return "no module";
    case StartResult::NarrowScreen:
      return "narrow screen";
  }
  // Reached only for a value outside the four enumerators.
  return "?";
}

}  // namespace

void QuitAfterStartWhenAsked(StartResult result) {
  if (qEnvironmentVariableIntValue("ORVANEL_QUIT_AFTER_START") != 1) return;
  std::printf("orvanel: started: %s\n", Name(result));
  std::fflush(stdout);
  QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

}  // namespace orv
