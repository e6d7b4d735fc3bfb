// The engine's Timer port on a QTimer. An error escaping a tick is shown as a message
// and the program goes on.
#pragma once

#include <QObject>
#include <functional>

#include "rules/ports.h"

class QTimer;
class QWidget;

namespace orv {

class QtTimer : public Timer {
 public:
  // `owner` parents the QTimer and any message about a failed tick.
  explicit QtTimer(QWidget* owner);

  void Start() override;
  void Stop() override;
  bool IsActive() const override;
  void SetInterval(int milliseconds) override;
  int Interval() const override;
  void SetCallback(std::function<void()> onTick) override;

 private:
  QWidget* owner;
  QTimer* timer;
  std::function<void()> callback;
};

}  // namespace orv
