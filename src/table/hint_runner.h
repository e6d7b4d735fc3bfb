// Computes the human's hint off the GUI thread: one worker at a time, cancelled when the
// human plays or the table closes; the answer arrives on the GUI thread through Ready.
#pragma once

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

#include "advice/advisor.h"

namespace orv {

class HintRunner : public QObject {
  Q_OBJECT

 public:
  explicit HintRunner(QObject* parent = nullptr);
  ~HintRunner() override;

  // Starts a hint for the view, cancelling one still running.
  void Start(const HumanView& view, std::uint32_t seed, HintBudget budget = HintBudget());
  // Stops the running hint; its answer never arrives.
  void Cancel();
  bool Running() const { return worker.joinable() && !done.load(); }

 signals:
  void Ready(const orv::Hint& hint);

 private:
  std::unique_ptr<Advisor> advisor;  // made for the first hint, then kept
  std::thread worker;
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{true};
  int generation = 0;
};

}  // namespace orv
