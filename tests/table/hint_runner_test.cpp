// The hint's worker: a failure becomes "no hint" on the GUI thread, and cancelling (which
// the table does while it paints) never waits for the worker to stop.
#include "table/hint_runner.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <atomic>
#include <chrono>
#include <future>
#include <new>
#include <stdexcept>

#include "support/qt_app_environment.h"

namespace orv {
namespace {

using namespace std::chrono_literals;

TEST(HintRunnerTest, AWorkerThatFailsDeliversNoHint) {
  const std::function<Hint()> failures[] = {
      []() -> Hint { throw std::bad_alloc(); },
      []() -> Hint { throw std::runtime_error("solver"); },
      []() -> Hint { throw 42; },
  };
  for (const auto& fail : failures) {
    HintRunner runner(nullptr, [&fail](Advisor&, const HumanView&, std::uint32_t, HintBudget,
                                       const std::atomic<bool>*) { return fail(); });
    QSignalSpy ready(&runner, &HintRunner::Ready);
    runner.Start(HumanView(), 1);
    ASSERT_TRUE(ready.wait(10000));
    EXPECT_EQ(ready.takeFirst().at(0).value<Hint>().Best, kNoCard);
  }
}

TEST(HintRunnerTest, CancellingDoesNotWaitForTheWorker) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> returned{false};
  {
    HintRunner runner(nullptr, [&](Advisor&, const HumanView&, std::uint32_t, HintBudget,
                                   const std::atomic<bool>*) {
      // A solver deep in a position that looks at the flag only now and then.
      released.wait_for(5s);
      returned = true;
      Hint hint;
      hint.Best = 3;
      return hint;
    });
    QSignalSpy ready(&runner, &HintRunner::Ready);
    runner.Start(HumanView(), 1);
    EXPECT_TRUE(runner.Running());
    runner.Cancel();
    EXPECT_FALSE(returned) << "Cancel waited for the worker";
    EXPECT_FALSE(runner.Running());
    release.set_value();
    QCoreApplication::processEvents();
    EXPECT_FALSE(ready.wait(200)) << "a cancelled hint arrived";
  }  // the runner's end joins the worker
  EXPECT_TRUE(returned);
}

}  // namespace
}  // namespace orv
