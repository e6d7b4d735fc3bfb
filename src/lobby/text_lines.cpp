/*
 * Splits stream text into lines and joins lines back, and reads whole-cell decimal numbers. On
 * reading, a line ends at CR, LF or CR LF; on writing, every line gets CR LF. SplitLines is
 * SplitLineViews with the text's length as the cap, which can never be reached, copied into owned
 * strings.
 */
#include "lobby/text_lines.h"

#include <charconv>

namespace orv {

std::vector<std::string_view> SplitLineViews(std::string_view text, std::size_t maxLines) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // Text that ends in a line end yields no empty last line: "a\r\n" gives just "a", and an empty
  // text gives no lines.
  while (start < text.size() && lines.size() < maxLines) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    // A CR followed at once by LF is one line end, so "a\r\nb" gives two lines, not a third empty
    // one between them.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::vector<std::string> SplitLines(std::string_view text) {
  const std::vector<std::string_view> views = SplitLineViews(text, text.size());
  return std::vector<std::string>(views.begin(), views.end());
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

bool ParseDecimal(std::string_view text, long long& value) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // std::from_chars takes a leading '-' but not '+', so the '+' is removed here. A digit must
    // then follow, so "+-5" and a lone "+" are refused.
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  }
  long long parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc{} || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

std::string TrimRight(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string{} : std::string(text.substr(0, end + 1));
}

}  // namespace orv
