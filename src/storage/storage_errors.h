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

// Any failure of a stream itself, as opposed to damage of its content.
class EStreamError : public StorageError {
 public:
  using StorageError::StorageError;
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

inline constexpr const char* kFileCorruptMessage = "File is corrupt.";
inline constexpr const char* kCompressedCorruptMessage = "Compressed file is corrupt";
inline constexpr const char* kStreamReadMessage = "Stream read error";

}  // namespace orv
