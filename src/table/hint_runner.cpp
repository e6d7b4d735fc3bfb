#include "table/hint_runner.h"

#include <QMetaObject>
#include <system_error>

namespace orv {

HintRunner::HintRunner(QObject* parent, Compute compute)
    : QObject(parent), compute(std::move(compute)) {
  if (!this->compute)
    this->compute = [](Advisor& advisor, const HumanView& view, std::uint32_t seed,
                       HintBudget budget, const std::atomic<bool>* cancel) {
      return advisor.ComputeHint(view, seed, budget, cancel);
    };
}

HintRunner::~HintRunner() {
  Cancel();
  for (const auto& job : cancelled)
    if (job->thread.joinable()) job->thread.join();
}

void HintRunner::Cancel() {
  ++generation;
  if (current) {
    current->cancel = true;
    cancelled.push_back(std::move(current));
    current.reset();
  }
  ReapFinished();
}

void HintRunner::ReapFinished() {
  for (auto it = cancelled.begin(); it != cancelled.end();) {
    Job& job = **it;
    if (!job.done.load()) {
      ++it;
      continue;
    }
    if (job.thread.joinable()) job.thread.join();  // it has ended or is about to
    if (!spare && job.advisor) spare = std::move(job.advisor);
    it = cancelled.erase(it);
  }
}

void HintRunner::Start(const HumanView& view, std::uint32_t seed, HintBudget budget) {
  Cancel();
  const int mine = generation;
  // Delivered on the GUI thread; a hint started or cancelled since is dropped there.
  const auto deliver = [this, mine](const Hint& hint) {
    QMetaObject::invokeMethod(
        this,
        [this, hint, mine] {
          if (mine == generation) emit Ready(hint);
        },
        Qt::QueuedConnection);
  };
  auto job = std::make_shared<Job>();
  try {
    job->advisor = spare ? std::move(spare) : std::make_unique<Advisor>();
    job->thread = std::thread([job, view, seed, budget, deliver, compute = compute] {
      Hint hint;
      try {
        hint = compute(*job->advisor, view, seed, budget, &job->cancel);
      } catch (...) {
        hint = Hint();  // no card: the table shows no hint
      }
      job->done = true;
      if (!hint.Cancelled && !job->cancel.load()) deliver(hint);
    });
  } catch (const std::exception&) {
    // No memory for the advisor, or no thread to be had: no hint, said at once.
    if (!spare) spare = std::move(job->advisor);
    job->done = true;
    current = job;
    deliver(Hint());
    return;
  }
  current = std::move(job);
}

}  // namespace orv
