// `solve`: with every hand open, the card points the team of the seat to play ends the
// deal with after each of its legal cards, all four seats playing best from there. The
// position line is the one `choose` reads (parsed and checked by the players library);
// the search is the analysis library's; this file only reads, asks and prints. With
// `--stats`, each answer is followed by one line on standard error: `ms X nodes N`, the
// time the search took (wall clock, milliseconds) and the nodes it searched.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "analysis/solver.h"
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

int Run(std::vector<std::string> args) {
  const auto stats = std::find(args.begin(), args.end(), "--stats");
  const bool withStats = stats != args.end();
  if (withStats) args.erase(stats);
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
    "[points13=N] [points24=N]' | solve [--stats] -",
    [](const std::vector<std::string>& args) { return Run(args); }};

}  // namespace
}  // namespace orv::tool
