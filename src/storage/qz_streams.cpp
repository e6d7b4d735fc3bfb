#include "storage/qz_streams.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "storage/durable_file.h"
#include "storage/lh5_framing.h"

namespace orv {

namespace {

constexpr std::uint8_t kCompressedMark = 0x26;  // '&'
constexpr std::uint8_t kEncryptedMark = 0x2A;   // '*'
constexpr std::uint8_t kPlainMark = 0x20;       // ' '
constexpr std::array<std::uint8_t, 8> kSignature = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr std::size_t kMaxNameLength = std::numeric_limits<std::uint16_t>::max();
constexpr std::size_t kMaxStreamSize = std::numeric_limits<std::int32_t>::max();

unsigned char FoldCase(char c) {
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'A' && u <= 'Z') ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

void PutU16(MemoryStream& out, std::uint16_t v) {
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
  out.Write(bytes, 2);
}

void PutI32(MemoryStream& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                 static_cast<std::uint8_t>(u >> 16),
                                 static_cast<std::uint8_t>(u >> 24)};
  out.Write(bytes, 4);
}

std::uint16_t GetU16(MemoryStream& in) {
  std::uint8_t bytes[2];
  in.ReadBuffer(bytes, 2);
  return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::int32_t GetI32(MemoryStream& in) {
  std::uint8_t bytes[4];
  in.ReadBuffer(bytes, 4);
  const std::uint32_t u =
      bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
  return static_cast<std::int32_t>(u);
}

// Reads `count` bytes as a new stream. A count the image cannot hold is reported as cut
// short before anything is allocated for it.
MemoryStream TakeBytes(MemoryStream& in, std::int64_t count) {
  if (count < 0 || static_cast<std::uint64_t>(count) > in.Remaining()) {
    throw EReadError(kStreamReadMessage);
  }
  const auto begin = in.Bytes().begin() + static_cast<std::ptrdiff_t>(in.Position());
  MemoryStream stream(std::vector<std::uint8_t>(begin, begin + static_cast<std::ptrdiff_t>(count)));
  in.SetPosition(in.Position() + static_cast<std::size_t>(count));
  return stream;
}

// Files the entry in the sorted list; an equal name keeps its place and first spelling.
void FileEntry(std::vector<TQZStreams::Entry>& entries, std::string name, MemoryStream stream) {
  auto at = std::lower_bound(entries.begin(), entries.end(), name,
                             [](const TQZStreams::Entry& e, const std::string& n) {
                               return TQZStreams::CompareNames(e.Name, n) < 0;
                             });
  if (at != entries.end() && TQZStreams::CompareNames(at->Name, name) == 0) {
    at->Stream = std::move(stream);
  } else {
    entries.insert(at, TQZStreams::Entry{std::move(name), std::move(stream)});
  }
}

}  // namespace

std::size_t MaxImageSize(std::size_t bodySize) {
  if (bodySize > kMaxImageBytes / kMaxExpansion) return kMaxImageBytes;
  return bodySize * kMaxExpansion;
}

bool ImageWithinLimits(std::size_t imageSize, std::size_t bodySize, bool compressed) {
  if (!compressed) return imageSize <= kMaxImageBytes;
  return imageSize <= MaxImageSize(bodySize);
}

int TQZStreams::CompareNames(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = FoldCase(a[i]);
    const unsigned char y = FoldCase(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

void TQZStreams::AddStream(std::string_view name, MemoryStream& source) {
  if (name.empty()) return;
  if (name.size() > kMaxNameLength) throw std::length_error("stream name longer than 65535 bytes");
  if (source.Size() > kMaxStreamSize) throw std::length_error("stream longer than 2^31 - 1 bytes");
  MemoryStream copy(source.Bytes());
  source.SetPosition(source.Size());
  FileEntry(entries, std::string(name), std::move(copy));
}

void TQZStreams::GetStream(std::string_view name, MemoryStream& target) const {
  if (name.empty()) return;
  auto at = std::lower_bound(
      entries.begin(), entries.end(), name,
      [](const Entry& e, std::string_view n) { return CompareNames(e.Name, n) < 0; });
  if (at != entries.end() && CompareNames(at->Name, name) == 0) {
    target.Write(at->Stream.Bytes().data(), at->Stream.Size());
  }
  target.SetPosition(0);
}

void TQZStreams::BuildImage(MemoryStream& image) const {
  image.Write(kSignature.data(), kSignature.size());
  PutI32(image, static_cast<std::int32_t>(entries.size()));
  for (const Entry& e : entries) {
    PutU16(image, static_cast<std::uint16_t>(e.Name.size()));
    image.Write(e.Name);
    PutI32(image, static_cast<std::int32_t>(e.Stream.Size()));
    image.Write(e.Stream.Bytes().data(), e.Stream.Size());
  }
}

void TQZStreams::WriteContainer(MemoryStream& file) const {
  MemoryStream image;
  BuildImage(image);
  image.SetPosition(0);
  const auto tooLarge = [&image] {
    return EImageTooLarge("the collection's image of " + std::to_string(image.Size()) +
                          " bytes is more than its reader takes");
  };
  if (image.Size() > kMaxImageBytes) throw tooLarge();
  MemoryStream body;
  if (Compressed) {
    CompressStream(image, body);
    // Text that packs more than a thousand times tighter reads back as a bomb would.
    if (!ImageWithinLimits(image.Size(), body.Size(), true)) throw tooLarge();
  }
  const std::uint8_t marks[2] = {Compressed ? kCompressedMark : kPlainMark,
                                 (Encrypted && !Key.empty()) ? kEncryptedMark : kPlainMark};
  file.Write(marks, 2);
  const MemoryStream& written = Compressed ? body : image;
  file.Write(written.Bytes().data(), written.Size());
}

void TQZStreams::SaveToFile(const std::string& fileName) const {
  MemoryStream file;
  WriteContainer(file);
  ReplaceFileDurably(fileName, file.Bytes());
}

bool TQZStreams::CheckSignature(MemoryStream& image) {
  image.SetPosition(0);
  std::array<std::uint8_t, 8> read{};
  const std::size_t got = image.Read(read.data(), read.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    if (i >= got || read[i] != kSignature[i]) RaiseCorrupt();
  }
  return true;
}

void TQZStreams::RaiseCorrupt() {
  if (OnCorrupt) OnCorrupt(*this);
  throw ECorruptFile(kFileCorruptMessage);
}

// Reads the whole image before the collection takes it over, so that a damaged image
// leaves the collection as it was. The entries are sorted once at the end, whatever order
// the file lists them in: filing each as it comes would cost a move of all the entries
// after it, quadratic time for a file written in descending order.
void TQZStreams::ParseImage(MemoryStream& image) {
  CheckSignature(image);
  const std::int32_t count = GetI32(image);
  std::vector<Entry> parsed;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::uint16_t nameLength = GetU16(image);
    MemoryStream name = TakeBytes(image, nameLength);
    const std::int32_t size = GetI32(image);
    MemoryStream stream = TakeBytes(image, size);
    if (nameLength == 0) continue;  // no name, no way to ask for it
    parsed.push_back(Entry{name.ToString(), std::move(stream)});
  }
  // Equal names (letter case aside) stay in file order; the first keeps its spelling and
  // takes the last one's stream, as filing them one by one did.
  std::vector<std::size_t> order(parsed.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&parsed](std::size_t a, std::size_t b) {
    const int names = CompareNames(parsed[a].Name, parsed[b].Name);
    return names != 0 ? names < 0 : a < b;
  });
  std::vector<Entry> merged;
  merged.reserve(parsed.size());
  for (const std::size_t i : order) {
    if (!merged.empty() && CompareNames(merged.back().Name, parsed[i].Name) == 0)
      merged.back().Stream = std::move(parsed[i].Stream);
    else
      merged.push_back(std::move(parsed[i]));
  }
  entries = std::move(merged);
}

void TQZStreams::ReadContainer(MemoryStream& file) {
  std::uint8_t marks[2];
  if (file.Read(marks, 2) < 2) RaiseCorrupt();
  if (marks[1] == kEncryptedMark) RaiseCorrupt();  // no key is ever given
  const bool compressed = marks[0] == kCompressedMark;
  MemoryStream image;
  if (compressed) {
    // The body is expanded where it lies, into the image; running out of memory on the
    // way counts as damage too.
    try {
      DecompressStream(file, image, MaxImageSize(file.Remaining()));
    } catch (const std::exception&) {
      RaiseCorrupt();
    }
  } else {
    if (!ImageWithinLimits(file.Remaining(), file.Remaining(), false)) RaiseCorrupt();
    image = TakeBytes(file, static_cast<std::int64_t>(file.Remaining()));
    CheckSignature(image);
  }
  ParseImage(image);
  Compressed = compressed;
  Encrypted = false;
}

void TQZStreams::LoadFromFile(const std::string& fileName) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadWholeFile(fileName, kMaxFileBytes);
  } catch (const EFileTooLarge&) {
    RaiseCorrupt();
  }
  MemoryStream file(std::move(bytes));
  ReadContainer(file);
}

}  // namespace orv
