// selfplay: whole matches through the real table with the computer players in all four
// seats, checking the table state after every card. layout: where LayOutHand puts the
// human's hand pictures.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "harness/headless_match.h"
#include "harness/match_checker.h"
#include "match/table_screen.h"
#include "strong/deal_runner.h"
#include "tool_command.h"

namespace orv::tool {
namespace {

// Digits only, with no sign or spaces. The limit of 18 digits keeps value below 10^18, so value *
// 10 + digit never overflows a long long.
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

// Holds totals for the table path only. wins is indexed by HumanTeamWon. winnerPenalty counts
// matches by the winner's penalty points.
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
  // The checker is attached before FormActivate starts play, so it sees every card of the match.
  match.Table().SetObserver(&checker);
  match.Table().FormActivate();
  if (!match.PlayToEnd()) return false;
  // A match that ended without a stored result is counted as a default MatchResult.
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
  // Penalties 0 to 5 are always printed, as 0 when no match ended that way. Map entries above 5
  // are not printed.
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

// What selfplay was asked for.
struct SelfplayArgs {
  long long matches = 1;
  long long seed = 1;
  long long deals = 0;             // single deals instead of matches
  long long budgetMs = 0;          // a strong move's solving time, 0: the default
  // When set, Selfplay takes the deal-runner path even if every seat is classic.
  std::optional<SeatKinds> kinds;  // with strong seats: the deal runner, not the table
  bool duplicate = false;
  bool matchesGiven = false;
};

std::optional<SeatKinds> StrongSeats(const std::string& which) {
  SeatKinds kinds{};
  kinds.fill(SeatKind::Classic);
  // All seats start as Classic, and only the listed seats become Strong. "none" keeps every seat
  // classic.
  const auto strong = [&](std::initializer_list<Seat> seats) {
    for (Seat s : seats) kinds[s] = SeatKind::Strong;
    return kinds;
  };
  if (which == "13") return strong({1, 3});
  if (which == "24") return strong({2, 4});
  if (which == "2") return strong({2});
  if (which == "all") return strong({1, 2, 3, 4});
  if (which == "none") return kinds;
  return std::nullopt;
}

// The mean of the values and its 95 % interval, as "MEAN [LOW, HIGH]".
std::string MeanWithInterval(const std::vector<double>& values) {
  const double n = double(values.size());
  double sum = 0, squares = 0;
  for (double v : values) sum += v;
  const double mean = n > 0 ? sum / n : 0.0;
  for (double v : values) squares += (v - mean) * (v - mean);
  const double half = n > 1 ? 1.96 * std::sqrt(squares / (n - 1) / n) : 0.0;
  std::ostringstream out;
  out << std::fixed << std::setprecision(1) << mean << " [" << mean - half << ", " << mean + half
      << "]";
  return out.str();
}

// Takes the nearest rank after sorting. With 5 values, share 0.5 picks index 2 (the middle) and
// 0.99 picks index 4 (0.99 × 4 + 0.5 = 4.46). Share 1.0 always gives the maximum, and no values
// give 0.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto at = std::size_t(share * double(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// Deals or matches through the deal runner, with strong seats where asked; seats 1 and 3
// are the side measured. With duplicate, every seeded deal (or match) is played again
// with the sides' cards swapped, and a deal counts the mean of its two plays.
int StrongSelfplay(const SelfplayArgs& a) {
  StrongBudget budget;
  if (a.budgetMs > 0) {
    budget.Time = std::chrono::milliseconds(a.budgetMs);
    // The hard limit is raised so it is at least 20 ms beyond the asked solving time.
    budget.Limit = std::max(budget.Limit, budget.Time + std::chrono::milliseconds(20));
  }
  DealRunner runner(*a.kinds, budget, static_cast<unsigned long long>(a.seed));
  std::vector<double> points;
  long long matches = 0, won13 = 0, dealsPlayed = 0;
  const auto start = std::chrono::steady_clock::now();
  // The shuffle seed is a.seed * 1000003 + k cut to 32 bits. Deals use k from 0 and matches use
  // 1000000 + m, so the two streams differ unless more than a million deals are asked for.
  const auto shuffleFor = [&](long long k) {
    return std::mt19937(std::uint32_t(a.seed * 1000003 + k));
  };
  if (a.deals > 0) {
    for (long long k = 0; k < a.deals; ++k) {
      std::mt19937 shuffle = shuffleFor(k);
      const DealtHands dealt = DealPlayable(shuffle);
      // The leader goes round seats 1 to 4 with k. The duplicate play leads from (leader + 2) % 4
      // + 1, so leaders 1, 2, 3, 4 become 4, 1, 2, 3.
      const Seat leader = Seat(k % kSeats + 1);
      double value = runner.PlayDeal(dealt, leader);
      if (a.duplicate)
        value = (value + runner.PlayDeal(SidesSwapped(dealt), Seat((leader + 2) % 4 + 1))) / 2;
      points.push_back(value);
      ++dealsPlayed;
      // A long run says how far it has come, on the error stream.
      if (dealsPlayed % 50 == 0)
        std::cerr << "deals " << dealsPlayed << " points13 " << MeanWithInterval(points) << "\n";
    }
  }
  // Matches are played when no deals were asked for or --matches was given. With --deals, match
  // points and deal counts stay out of the totals, and only the match wins count.
  if (a.deals == 0 || a.matchesGiven) {
    for (long long m = 0; m < a.matches; ++m) {
      for (bool swapped : {false, true}) {
        // The swapped play of a match happens only with --duplicate.
        if (swapped && !a.duplicate) break;
        const RunnerMatch r =
            orv::PlayMatch(runner, shuffleFor(1000000 + m), Seat(m % kSeats + 1), swapped);
        ++matches;
        won13 += r.Won13 ? 1 : 0;
        if (a.deals == 0) {
          for (int p : r.Points13) points.push_back(p);
          dealsPlayed += r.Deals;
        }
      }
    }
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  const auto& times = runner.StrongMoveTimes();
  std::cout << "deals " << dealsPlayed << "\n"
            << "points13 " << MeanWithInterval(points) << "\n"
            << "matches " << matches << " won13 " << won13 << "\n"
            << std::fixed << std::setprecision(1) << "strong moves " << times.size()
            << " median ms " << Percentile(times, 0.5) << " p99 ms " << Percentile(times, 0.99)
            << " max ms " << Percentile(times, 1.0) << "\n"
            << "seconds " << std::setprecision(0) << elapsed.count() << "\n";
  return kExitOk;
}

int Selfplay(const std::vector<std::string>& args) {
  SelfplayArgs a;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--duplicate") {
      a.duplicate = true;
      continue;
    }
    // Every option except --duplicate takes the next word. A final option with no word after it is
    // reported as unknown. A repeated option keeps its last value.
    if (i + 1 >= args.size()) return Usage("selfplay: unknown argument '" + name + "'");
    const std::string& text = args[++i];
    if (name == "--strong") {
      a.kinds = StrongSeats(text);
      if (!a.kinds) return Usage("selfplay: --strong takes 13, 24, 2, all or none");
      continue;
    }
    long long* target = name == "--matches"  ? &a.matches
                        : name == "--seed"   ? &a.seed
                        : name == "--deals"  ? &a.deals
                        : name == "--budget" ? &a.budgetMs
                                             : nullptr;
    if (!target) return Usage("selfplay: unknown argument '" + name + "'");
    const auto value = ParseNumber(text);
    if (!value) return Usage("selfplay: " + name + " needs a number");
    *target = *value;
    a.matchesGiven = a.matchesGiven || name == "--matches";
  }
  // --deals or --duplicate without --strong runs all-classic seats through the deal runner.
  if ((a.deals > 0 || a.duplicate) && !a.kinds) a.kinds = StrongSeats("none");
  if (a.kinds) return StrongSelfplay(a);

  auto random = MakeSeededRandom(static_cast<unsigned long long>(a.seed));
  MatchChecker checker;
  SelfplayTotals totals;
  const auto start = std::chrono::steady_clock::now();
  // Matches are numbered from 1 for the checker's reports. A stalled match still counts in
  // totals.matches.
  for (long long m = 1; m <= a.matches; ++m) {
    checker.StartMatch(int(m));
    ++totals.matches;
    if (!PlayMatch(*random, checker, totals)) ++totals.stalled;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  PrintReport(checker, totals, elapsed.count());
  // Any invariant fault or stalled match makes the exit status 1.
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
  // All four counts are required, and together they must come to 1 to 8 cards. Example: trumps=3
  // s1=2 s2=2 s3=1 makes 8.
  if (n < 1 || n > kHandSize) return Usage("layout: a hand holds 1..8 cards");
  TableScreen screen;
  screen.LayOutHand(int(*counts[0]), int(*counts[1]), int(*counts[2]), int(*counts[3]));
  // Images is read from index 1, and one left edge is printed per card in the hand, separated by
  // commas.
  for (int k = 1; k <= n; ++k) std::cout << (k > 1 ? "," : "") << screen.Images[k].Left;
  std::cout << "\n";
  return kExitOk;
}

ToolCommandRegistration selfplayCommand{
    "selfplay",
    "selfplay [--matches N] [--seed S] [--strong 13|24|2|all] [--deals N] [--duplicate] "
    "[--budget MS]   whole matches, checked card by card; with strong seats, single deals or "
    "duplicate play, through the deal runner",
    Selfplay};
ToolCommandRegistration layoutCommand{
    "layout", "layout trumps=T s1=A s2=B s3=C   left edges of the human's hand pictures", Layout};

}  // namespace
}  // namespace orv::tool
