// Loading the results store when memory runs out at any one allocation: the failure is
// handled like a damaged file (reported unreadable, the screen's initial state kept
// whole), and nothing escapes LoadResults. This program replaces the global operator new
// so that a test can make its n-th call fail; it has no other tests for that reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "lobby/game_settings.h"
#include "lobby/results_store.h"
#include "support/lobby_fakes.h"

namespace {

using orv::test::Entries;
using orv::test::Names;
using orv::test::SavedLines;

// Calls of operator new still to succeed before one fails; negative: none fails.
long allocationsBeforeFailure = -1;

void* Allocate(std::size_t size) {
  if (allocationsBeforeFailure == 0) {
    allocationsBeforeFailure = -1;
    throw std::bad_alloc();
  }
  if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace orv {
namespace {

using test::Lobby;

TEST(ResultsStoreOutOfMemory, EveryFailedAllocationLeavesTheInitialStateWhole) {
  test::TempFolder folder;
  const std::string path = folder.File(kResultsFileName);
  Lobby example;
  example.state.GameCount = 9;
  example.state.Settings.AutoGame = false;
  example.state.Settings.FourColourDeck = true;  // the OPTIONS stream too
  example.state.HumanName = "Ника";
  example.records.SetRows({{"1", "Ника", "2", "30"}});
  SetPlayerLists(example.state, {"Ника", "Guest"}, {"", ""}, {"Tavik", "11", "11"});
  ASSERT_TRUE(ResultsStore(path).SaveResults(example.Contents()).Saved);

  const Lobby initial;
  int failures = 0;
  for (long n = 0;; ++n) {
    SCOPED_TRACE(n);
    ResultsStore store(path);
    Lobby l;
    allocationsBeforeFailure = n;
    const LoadOutcome outcome = store.LoadResults(l.Contents(), "");
    const bool failed = allocationsBeforeFailure == -1;
    allocationsBeforeFailure = -1;
    failures += failed ? 1 : 0;
    // A failure in the tidying before the load only leaves a stale file in place.
    if (outcome == LoadOutcome::Loaded) {
      EXPECT_EQ(l.state.GameCount, 9);
      EXPECT_FALSE(l.state.Settings.AutoGame);
      EXPECT_TRUE(l.state.Settings.FourColourDeck);
      EXPECT_EQ(l.state.HumanName, example.state.HumanName);
      EXPECT_EQ(Names(l.state), Names(example.state));
      EXPECT_EQ(SavedLines(l.state), SavedLines(example.state));
      EXPECT_EQ(l.records.Rows(), example.records.Rows());
      if (!failed || HasFailure()) break;  // every allocation of the load succeeded
      continue;
    }
    ASSERT_EQ(outcome, LoadOutcome::Unreadable);
    EXPECT_EQ(l.state.GameCount, initial.state.GameCount);
    EXPECT_EQ(l.state.Settings.AutoGame, initial.state.Settings.AutoGame);
    EXPECT_EQ(l.state.Settings.FourColourDeck, initial.state.Settings.FourColourDeck);
    EXPECT_EQ(l.state.HumanName, initial.state.HumanName);
    EXPECT_EQ(Names(l.state), Names(initial.state));
    EXPECT_EQ(SavedLines(l.state), SavedLines(initial.state));
    EXPECT_EQ(Entries(l.state), Entries(initial.state));
    EXPECT_EQ(l.records.Rows(), initial.records.Rows());
    EXPECT_EQ(l.state.Settings.MoveDelay, 1.0f);
    if (HasFailure()) break;
  }
  EXPECT_GT(failures, 20) << "the load should allocate at many places";
}

}  // namespace
}  // namespace orv
