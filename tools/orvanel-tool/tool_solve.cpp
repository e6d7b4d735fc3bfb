// `solve`: with every hand open, the card points the team of the seat to play ends the
// deal with after each of its legal cards, all four seats playing best from there. The
// position line is the one `choose` reads (parsed and checked by the players library);
// the search is the analysis library's; this file only reads, asks and prints. With
// `--stats`, each answer is followed by one line on standard error: `ms X nodes N`, the
// time the search took (wall clock, milliseconds) and the nodes it searched. With
// `--deal FILE` the position comes from a deal file (match/deal_file.h).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/solver.h"
#include "match/deal_file.h"
#include "players/position_line.h"
#include "tool_command.h"
#include "tool_input.h"

namespace orv::tool {
namespace {

// What one search cost.
struct SolveStats {
  double ms = 0;
  std::uint64_t nodes = 0;
};

// The legal cards of the seat to play with their points, in card-number order; false with
// the reason on standard error for a refused line.
bool SolveLine(const std::string& line, Solver& solver, std::vector<std::pair<int, int>>& out,
               SolveStats& stats) {
  Position position;
  std::string error;
  if (!ParsePosition(line, position, error)) {
    std::cerr << "orvanel-tool solve: " << error << "\n";
    return false;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::array<int, 33> points = solver.SolveAllCards(SolverPositionFromTable(position.Table));
  stats.ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  stats.nodes = solver.Nodes();
  out.clear();
  for (int card = 1; card <= kDeckSize; ++card)
    if (points[card] != kNotPlayable) out.emplace_back(card, points[card]);
  return true;
}

// `ms X nodes N` on standard error, after the answer it belongs to.
void PrintStats(const SolveStats& stats) {
  char text[64];
  std::snprintf(text, sizeof text, "ms %.3f nodes %llu\n", stats.ms,
                static_cast<unsigned long long>(stats.nodes));
  std::cerr << text << std::flush;
}

// One answer a line, `CARD:POINTS` pairs separated by spaces; blank lines and # comments
// are passed over. A refused line prints `error` in its place and the rest still run.
int SolveStream(Solver& solver, bool withStats) {
  bool allGood = true;
  std::string line;
  std::vector<std::pair<int, int>> answer;
  SolveStats stats;
  while (NextPositionLine("solve", line, allGood)) {
    if (SolveLine(line, solver, answer, stats)) {
      for (std::size_t i = 0; i < answer.size(); ++i)
        std::cout << (i ? " " : "") << answer[i].first << ':' << answer[i].second;
      std::cout << "\n";
      std::cout.flush();
      if (withStats) PrintStats(stats);
    } else {
      std::cout << "error\n";
      allGood = false;
    }
    std::cout.flush();
  }
  return allGood ? kExitOk : kExitUsage;
}

// Takes `--name VALUE` out of the arguments: false when it is there without a number
// 1..limit.
bool TakeNumber(std::vector<std::string>& args, const std::string& name, int limit, int& value) {
  const auto at = std::find(args.begin(), args.end(), name);
  if (at == args.end()) return true;
  if (at + 1 == args.end()) return false;
  const std::string text = *(at + 1);
  args.erase(at, at + 2);
  value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9' || value > limit) return false;
    value = value * 10 + (c - '0');
  }
  return !text.empty() && value >= 1 && value <= limit;
}

// `--deal FILE [--game N] [--trick N [--card K]]`: the position of a deal file before
// card K (1..4, default 1) of trick N is played; without --trick, the position after
// every card the file gives.
int SolveDealFile(std::vector<std::string> args, Solver& solver, bool withStats) {
  int game = 1, trick = 0, card = 0;
  if (!TakeNumber(args, "--game", 1000, game) || !TakeNumber(args, "--trick", 8, trick) ||
      !TakeNumber(args, "--card", 4, card) || args.size() != 1 || (card != 0 && trick == 0)) {
    std::cerr << "orvanel-tool solve: --deal FILE [--game N] [--trick 1..8 [--card 1..4]]\n";
    return kExitUsage;
  }
  std::ifstream in(args[0], std::ios::binary);
  if (!in) {
    std::cerr << "orvanel-tool solve: cannot open " << args[0] << "\n";
    return kExitUsage;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<DealFileEntry> deals;
  DealFileError error;
  if (!ReadDealFile(text, deals, error)) {
    std::cerr << "orvanel-tool solve: " << args[0] << ": " << DealFileErrorText(error) << "\n";
    return kExitUsage;
  }
  if (game > int(deals.size())) {
    std::cerr << "orvanel-tool solve: the file holds " << deals.size() << " deal(s)\n";
    return kExitUsage;
  }
  const DealLog& log = deals[std::size_t(game - 1)].Log;
  std::size_t plays = log.Plays.size();
  if (trick != 0) {
    plays = std::size_t((trick - 1) * kSeats + std::max(card, 1) - 1);
    if (plays > log.Plays.size()) {
      std::cerr << "orvanel-tool solve: the file gives " << log.Plays.size()
                << " cards, not the ones before trick " << trick << " card " << std::max(card, 1)
                << "\n";
      return kExitUsage;
    }
  }
  if (plays >= std::size_t(kDeckSize)) {
    std::cerr << "orvanel-tool solve: the deal is played out: name a position with --trick N "
                 "[--card K]\n";
    return kExitUsage;
  }
  const SolverPosition position = PositionAfter(log, plays);
  const auto start = std::chrono::steady_clock::now();
  const std::array<int, 33> points = solver.SolveAllCards(position);
  SolveStats stats;
  stats.ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  stats.nodes = solver.Nodes();
  for (int c = 1; c <= kDeckSize; ++c)
    if (points[c] != kNotPlayable) std::cout << c << ' ' << points[c] << "\n";
  std::cout.flush();
  if (withStats) PrintStats(stats);
  return kExitOk;
}

int Run(std::vector<std::string> args) {
  const auto stats = std::find(args.begin(), args.end(), "--stats");
  const bool withStats = stats != args.end();
  if (withStats) args.erase(stats);
  if (const auto deal = std::find(args.begin(), args.end(), "--deal"); deal != args.end()) {
    args.erase(deal);
    const auto solver = std::make_unique<Solver>();
    return SolveDealFile(std::move(args), *solver, withStats);
  }
  if (args.empty()) {
    std::cerr << "orvanel-tool solve: a position or '-' expected\n";
    return kExitUsage;
  }
  // The solver's table is large: one for the whole run, kept on the heap.
  const auto solver = std::make_unique<Solver>();
  if (args.size() == 1 && args[0] == "-") return SolveStream(*solver, withStats);
  // The fields may come as one quoted word or as separate words.
  std::string line;
  for (const auto& a : args) line += (line.empty() ? "" : " ") + a;
  std::vector<std::pair<int, int>> answer;
  SolveStats solveStats;
  if (!SolveLine(line, *solver, answer, solveStats)) return kExitUsage;
  for (const auto& [card, points] : answer) std::cout << card << ' ' << points << "\n";
  std::cout.flush();
  if (withStats) PrintStats(solveStats);
  return kExitOk;
}

const ToolCommandRegistration kSolve{
    "solve",
    "solve [--stats] 'leader=L trick=c,.. hands=a,../../../.. opening13=0|1 [best=N] "
    "[points13=N] [points24=N]' | solve [--stats] - | solve [--stats] --deal FILE [--game N] "
    "[--trick N [--card K]]",
    [](const std::vector<std::string>& args) { return Run(args); }};

}  // namespace
}  // namespace orv::tool
