// selfplay: whole matches through the real table with the computer players in all four
// seats, checking the table state after every card. layout: where LayOutHand puts the
// human's hand pictures.
#include <chrono>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>

#include "harness/headless_match.h"
#include "harness/match_checker.h"
#include "match/table_screen.h"
#include "tool_command.h"

namespace orv::tool {
namespace {

std::optional<long long> ParseNumber(const std::string& text) {
  if (text.empty() || text.size() > 18) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

int Usage(const std::string& why) {
  std::cerr << "orvanel-tool: " << why << "\n";
  return kExitUsage;
}

struct SelfplayTotals {
  long long matches = 0;
  long long stalled = 0;
  std::array<long long, 2> wins{};  // Team13, Team24
  std::map<int, long long> winnerPenalty;
};

// One match; false when the table stopped before the match ended.
bool PlayMatch(Random& random, MatchChecker& checker, SelfplayTotals& totals) {
  MatchSetup setup = DefaultMatchSetup();
  setup.Settings.AutoGame = true;
  setup.Settings.PictureChange = true;
  HeadlessMatch match(random, setup);
  match.Ui().KeepLog = false;
  match.Table().SetObserver(&checker);
  match.Table().FormActivate();
  if (!match.PlayToEnd()) return false;
  const MatchResult result = match.Table().Outcome().Finished.value_or(MatchResult{});
  ++totals.wins[result.HumanTeamWon ? 1 : 0];
  ++totals.winnerPenalty[result.WinnerPenalty];
  return true;
}

void PrintReport(const MatchChecker& checker, const SelfplayTotals& totals, double seconds) {
  const auto& c = checker.Totals();
  std::cout << "matches: " << totals.matches << "\n"
            << "deals: " << c.Deals << "\n"
            << "deal attempts: " << c.DealAttempts << "\n"
            << "throw-ins, too few points: " << c.ThrowIns[0] << "\n"
            << "throw-ins, four queens: " << c.ThrowIns[1] << "\n"
            << "throw-ins, eight trumps: " << c.ThrowIns[2] << "\n"
            << "exchanges: " << c.Exchanges << "\n"
            << "wins: Team13 " << totals.wins[0] << ", Team24 " << totals.wins[1] << "\n";
  for (int p = 0; p <= 5; ++p) {
    const auto it = totals.winnerPenalty.find(p);
    std::cout << "winners with " << p
              << " penalty points: " << (it == totals.winnerPenalty.end() ? 0 : it->second) << "\n";
  }
  std::cout << "tricks: " << c.Tricks << "\n"
            << "cards: " << c.Cards << "\n"
            << "stalled matches: " << totals.stalled << "\n"
            << "invariant faults: " << checker.FaultCount() << "\n"
            << "cards per second: " << std::fixed << std::setprecision(0)
            << (seconds > 0 ? double(c.Cards) / seconds : 0.0) << "\n";
  for (const auto& fault : checker.Faults()) std::cout << "fault: " << fault << "\n";
}

int Selfplay(const std::vector<std::string>& args) {
  long long matches = 1;
  long long seed = 1;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i + 1 >= args.size() || (args[i] != "--matches" && args[i] != "--seed"))
      return Usage("selfplay: unknown argument '" + args[i] + "'");
    const auto value = ParseNumber(args[i + 1]);
    if (!value) return Usage("selfplay: " + args[i] + " needs a number");
    (args[i] == "--matches" ? matches : seed) = *value;
    ++i;
  }
  auto random = MakeSeededRandom(static_cast<unsigned long long>(seed));
  MatchChecker checker;
  SelfplayTotals totals;
  const auto start = std::chrono::steady_clock::now();
  for (long long m = 1; m <= matches; ++m) {
    checker.StartMatch(int(m));
    ++totals.matches;
    if (!PlayMatch(*random, checker, totals)) ++totals.stalled;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  PrintReport(checker, totals, elapsed.count());
  return checker.FaultCount() == 0 && totals.stalled == 0 ? kExitOk : kExitFailure;
}

int Layout(const std::vector<std::string>& args) {
  const std::array<std::string, 4> keys{"trumps", "s1", "s2", "s3"};
  std::array<std::optional<long long>, 4> counts{};
  for (const auto& arg : args) {
    const auto eq = arg.find('=');
    std::size_t k = 0;
    while (k < keys.size() && (eq == std::string::npos || arg.substr(0, eq) != keys[k])) ++k;
    if (k == keys.size()) return Usage("layout: unknown argument '" + arg + "'");
    counts[k] = ParseNumber(arg.substr(eq + 1));
    if (!counts[k] || *counts[k] > kHandSize)
      return Usage("layout: " + keys[k] + " needs a count 0..8");
  }
  long long n = 0;
  for (std::size_t k = 0; k < keys.size(); ++k) {
    if (!counts[k]) return Usage("layout: " + keys[k] + "= is missing");
    n += *counts[k];
  }
  if (n < 1 || n > kHandSize) return Usage("layout: a hand holds 1..8 cards");
  TableScreen screen;
  screen.LayOutHand(int(*counts[0]), int(*counts[1]), int(*counts[2]), int(*counts[3]));
  for (int k = 1; k <= n; ++k) std::cout << (k > 1 ? "," : "") << screen.Images[k].Left;
  std::cout << "\n";
  return kExitOk;
}

ToolCommandRegistration selfplayCommand{
    "selfplay", "selfplay [--matches N] [--seed S]   whole matches, checked card by card",
    Selfplay};
ToolCommandRegistration layoutCommand{
    "layout", "layout trumps=T s1=A s2=B s3=C   left edges of the human's hand pictures", Layout};

}  // namespace
}  // namespace orv::tool
