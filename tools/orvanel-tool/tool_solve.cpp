// `solve`: with every hand open, the card points the team of the seat to play ends the
// deal with after each of its legal cards, all four seats playing best from there. The
// position line is the one `choose` reads (parsed and checked by the players library);
// the search is the analysis library's; this file only reads, asks and prints.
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

// The legal cards of the seat to play with their points, in card-number order; false with
// the reason on standard error for a refused line.
bool SolveLine(const std::string& line, Solver& solver, std::vector<std::pair<int, int>>& out) {
  Position position;
  std::string error;
  if (!ParsePosition(line, position, error)) {
    std::cerr << "orvanel-tool solve: " << error << "\n";
    return false;
  }
  const std::array<int, 33> points = solver.SolveAllCards(SolverPositionFromTable(position.Table));
  out.clear();
  for (int card = 1; card <= kDeckSize; ++card)
    if (points[card] != kNotPlayable) out.emplace_back(card, points[card]);
  return true;
}

// One answer a line, `CARD:POINTS` pairs separated by spaces; blank lines and # comments
// are passed over. A refused line prints `error` in its place and the rest still run.
int SolveStream(Solver& solver) {
  bool allGood = true;
  std::string line;
  std::vector<std::pair<int, int>> answer;
  while (NextPositionLine("solve", line, allGood)) {
    if (SolveLine(line, solver, answer)) {
      for (std::size_t i = 0; i < answer.size(); ++i)
        std::cout << (i ? " " : "") << answer[i].first << ':' << answer[i].second;
      std::cout << "\n";
    } else {
      std::cout << "error\n";
      allGood = false;
    }
    std::cout.flush();
  }
  return allGood ? kExitOk : kExitUsage;
}

int Run(const std::vector<std::string>& args) {
  if (args.empty()) {
    std::cerr << "orvanel-tool solve: a position or '-' expected\n";
    return kExitUsage;
  }
  // The solver's table is large: one for the whole run, kept on the heap.
  const auto solver = std::make_unique<Solver>();
  if (args.size() == 1 && args[0] == "-") return SolveStream(*solver);
  // The fields may come as one quoted word or as separate words.
  std::string line;
  for (const auto& a : args) line += (line.empty() ? "" : " ") + a;
  std::vector<std::pair<int, int>> answer;
  if (!SolveLine(line, *solver, answer)) return kExitUsage;
  for (const auto& [card, points] : answer) std::cout << card << ' ' << points << "\n";
  return kExitOk;
}

const ToolCommandRegistration kSolve{
    "solve",
    "solve 'leader=L trick=c,.. hands=a,../../../.. opening13=0|1 [best=N] [points13=N] "
    "[points24=N]' | solve -",
    Run};

}  // namespace
}  // namespace orv::tool
