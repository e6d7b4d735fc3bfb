// `choose` and `give`: the computer players' card for a position typed on the command
// line or read a line at a time from standard input. Parsing and checking the position
// belong to the players library; this file only reads, asks and prints.
#include <iostream>
#include <memory>
#include <string>

#include "players/choosers.h"
#include "players/position_line.h"
#include "tool_command.h"
#include "tool_input.h"

namespace orv::tool {
namespace {

using Parser = bool (*)(std::string_view, Position&, std::string&);
using Answer = Card (*)(Position&, Random&);

Card AnswerChoose(Position& p, Random& random) {
  return ChooseCard(p.Table, random);
}
Card AnswerGive(Position& p, Random& random) {
  return CardToGive(p.Table, 1, true, random);
}

std::unique_ptr<Random> RandomFor(const Position& p) {
  return p.Seeded ? MakeSeededRandom(p.Seed) : MakeTimeOfDayRandom();
}

// Prints the answer for one line, or the reason on standard error; false when refused.
bool AnswerLine(const std::string& command, const std::string& line, Parser parse, Answer answer) {
  Position position;
  std::string error;
  if (!parse(line, position, error)) {
    std::cerr << "orvanel-tool " << command << ": " << error << "\n";
    return false;
  }
  const auto random = RandomFor(position);
  std::cout << int(answer(position, *random)) << "\n";
  return true;
}

// One answer a line; blank lines and # comments are passed over. A refused line prints
// `error` in its place and the rest still run.
int AnswerStream(const std::string& command, Parser parse, Answer answer) {
  bool allGood = true;
  std::string line;
  while (NextPositionLine(command, line, allGood)) {
    if (!AnswerLine(command, line, parse, answer)) {
      std::cout << "error\n";
      allGood = false;
    }
    std::cout.flush();
  }
  return allGood ? kExitOk : kExitUsage;
}

int Run(const std::string& command, const std::vector<std::string>& args, Parser parse,
        Answer answer) {
  if (args.empty()) {
    std::cerr << "orvanel-tool " << command << ": a position or '-' expected\n";
    return kExitUsage;
  }
  if (args.size() == 1 && args[0] == "-") return AnswerStream(command, parse, answer);
  // The fields may come as one quoted word or as separate words.
  std::string line;
  for (const auto& a : args) line += (line.empty() ? "" : " ") + a;
  return AnswerLine(command, line, parse, answer) ? kExitOk : kExitUsage;
}

const ToolCommandRegistration kChoose{
    "choose",
    "choose 'leader=L trick=c,.. hands=a,../../../.. opening13=0|1 [best=N] [points13=N] "
    "[points24=N] [seed=N]' | choose -",
    [](const std::vector<std::string>& args) {
      return Run("choose", args, ParsePosition, AnswerChoose);
    }};

const ToolCommandRegistration kGive{"give", "give 'hand=a,b,c,d,e,f,g,h [seed=N]' | give -",
                                    [](const std::vector<std::string>& args) {
                                      return Run("give", args, ParseGiveHand, AnswerGive);
                                    }};

}  // namespace
}  // namespace orv::tool
