#include "table/hint_runner.h"

#include <QMetaObject>

namespace orv {

HintRunner::HintRunner(QObject* parent) : QObject(parent) {}

HintRunner::~HintRunner() {
  Cancel();
}

void HintRunner::Cancel() {
  ++generation;
  cancel = true;
  if (worker.joinable()) worker.join();
  cancel = false;
}

void HintRunner::Start(const HumanView& view, std::uint32_t seed, HintBudget budget) {
  Cancel();
  if (!advisor) advisor = std::make_unique<Advisor>();
  const int mine = generation;
  done = false;
  worker = std::thread([this, view, seed, budget, mine] {
    const Hint hint = advisor->ComputeHint(view, seed, budget, &cancel);
    done = true;
    if (hint.Cancelled) return;
    // Delivered on the GUI thread; a hint started or cancelled since is dropped there.
    QMetaObject::invokeMethod(
        this,
        [this, hint, mine] {
          if (mine == generation) emit Ready(hint);
        },
        Qt::QueuedConnection);
  });
}

}  // namespace orv
