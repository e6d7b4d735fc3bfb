// TQZStreams: named byte streams kept in memory and written to one file (the results
// store "OV11 Results.rsd"), or read back from one.
//
// File: byte 0 compression mark (0x26 '&' compressed, anything else plain), byte 1
// encryption mark (0x2A '*' enciphered, which we cannot read), then the body: the
// collection image, through CompressStream when the first mark is 0x26.
// Image: 8 bytes 01..08, signed 32-bit entry count, then per entry a 16-bit name length,
// the name's bytes, a signed 32-bit data size and the data. Little-endian, no padding.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/memory_stream.h"
#include "storage/storage_errors.h"

namespace orv {

// A store holds kilobytes of the program's own text, so a file may expand to an image of
// at most 64 MiB, and a compressed body to at most 1000 times its size. A file past
// either is damaged, refused before anything is allocated for its image.
inline constexpr std::size_t kMaxImageBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxExpansion = 1000;
// The longest file that can hold an image within the cap: the marks, the length and the
// image, which -lh5- may lengthen by an eighth when it cannot pack it.
inline constexpr std::size_t kMaxFileBytes = 2 + 4 + kMaxImageBytes + kMaxImageBytes / 8;

// The largest image a compressed body of bodySize bytes may expand to.
std::size_t MaxImageSize(std::size_t bodySize);
// True when a reader takes an image of imageSize bytes from a body of bodySize bytes
// (compressed, or the image itself): the one test of the caps for reading and writing.
bool ImageWithinLimits(std::size_t imageSize, std::size_t bodySize, bool compressed);

class TQZStreams {
 public:
  struct Entry {
    std::string Name;  // 8-bit characters, non-empty, spelled as first filed
    MemoryStream Stream;
  };
  using TOnAskForKey = std::function<std::string(TQZStreams& sender)>;
  using TNotifyEvent = std::function<void(TQZStreams& sender)>;

  // Published properties, with the defaults a new collection has.
  bool Compressed = true;
  bool Encrypted = false;
  std::string Key;
  TOnAskForKey OnAskForKey;
  TNotifyEvent OnCorrupt;  // called just before a damaged file is reported

  TQZStreams() = default;
  ~TQZStreams() { ClearStreams(); }

  // Files a copy of the whole source (read from its first byte; its position ends at its
  // end) under name, replacing the stream of an entry whose name is equal regardless of
  // ASCII letter case. An empty name does nothing.
  void AddStream(std::string_view name, MemoryStream& source);
  // Appends the named stream at the target's position when it exists, then rewinds the
  // target either way. An empty name does nothing.
  void GetStream(std::string_view name, MemoryStream& target) const;
  void ClearStreams() { entries.clear(); }

  // Writes the file through a temporary file beside it, flushed and renamed over the
  // old one. Throws EFCreateError / EWriteError / EImageTooLarge; the old file then stays
  // as it was.
  void SaveToFile(const std::string& fileName) const;
  // Throws EFOpenError, ECorruptFile "File is corrupt." (also for a file or an image past
  // the caps above) or EReadError; the collection and the properties are left as they
  // were whenever it throws.
  void LoadFromFile(const std::string& fileName);

  // The marks and body at the file stream's position / read from it. Writing throws
  // EImageTooLarge, with nothing written, for a collection its reader would refuse.
  void WriteContainer(MemoryStream& file) const;
  void ReadContainer(MemoryStream& file);
  void BuildImage(MemoryStream& image) const;
  void ParseImage(MemoryStream& image);
  bool CheckSignature(MemoryStream& image);
  [[noreturn]] void RaiseCorrupt();

  const std::vector<Entry>& Entries() const { return entries; }
  int Count() const { return static_cast<int>(entries.size()); }

  // The ordering of names: bytes compared as unsigned, ASCII letters folded to lower case.
  static int CompareNames(std::string_view a, std::string_view b);

 private:
  std::vector<Entry> entries;  // ascending by CompareNames
};

}  // namespace orv
