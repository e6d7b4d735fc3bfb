#include "storage/durable_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "storage/storage_errors.h"

#ifdef _WIN32
#define NOMINMAX
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orv {

namespace {

// File names are UTF-8 throughout the program.
std::filesystem::path PathOf(const std::string& fileName) {
  return std::filesystem::path(std::u8string(fileName.begin(), fileName.end()));
}

std::string Quoted(const std::string& fileName) { return "\"" + fileName + "\""; }

#ifdef _WIN32

std::string LastErrorText() { return std::system_category().message(GetLastError()); }

void WriteAndReplace(const std::string& fileName, const std::string& tempName,
                     std::span<const std::uint8_t> bytes) {
  const std::wstring temp = PathOf(tempName).wstring();
  HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    throw EFCreateError("Cannot create file " + Quoted(tempName) + ". " + LastErrorText());
  }
  std::size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    ok = WriteFile(file, bytes.data() + done, chunk, &written, nullptr) && written == chunk;
    done += written;
  }
  ok = ok && FlushFileBuffers(file);
  const std::string error = ok ? std::string() : LastErrorText();
  CloseHandle(file);
  if (ok) {
    ok = MoveFileExW(temp.c_str(), PathOf(fileName).wstring().c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!ok) {
      const std::string moveError = LastErrorText();
      DeleteFileW(temp.c_str());
      throw EWriteError("Cannot write file " + Quoted(fileName) + ". " + moveError);
    }
    return;
  }
  DeleteFileW(temp.c_str());
  throw EWriteError("Cannot write file " + Quoted(fileName) + ". " + error);
}

#else

std::string ErrnoText(int error) { return std::strerror(error); }

// Makes the rename itself survive a crash.
void SyncFolderOf(const std::string& fileName) {
  std::filesystem::path folder = PathOf(fileName).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;  // the data is safe already; only the rename's timing is not
  ::fsync(fd);
  ::close(fd);
}

void WriteAndReplace(const std::string& fileName, const std::string& tempName,
                     std::span<const std::uint8_t> bytes) {
  const int fd = ::open(PathOf(tempName).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    throw EFCreateError("Cannot create file " + Quoted(tempName) + ". " + ErrnoText(errno));
  }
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
  if (error == 0 && ::rename(PathOf(tempName).c_str(), PathOf(fileName).c_str()) != 0) {
    error = errno;
  }
  if (error != 0) {
    ::unlink(PathOf(tempName).c_str());
    throw EWriteError("Cannot write file " + Quoted(fileName) + ". " + ErrnoText(error));
  }
  SyncFolderOf(fileName);
}

#endif

}  // namespace

std::vector<std::uint8_t> ReadWholeFile(const std::string& fileName) {
  std::error_code ignored;
  const bool folder = std::filesystem::is_directory(PathOf(fileName), ignored);
  std::ifstream in(PathOf(fileName), std::ios::binary);
  if (folder) throw EFOpenError("Cannot open file " + Quoted(fileName) + ". Is a directory");
  if (!in) {
    throw EFOpenError("Cannot open file " + Quoted(fileName) + ". " + std::strerror(errno));
  }
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) throw EReadError(kStreamReadMessage);
  return bytes;
}

void ReplaceFileDurably(const std::string& fileName, std::span<const std::uint8_t> bytes) {
  WriteAndReplace(fileName, fileName + ".saving", bytes);
}

}  // namespace orv
