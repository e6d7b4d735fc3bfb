// The results store keeps its text in Windows-1251, the code page the Windows version
// wrote, so a store moves between the two programs unchanged. In memory every text is
// UTF-8; these functions convert at the store's edge.
#pragma once

#include <string>
#include <string_view>

namespace orv {

// UTF-8 text of Windows-1251 bytes. Every byte converts, so a store read and written
// again keeps its bytes (0x98, unassigned in the code page, travels as U+0098).
std::string Cp1251ToUtf8(std::string_view bytes);

// Windows-1251 bytes of UTF-8 text; a character the code page can't hold, and a byte
// that is not valid UTF-8, become '?'.
std::string Utf8ToCp1251(std::string_view text);

// True when every character of the UTF-8 text has a Windows-1251 byte (and the text is
// valid UTF-8). The name box accepts only such text.
bool FitsCp1251(std::string_view text);

// Number of characters (code points) of UTF-8 text; a stray byte counts as one.
std::size_t Utf8Length(std::string_view text);

// The first `count` characters of UTF-8 text.
std::string Utf8Left(std::string_view text, std::size_t count);

}  // namespace orv
