// Reading the tool's standard input a line at a time, with a bound: the lines are
// positions of a few hundred bytes, and nothing a stream sends may make the tool hold more.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace orv::tool {

inline constexpr std::size_t kMaxInputLine = 64 * 1024;

enum class InputLine { Line, TooLong, End };

// The next line of `in` without its end, in `line`. A line longer than kMaxInputLine bytes
// is read to its end and dropped (TooLong, `line` empty): it costs no more memory than
// the bound. End when the input has no more lines.
InputLine ReadInputLine(std::istream& in, std::string& line);

// The next position line of standard input for `command` (choose, give, solve), blank
// lines and # comments passed over. A line too long is answered here, as a refused line
// is: `error` on standard output, the reason on standard error, allGood cleared. False
// at the end of the input.
bool NextPositionLine(const std::string& command, std::string& line, bool& allGood);

}  // namespace orv::tool
