// The store's text streams are string lists: each line followed by CR LF on writing;
// on reading a line ends at CR, LF or the pair, as the Windows version reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

std::vector<std::string> SplitLines(std::string_view text);
// The first maxLines lines of text, as views into it.
std::vector<std::string_view> SplitLineViews(std::string_view text, std::size_t maxLines);
std::string JoinLines(const std::vector<std::string>& lines);

// The decimal number a whole cell or line holds (an optional sign, then digits, no
// blanks) into value; false, leaving value alone, for anything else, including a value
// beyond 64 bits.
bool ParseDecimal(std::string_view text, long long& value);

// The text without trailing blanks.
std::string TrimRight(std::string_view text);

}  // namespace orv
