// Whole-file reads and crash-safe whole-file writes: the little platform layer under the
// stream collection.
//
// A save writes a temporary file beside the target, named "<target>.saving-" and six
// random letters or digits, created afresh (never opened through an existing name or a
// symbolic link), then renames it over the target. Such a file outlives its save only
// when the program dies during one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

inline constexpr std::string_view kTemporaryInfix = ".saving-";
inline constexpr std::size_t kTemporarySuffixChars = 6;
// Older versions saved through "<target>.saving" alone; a crash could leave it behind.
inline constexpr std::string_view kOldTemporaryExtension = ".saving";

// The whole file. Throws EFOpenError when it cannot be opened, EReadError when reading
// fails part-way, EFileTooLarge when it holds more than maxBytes (found before its
// bytes are read when the file's size can be told).
std::vector<std::uint8_t> ReadWholeFile(
    const std::string& fileName, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Writes bytes to a new temporary file beside fileName, flushes it to disk and renames it
// over fileName, so that at every moment fileName is either the old file or the new one.
// On POSIX systems the new file keeps the old file's read and write permissions for its
// owner (a store made read-only stays so) and gives none to anyone else, as the store
// holds password hashes; a file made here for the first time is 0600. On Windows the new
// file takes over the old file's security (ReplaceFileW), or the folder's when it is new.
// Throws EFCreateError when the temporary file cannot be created, EWriteError when
// writing, flushing or renaming fails (the temporary file is then removed).
void ReplaceFileDurably(const std::string& fileName, std::span<const std::uint8_t> bytes);

// The same, with the temporary file's random suffixes drawn from suffixes (each of
// kTemporarySuffixChars letters or digits); a name that exists already is passed over.
// beforeRename, when given, is called with the temporary file's name once the file is
// written, flushed and closed, just before the rename: where a crash hurts most.
using TemporarySuffixSource = std::function<std::string()>;
using SaveStep = std::function<void(const std::string& temporaryName)>;
void ReplaceFileDurably(const std::string& fileName, std::span<const std::uint8_t> bytes,
                        const TemporarySuffixSource& suffixes, const SaveStep& beforeRename = {});

// True when name (a file name without folder) is one of the temporary files of a save of
// target (also without folder), of this version or of an older one.
bool IsTemporaryNameOf(std::string_view name, std::string_view target);

// Removes the temporary files that saves of fileName cut short left beside it: regular
// files (not links) with exactly that name pattern, owned by the user running the program.
// Returns how many were removed. Never throws.
std::size_t RemoveStaleTemporaries(const std::string& fileName) noexcept;

}  // namespace orv
