// Whole-file reads and crash-safe whole-file writes: the little platform layer under the
// stream collection.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orv {

// The whole file. Throws EFOpenError when it cannot be opened, EReadError when reading
// fails part-way.
std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName);

// Writes bytes to a temporary file beside fileName, flushes it to disk and renames it over
// fileName, so that at every moment fileName is either the old file or the new one.
// Throws EFCreateError when the temporary file cannot be created, EWriteError when
// writing, flushing or renaming fails (the temporary file is then removed).
void ReplaceFileDurably(const std::string& fileName, std::span<const std::uint8_t> bytes);

}  // namespace orv
