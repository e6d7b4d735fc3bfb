/*
 * Times the program's start on stderr, but only when ORVANEL_START_LOG is exactly "1". One
 * process-wide StartLog holds the switch, the moment logging began and the end of the last step.
 * Each Step prints the time since the last step and since the beginning, then moves the last
 * step's end to now. BeginStartLog must run before the other calls, since until it sets the switch
 * every step returns at once. WatchStartPaints installs a PaintWatch on the whole application;
 * StartStepScreenReady arms it, so the next paint of the form's window ends the log with the peak
 * memory.
 */
#include "app/start_log.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/resource.h>
#endif
#ifdef __linux__
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#endif

#include "widgets/start_marks.h"
#include "widgets/window_look.h"

namespace orv {

namespace {

using Clock = std::chrono::steady_clock;

// screenReady is set by StartStepScreenReady. painted marks that some first paint has been logged,
// and done marks that the final paint has, after which paints log nothing.
struct StartLog {
  bool on = false;
  Clock::time_point begin;
  Clock::time_point last;
  bool screenReady = false;
  bool painted = false;
  bool done = false;
};

// A function-local static, so it exists on first use whichever call comes first.
StartLog& Log() {
  static StartLog log;
  return log;
}

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Example: begin at 0 ms, the last step ended at 40 ms and now is 55 ms; the line reads "<step>
// 15.0 ms, at 55.0 ms".
void Step(const char* step) {
  StartLog& log = Log();
  if (!log.on) return;
  const Clock::time_point now = Clock::now();
  std::fprintf(stderr, "orvanel: start: %s %.1f ms, at %.1f ms\n", step,
               Milliseconds(now - log.last), Milliseconds(now - log.begin));
  log.last = now;
}

// From the process's start (the kernel counts it in clock ticks, 10 ms on most systems)
// to now: the loading of the program and its libraries before main. -1 when unknown.
double MillisecondsBeforeNow() {
#ifdef __linux__
  std::ifstream stat("/proc/self/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  // The command name in parentheses may hold spaces, so fields are split only after the last ')'.
  // The first field after it is field 3, and the loop counts up to field 22, the process's start
  // time in clock ticks since boot.
  const std::size_t end = line.rfind(')');
  if (end == std::string::npos) return -1;
  std::istringstream fields(line.substr(end + 1));
  std::string field;
  for (int k = 3; k <= 22 && fields >> field; ++k) {
    if (k < 22) continue;
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    // Example: started at 1234 ticks at 100 ticks a second is 12.34 s after boot; if now is 12.50
    // s, the result is 160 ms.
    const double started = std::strtod(field.c_str(), nullptr) / double(sysconf(_SC_CLK_TCK));
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - started) * 1000.0;
  }
#endif
  // Also reached when the line has fewer than 22 fields, because the loop then ends without
  // returning.
  return -1;
}

// ru_maxrss is taken as kibibytes, except on Apple, where it is divided by 1024 from bytes; -1
// when the call fails or the platform has no getrusage.
long PeakKibibytes() {
#if defined(__unix__) || defined(__APPLE__)
  rusage usage{};
  if (getrusage(RUSAGE_SELF, &usage) != 0) return -1;
#ifdef __APPLE__
  return usage.ru_maxrss / 1024;  // bytes there
#else
  return usage.ru_maxrss;
#endif
#else
  return -1;
#endif
}

// Sees every paint of the form's window; the step ends once the paint is done.
class PaintWatch : public QObject {
 public:
  // Parented to the form, so the watch is deleted with the form.
  explicit PaintWatch(QWidget* form) : QObject(form), form(form) {}

  // Every path returns false, so each paint still reaches its widget; paints of widgets in other
  // windows are skipped by comparing their window with form.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != form) {
      return false;
    }
    StartLog& log = Log();
    // Both Step calls go through a zero-time timer, so they run after the paint has been handled.
    // If the first paint seen already comes after screenReady, this branch also sets painted, and
    // the "before the texts" line is never printed.
    if (log.screenReady && !log.done) {
      log.done = log.painted = true;
      QTimer::singleShot(0, this, [this] {
        Step("first paint with the texts");
        std::fprintf(stderr, "orvanel: start: peak memory %ld KiB\n", PeakKibibytes());
        // After the final line the filter is removed, so later paints are no longer inspected.
        QCoreApplication::instance()->removeEventFilter(this);
      });
    } else if (!log.painted) {
      log.painted = true;
      QTimer::singleShot(0, this, [] { Step("first paint, before the texts"); });
    }
    return false;
  }

 private:
  QWidget* form;
};

}  // namespace

void BeginStartLog() {
  const char* value = std::getenv("ORVANEL_START_LOG");
  StartLog& log = Log();
  // Any other value, "true" or "0" included, leaves logging off.
  log.on = value != nullptr && std::strcmp(value, "1") == 0;
  if (!log.on) return;
  log.begin = log.last = Clock::now();
  std::fprintf(stderr, "orvanel: start: before main %.0f ms (in clock ticks)\n",
               MillisecondsBeforeNow());
  // startMarkSink gets Step only when logging is on.
  startMarkSink = Step;
}

void StartStep(const char* step) {
  Step(step);
}

void StartStepFonts() {
  if (!Log().on) return;
  // The screen's own font family only: another would be loaded for the log alone.
  (void)QFontMetrics(SerifFont(16, true)).height();
  Step("fonts");
}

void WatchStartPaints(QWidget* form) {
  if (!Log().on) return;
  QCoreApplication::instance()->installEventFilter(new PaintWatch(form));
}

void StartStepScreenReady() {
  Step("start checks' end");
  Log().screenReady = true;
}

}  // namespace orv
