// An in-memory byte stream with a read/write position, the unit the codec and the
// stream collection pass around. Writing past the end grows the stream (a gap is
// zero-filled); reading stops at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

class MemoryStream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::vector<std::uint8_t> bytes) : bytes(std::move(bytes)) {}
  explicit MemoryStream(std::string_view bytes) : bytes(bytes.begin(), bytes.end()) {}

  std::size_t Size() const { return bytes.size(); }
  std::size_t Position() const { return position; }
  void SetPosition(std::size_t newPosition) { position = newPosition; }
  std::size_t Remaining() const { return position < bytes.size() ? bytes.size() - position : 0; }

  // Copies up to count bytes to out; returns how many were available.
  std::size_t Read(void* out, std::size_t count);
  // Copies exactly count bytes, or throws EReadError and leaves the position unchanged.
  void ReadBuffer(void* out, std::size_t count);
  void Write(const void* data, std::size_t count);
  void Write(std::string_view data) { Write(data.data(), data.size()); }

  // Lets produce(bytes) append to the stream's own bytes, with no copy in between, and
  // moves the position past what it appended, also when it throws: what came before the
  // failure stays. The producer may only append. When the position is not at the end the
  // produced bytes are written there through a copy instead, as Write would.
  template <class Producer>
  void AppendInPlace(Producer&& produce) {
    if (position != bytes.size()) {
      std::vector<std::uint8_t> produced;
      try {
        produce(produced);
      } catch (...) {
        Write(produced.data(), produced.size());
        throw;
      }
      Write(produced.data(), produced.size());
      return;
    }
    struct EndOnExit {
      MemoryStream& stream;
      ~EndOnExit() { stream.position = stream.bytes.size(); }
    } guard{*this};
    produce(bytes);
  }

  void Clear() {
    bytes.clear();
    position = 0;
  }

  const std::vector<std::uint8_t>& Bytes() const { return bytes; }
  std::string ToString() const { return std::string(bytes.begin(), bytes.end()); }

 private:
  std::vector<std::uint8_t> bytes;
  std::size_t position = 0;
};

}  // namespace orv
