/*
 * Adapts the engine's Timer port to a QTimer parented by the owner; each timeout runs the callback
 * set last through Guarded with the owner, and does nothing while no callback is set.
 */
#include "table/qt_timer.h"

#include <QTimer>
#include <QWidget>

#include "widgets/guarded.h"

namespace orv {

QtTimer::QtTimer(QWidget* owner) : owner(owner), timer(new QTimer(owner)) {
  QObject::connect(timer, &QTimer::timeout, owner, [this] {
    if (callback) Guarded(this->owner, callback);
  });
}

// Like switching a timer on: a running timer keeps its phase.
void QtTimer::Start() {
  if (!timer->isActive()) timer->start();
}
void QtTimer::Stop() {
  timer->stop();
}
bool QtTimer::IsActive() const {
  return timer->isActive();
}
void QtTimer::SetInterval(int milliseconds) {
  timer->setInterval(milliseconds);
}
int QtTimer::Interval() const {
  return timer->interval();
}
void QtTimer::SetCallback(std::function<void()> onTick) {
  callback = std::move(onTick);
}

}  // namespace orv
