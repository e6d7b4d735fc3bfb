/*
 * Implements the stream's copying reads and its growing write. Read clamps to the bytes left, so
 * ReadBuffer's count check beforehand means a short read copies nothing and leaves the position
 * where it was.
 */
#include "storage/memory_stream.h"

#include <cstring>

#include "storage/storage_errors.h"

namespace orv {

std::size_t MemoryStream::Read(void* out, std::size_t count) {
  const std::size_t n = count < Remaining() ? count : Remaining();
  if (n > 0) std::memcpy(out, bytes.data() + position, n);
  position += n;
  return n;
}

void MemoryStream::ReadBuffer(void* out, std::size_t count) {
  if (count > Remaining()) throw EReadError(kStreamReadMessage);
  Read(out, count);
}

void MemoryStream::Write(const void* data, std::size_t count) {
  if (count == 0) return;
  // resize zero-fills any gap between the old end and the position.
  if (position + count > bytes.size()) bytes.resize(position + count);
  std::memcpy(bytes.data() + position, data, count);
  position += count;
}

}  // namespace orv
