/*
 * Reads standard input a line at a time straight from the stream buffer, so a line over the bound
 * is read to its end without being stored. ReadInputLine is the bounded reader. NextPositionLine
 * loops over it, answers over-long lines itself and passes over blank and # lines, so its callers
 * see only position lines.
 */
#include "tool_input.h"

#include <iostream>

namespace orv::tool {

InputLine ReadInputLine(std::istream& in, std::string& line) {
  using Traits = std::char_traits<char>;
  line.clear();
  std::streambuf* const buffer = in.rdbuf();
  int c = buffer->sbumpc();
  if (Traits::eq_int_type(c, Traits::eof())) {
    in.setstate(std::ios::eofbit);
    return InputLine::End;
  }
  bool tooLong = false;
  for (; !Traits::eq_int_type(c, Traits::eof()) && c != '\n'; c = buffer->sbumpc()) {
    if (tooLong) continue;
    // The check comes before the push, so a line of exactly kMaxInputLine bytes is kept and only
    // the next byte makes it TooLong.
    if (line.size() == kMaxInputLine) {
      tooLong = true;
      std::string().swap(line);  // gives the memory back
      continue;
    }
    line.push_back(Traits::to_char_type(c));
  }
  if (Traits::eq_int_type(c, Traits::eof())) in.setstate(std::ios::eofbit);
  return tooLong ? InputLine::TooLong : InputLine::Line;
}

bool NextPositionLine(const std::string& command, std::string& line, bool& allGood) {
  for (;;) {
    const InputLine got = ReadInputLine(std::cin, line);
    if (got == InputLine::End) return false;
    if (got == InputLine::TooLong) {
      std::cerr << "orvanel-tool " << command << ": a line longer than " << kMaxInputLine
                << " bytes\n";
      std::cout << "error\n" << std::flush;
      allGood = false;
      continue;
    }
    const auto first = line.find_first_not_of(" \t\r");
    if (first != std::string::npos && line[first] != '#') return true;
  }
}

}  // namespace orv::tool
