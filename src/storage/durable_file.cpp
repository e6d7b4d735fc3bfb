#include "storage/durable_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "storage/storage_errors.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orv {

namespace {

namespace fs = std::filesystem;

// A name that exists already is passed over; this many in a row means someone is
// planting names faster than chance allows, and the save gives up.
constexpr int kTemporaryNameTries = 64;

// File names are UTF-8 throughout the program.
fs::path PathOf(const std::string& fileName) {
  return fs::path(std::u8string(fileName.begin(), fileName.end()));
}

std::string Quoted(const std::string& fileName) {
  return "\"" + fileName + "\"";
}

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::string RandomSuffix() {
  static constexpr std::string_view kChars =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device device;
  std::uniform_int_distribution<std::size_t> pick(0, kChars.size() - 1);
  std::string suffix(kTemporarySuffixChars, ' ');
  for (char& c : suffix) c = kChars[pick(device)];
  return suffix;
}

std::string TemporaryName(const std::string& fileName, const std::string& suffix) {
  return fileName + std::string(kTemporaryInfix) + suffix;
}

#ifdef _WIN32

std::string LastErrorText() {
  return std::system_category().message(GetLastError());
}

StreamFailure FailureOf(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
      return StreamFailure::NotPermitted;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return StreamFailure::DiskFull;
    default:
      return StreamFailure::Other;
  }
}

// Creates the temporary file under a name that did not exist (CREATE_NEW never opens an
// existing file or link).
HANDLE CreateTemporary(const std::string& fileName, const TemporarySuffixSource& suffixes,
                       std::string& tempName) {
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    tempName = TemporaryName(fileName, suffixes());
    HANDLE file = CreateFileW(PathOf(tempName).wstring().c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) return file;
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  const DWORD error = GetLastError();
  throw EFCreateError("Cannot create file " + Quoted(tempName) + ". " + LastErrorText(),
                      FailureOf(error));
}

// ReplaceFileW keeps the old file's security and attributes (a read-only store refuses
// it); without an old file the new one is moved into place, keeping what the folder gave
// it, and never over a file that appeared meanwhile. A folder under the name is refused
// as Windows refuses to open it for writing (Wine would replace it).
bool ReplaceWith(const std::wstring& target, const std::wstring& temp) {
  const DWORD attributes = GetFileAttributesW(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    return MoveFileExW(temp.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  return ReplaceFileW(target.c_str(), temp.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                      nullptr, nullptr);
}

void WriteAndReplace(const std::string& fileName, std::span<const std::uint8_t> bytes,
                     const TemporarySuffixSource& suffixes, const SaveStep& beforeRename) {
  std::string tempName;
  HANDLE file = CreateTemporary(fileName, suffixes, tempName);
  const std::wstring temp = PathOf(tempName).wstring();
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    ok = WriteFile(file, bytes.data() + done, chunk, &written, nullptr) && written == chunk;
    done += written;
  }
  ok = ok && FlushFileBuffers(file);
  DWORD code = ok ? 0 : GetLastError();
  std::string error = ok ? std::string() : LastErrorText();
  CloseHandle(file);
  if (ok && beforeRename) beforeRename(tempName);
  if (ok && !ReplaceWith(PathOf(fileName).wstring(), temp)) {
    ok = false;
    code = GetLastError();
    error = LastErrorText();
  }
  if (!ok) {
    DeleteFileW(temp.c_str());
    throw EWriteError("Cannot write file " + Quoted(fileName) + ". " + error, FailureOf(code));
  }
}

// Removes the plain files (not folders or links) of the save pattern in folder. (The
// owner is not asked: the folder is the user's own.)
std::size_t RemoveTemporariesIn(const fs::path& folder, std::string_view target) {
  const std::wstring pattern =
      (folder / PathOf(std::string(target) + std::string(kTemporaryInfix) + "*")).wstring();
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return 0;
  struct Closer {
    HANDLE search;
    ~Closer() { FindClose(search); }
  } closer{search};
  std::size_t removed = 0;
  do {
    const std::u8string name = fs::path(found.cFileName).u8string();
    const std::string_view view(reinterpret_cast<const char*>(name.data()), name.size());
    const DWORD skip = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
    if (IsTemporaryNameOf(view, target) && (found.dwFileAttributes & skip) == 0 &&
        DeleteFileW((folder / found.cFileName).wstring().c_str())) {
      ++removed;
    }
  } while (FindNextFileW(search, &found));
  return removed;
}

#else

std::string ErrnoText(int error) {
  return std::strerror(error);
}

StreamFailure FailureOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
      return StreamFailure::NotPermitted;
    case ENOSPC:
    case EDQUOT:
      return StreamFailure::DiskFull;
    default:
      return StreamFailure::Other;
  }
}

// Makes the rename itself survive a crash.
void SyncFolderOf(const std::string& fileName) {
  fs::path folder = PathOf(fileName).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;  // the data is safe already; only the rename's timing is not
  ::fsync(fd);
  ::close(fd);
}

// Creates the temporary file under a name that did not exist: O_EXCL never opens an
// existing file and never follows a link planted under the name.
int CreateTemporary(const std::string& fileName, const TemporarySuffixSource& suffixes,
                    std::string& tempName) {
  int error = EEXIST;
  for (int attempt = 0; attempt < kTemporaryNameTries && error == EEXIST; ++attempt) {
    tempName = TemporaryName(fileName, suffixes());
    const int fd = ::open(PathOf(tempName).c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    error = errno;
  }
  throw EFCreateError("Cannot create file " + Quoted(tempName) + ". " + ErrnoText(error),
                      FailureOf(error));
}

// The old file's read and write permissions for its owner, none for anyone else; a new
// store keeps the 0600 it was created with.
void KeepOwnerPermissions(int fd, const std::string& fileName) {
  struct stat old {};
  if (::stat(PathOf(fileName).c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
  // A file system without permissions refuses this; the file stays at 0600 then.
  (void)::fchmod(fd, old.st_mode & (S_IRUSR | S_IWUSR));
}

void WriteAndReplace(const std::string& fileName, std::span<const std::uint8_t> bytes,
                     const TemporarySuffixSource& suffixes, const SaveStep& beforeRename) {
  std::string tempName;
  const int fd = CreateTemporary(fileName, suffixes, tempName);
  KeepOwnerPermissions(fd, fileName);
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && beforeRename) beforeRename(tempName);
  if (error == 0 && ::rename(PathOf(tempName).c_str(), PathOf(fileName).c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(PathOf(tempName).c_str());
    throw EWriteError("Cannot write file " + Quoted(fileName) + ". " + ErrnoText(error),
                      FailureOf(error));
  }
  SyncFolderOf(fileName);
}

// Removes the regular files (fstatat without following: a link is not one) of the save
// pattern in folder that belong to the user running us. Reads the folder without
// allocating, so running out of memory can't stop it half-way.
std::size_t RemoveTemporariesIn(const fs::path& folder, std::string_view target) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  const int fd = ::dirfd(dir);
  std::size_t removed = 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryNameOf(entry->d_name, target)) continue;
    struct stat info {};
    if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) &&
        info.st_uid == ::geteuid() && ::unlinkat(fd, entry->d_name, 0) == 0) {
      ++removed;
    }
  }
  ::closedir(dir);
  return removed;
}

#endif

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName, std::size_t maxBytes) {
  std::error_code ignored;
  const bool folder = fs::is_directory(PathOf(fileName), ignored);
  std::ifstream in(PathOf(fileName), std::ios::binary);
  if (folder) throw EFOpenError("Cannot open file " + Quoted(fileName) + ". Is a directory");
  if (!in) {
    throw EFOpenError("Cannot open file " + Quoted(fileName) + ". " + std::strerror(errno));
  }
  const auto tooLarge = [&] {
    return EFileTooLarge("File " + Quoted(fileName) + " is larger than " +
                         std::to_string(maxBytes) + " bytes");
  };
  // The size, when the file can tell it, sizes the buffer and refuses a huge file early.
  std::size_t expected = 0;
  if (in.seekg(0, std::ios::end)) {
    const std::streamoff size = in.tellg();
    if (size > 0 && static_cast<std::uintmax_t>(size) > maxBytes) throw tooLarge();
    if (size > 0) expected = static_cast<std::size_t>(size);
  }
  in.clear();
  in.seekg(0, std::ios::beg);
  std::vector<std::uint8_t> bytes;
  bytes.reserve(expected);
  // A file of known size comes in one read (one byte more shows whether it grew).
  const std::size_t chunk = std::max<std::size_t>(64 * 1024, expected + 1);
  while (in) {
    const std::size_t had = bytes.size();
    if (had > maxBytes) throw tooLarge();     // the file grew while it was read
    const std::size_t room = maxBytes - had;  // one byte past it shows the file is too long
    const std::size_t want = room < chunk ? room + 1 : chunk;
    bytes.resize(had + want);
    in.read(reinterpret_cast<char*>(bytes.data() + had), static_cast<std::streamsize>(want));
    bytes.resize(had + static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) throw EReadError(kStreamReadMessage);
  if (bytes.size() > maxBytes) throw tooLarge();
  return bytes;
}

void ReplaceFileDurably(const std::string& fileName, std::span<const std::uint8_t> bytes) {
  ReplaceFileDurably(fileName, bytes, RandomSuffix);
}

void ReplaceFileDurably(const std::string& fileName, std::span<const std::uint8_t> bytes,
                        const TemporarySuffixSource& suffixes, const SaveStep& beforeRename) {
  WriteAndReplace(fileName, bytes, suffixes, beforeRename);
}

bool IsTemporaryNameOf(std::string_view name, std::string_view target) {
  if (target.empty()) return false;
  // The one fixed name older versions saved through.
  if (name.size() == target.size() + kOldTemporaryExtension.size() &&
      name.substr(0, target.size()) == target &&
      name.substr(target.size()) == kOldTemporaryExtension)
    return true;
  if (name.size() != target.size() + kTemporaryInfix.size() + kTemporarySuffixChars) return false;
  if (name.substr(0, target.size()) != target) return false;
  if (name.substr(target.size(), kTemporaryInfix.size()) != kTemporaryInfix) return false;
  const std::string_view suffix = name.substr(target.size() + kTemporaryInfix.size());
  return std::all_of(suffix.begin(), suffix.end(), IsAsciiLetterOrDigit);
}

std::size_t RemoveStaleTemporaries(const std::string& fileName) noexcept {
  try {
    const fs::path path = PathOf(fileName);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::u8string target = path.filename().u8string();
    return RemoveTemporariesIn(
        folder, std::string_view(reinterpret_cast<const char*>(target.data()), target.size()));
  } catch (...) {
    return 0;  // only tidying: what can't be looked at stays
  }
}

}  // namespace orv
