// What a later copy says to the first copy over the single-copy socket, whichever socket
// carries it: one line, "show", or "open " and the absolute path of a deal file in UTF-8,
// answered "shown" once the first copy has taken it. The first copy comes to the front
// for both; "open" then plays the file again. Nothing else in a request is ever acted on.
#pragma once

#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

inline constexpr std::string_view kShowRequest = "show\n";
inline constexpr std::string_view kOpenRequest = "open ";
inline constexpr std::string_view kShownAnswer = "shown\n";
// The longest path passed, in bytes: far more than a deal file's path needs, and little
// for the first copy to hold for each of its few connections.
inline constexpr std::size_t kLongestDealPath = 4096;
// A request longer than this without its line end is not read further.
inline constexpr std::size_t kLongestRequest = kOpenRequest.size() + kLongestDealPath + 1;
inline constexpr std::size_t kLongestAnswer = 16;

// The line asking the first copy to come to the front and, for a path, to open that deal
// file. Nothing for a path that the first copy would refuse (relative, too long, with a
// control character).
std::optional<std::string> CopyRequestLine(const QString& dealFile);

// What a request asks for: nothing (it is closed unanswered), or to come to the front,
// then to open the deal file when one is given.
struct CopyRequest {
  bool Show = false;
  QString DealFile;  // absolute; empty for none
};

// True once `received` holds a whole request, or as much of one as is ever read.
bool RequestComplete(std::string_view received);

// Reads what a connection sent (up to kLongestRequest bytes); a request cut short asks
// nothing. "show" and its line end shows the window; "open " and a path too, the path given only
// when its line ends within the limit and it is well-formed UTF-8, absolute and free of control
// characters.
CopyRequest ReadCopyRequest(std::string_view received);

}  // namespace orv
