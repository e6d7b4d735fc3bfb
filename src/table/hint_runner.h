// Computes the human's hint off the GUI thread, cancelled when the human plays or the
// table closes; the answer arrives on the GUI thread through Ready. Cancelling never
// waits for the worker: it is told to stop and joined later, once it has (the table
// calls Cancel while it paints). A worker that fails (no memory for a solver, no thread
// to be had) delivers a hint without a card, which the table shows as no hint.
#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "advice/advisor.h"

namespace orv {

class HintRunner : public QObject {
  Q_OBJECT

 public:
  using Compute = std::function<Hint(Advisor&, const HumanView&, std::uint32_t, HintBudget,
                                     const std::atomic<bool>* cancel)>;

  // `compute` stands in for Advisor::ComputeHint in tests.
  explicit HintRunner(QObject* parent = nullptr, Compute compute = {});
  ~HintRunner() override;  // stops and joins every worker

  // Starts a hint for the view, cancelling one still running.
  void Start(const HumanView& view, std::uint32_t seed, HintBudget budget = HintBudget());
  // Stops the running hint without waiting for it; its answer never arrives.
  void Cancel();
  bool Running() const { return current && !current->done.load(); }

 signals:
  void Ready(const orv::Hint& hint);

 private:
  struct Job {
    std::atomic<bool> cancel{false};
    std::atomic<bool> done{false};
    std::unique_ptr<Advisor> advisor;
    std::thread thread;
  };
  // Joins the cancelled workers that have finished and keeps one advisor for later.
  void ReapFinished();

  Compute compute;
  std::shared_ptr<Job> current;
  std::vector<std::shared_ptr<Job>> cancelled;  // told to stop, not yet joined
  std::unique_ptr<Advisor> spare;               // a finished worker's, for the next hint
  int generation = 0;
};

}  // namespace orv
