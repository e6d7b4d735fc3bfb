// The exceptions of the storage layer. A damaged results file is reported as
// ECorruptFile; the stream errors stand for what the file and memory streams report when
// a file cannot be opened, created, read or written, or a read runs past the end.
// Callers that only want to know "this file cannot be used" catch StorageError.
#pragma once

#include <stdexcept>
#include <string>

namespace orv {

class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's content is damaged: "File is corrupt." from the collection,
// "Compressed file is corrupt" from the decompressor.
class ECorruptFile : public StorageError {
 public:
  using StorageError::StorageError;
};

// What the system said about a failed stream, in the few kinds a user is told apart.
enum class StreamFailure {
  Other,
  NotPermitted,  // no right to write there, or a read-only file system
  DiskFull,      // no room left (or the user's quota used up)
};

// Any failure of a stream itself, as opposed to damage of its content.
class EStreamError : public StorageError {
 public:
  explicit EStreamError(const std::string& message, StreamFailure failure = StreamFailure::Other)
      : StorageError(message), failure(failure) {}
  StreamFailure Failure() const { return failure; }

 private:
  StreamFailure failure;
};

class EFOpenError : public EStreamError {  // an existing file cannot be opened
 public:
  using EStreamError::EStreamError;
};

class EFCreateError : public EStreamError {  // a file cannot be created
 public:
  using EStreamError::EStreamError;
};

class EReadError : public EStreamError {  // a read came up short ("Stream read error")
 public:
  using EStreamError::EStreamError;
};

class EWriteError : public EStreamError {  // a write or the final rename failed
 public:
  using EStreamError::EStreamError;
};

class EFileTooLarge : public EStreamError {  // a file longer than its reader will take
 public:
  using EStreamError::EStreamError;
};

// A collection too large for its reader (past the image or expansion caps): refused
// before it is written, as the file would read as damaged.
class EImageTooLarge : public StorageError {
 public:
  using StorageError::StorageError;
};

inline constexpr const char* kFileCorruptMessage = "File is corrupt.";
inline constexpr const char* kCompressedCorruptMessage = "Compressed file is corrupt";
inline constexpr const char* kStreamReadMessage = "Stream read error";

}  // namespace orv
